/*
 * Builds the open list on demand and takes it down again. Open copies `item` for each option, puts
 * a backdrop behind the list and shows it; Close hides the list and destroys the copies and the
 * backdrop. The list counts as open while `rows` has entries, so Open does nothing without
 * options.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {

namespace {

constexpr int ListOrder = 30000;
constexpr float BackdropSize = 20000;

void RaiseAboveAll(Ref<SceneObject> object, int order)
{
    const Ref<Canvas> canvas = object->GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSorting("ParticlesOnUI", order);
}

} // namespace

ENGINE_TYPE(Dropdown, Control);

void Dropdown::Describe(TypeBuilder<Dropdown>& type)
{
    ENGINE_FIELDS(type, options, value, caption, onValueChanged);
    ENGINE_REQUIRED(type, list, item);
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    // Open rows hold indices into the old options, so they must go before these are replaced.
    Close();
    options = std::move(texts);
    SetValueSilently(value);
}

void Dropdown::AddOption(std::string text)
{
    options.push_back(std::move(text));
    SetValueSilently(value);
}

void Dropdown::SetValue(int index)
{
    const int before = value;
    SetValueSilently(index);
    // Compares after the index was limited: with the last option chosen, an index past the end
    // raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index)
{
    // With 3 options, 7 becomes 2 and -1 becomes 0. With none, the upper limit is -1 and the outer
    // `max` still gives 0, a case that `std::clamp` doesn't allow.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption)
        caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open()
{
    if (IsOpen() || options.empty())
        return;
    // The template itself stays hidden; AddRow activates each copy.
    item->SetActive(false);
    for (int index = 0; index < std::ssize(options); ++index)
        AddRow(index);
    RaiseList();
    // The first option gives 1 and the last 0: with 5 options, a value of 1 gives 1 - 1/4 = 0.75.
    if (const Ref<ScrollView> view = list->GetComponentInChildren<ScrollView>())
        view->SetVerticalPosition(1 - InverseLerp(0, options.size() - 1, value));
}

void Dropdown::Close()
{
    if (!IsOpen())
        return;
    list->SetActive(false);
    // `rows` is emptied before the loop, so a Close called during it returns at once.
    for (const Ref<SceneObject>& row : std::exchange(rows, {})) {
        row->SetActive(false);
        Destroy(row);
    }
    Destroy(backdrop);
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsOpen())
        Close();
    else if (IsInteractable())
        Open();
}

void Dropdown::OnDisable()
{
    Close();
    Control::OnDisable();
}

void Dropdown::AddRow(int index)
{
    const Ref<SceneObject> row = rows.emplace_back(Instantiate(item, item->Parent()));
    row->SetActive(true);
    if (const Ref<Text> label = row->GetComponentInChildren<Text>(Inactive::Include))
        label->SetText(options[index]);

    // The open parameter list fits both events, whether or not they pass a value. Closing first
    // lets listeners of `onValueChanged` find the list already closed.
    const auto choose = [this, index](auto...) {
        Close();
        SetValue(index);
    };
    if (const Ref<Toggle> toggle = row->GetComponent<Toggle>()) {
        // Silent, since marking the current option is not a choice.
        toggle->SetOnSilently(index == value);
        toggle->onValueChanged.Add(this, choose);
    } else {
        row->GetOrAddComponent<Button>()->onClick.Add(this, choose);
    }
}

void Dropdown::RaiseList()
{
    // Taps on the backdrop rise to the drop-down, which closes.
    backdrop = SceneObject::Create("Backdrop", Owner());
    backdrop->AddComponent<Image>()->color = Color::Clear();
    RectTransform::Of(backdrop).SetSize(Vec2(BackdropSize));
    // One step below the list, so that the rows stay in front of it and get their taps.
    RaiseAboveAll(backdrop, ListOrder - 1);
    RaiseAboveAll(list, ListOrder);
    list->SetActive(true);
}

} // namespace engine
