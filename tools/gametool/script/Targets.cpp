/*
 * Finds scene objects by name pattern or by the words they show, and works out the screen point at
 * which a finger would press them. FindObjects does the matching, RequireObject takes one of its
 * results, and Locate draws a frame and searches again until a match will do. Nothing is
 * remembered between calls, so a result holds only for the scene as it stood at that moment.
 */
#include "gametool/script/Targets.h"

#include "engine/data/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/Pointers.h"
#include "gametool/Arguments.h"
#include "gametool/Failure.h"
#include "gametool/script/Driver.h"

namespace gametool {
namespace {

using namespace engine;
using Objects = std::vector<Ref<SceneObject>>;

constexpr std::string_view TextPrefix = "text:";

template <class T>
void AddVisible(std::vector<VisibleText>& texts)
{
    for (const Ref<T>& text : SceneObject::FindAll<T>())
        if (text->IsEnabled() && text->Alpha() > 0 && !text->GetText().empty() && IsShown(text->Owner()))
            texts.push_back({text->Owner(), text->PlainText()});
}

// Walks the tree depth first, dropping the front name once an object matches it. The names need
// not be direct parent and child: "A/B" finds B in A > X > B. The last name is never dropped, so
// the span is never empty and a match nested in another match is found as well.
void AddMatches(const Objects& objects, std::span<const std::string> names, Inactive inactive, Objects& found)
{
    for (const Ref<SceneObject>& object : objects) {
        // Skipping an inactive object also leaves out everything below it.
        if (!object->IsActive() && inactive == Inactive::Skip)
            continue;
        const bool matches = object->Name() == names.front();
        if (matches && names.size() == 1)
            found.push_back(object);
        AddMatches(object->ChildList(), names.subspan(matches && names.size() > 1), inactive, found);
    }
}

std::optional<Vec2> ParsePoint(const std::string& target)
{
    // "50%,25%" on a 1920 by 1080 screen gives 960,270. A single percent sign anywhere makes both
    // numbers percentages. Anything but two numbers gives no point, and Locate then takes the
    // target for an object's name.
    const auto numbers = TryParseNumbers(Replace(target, "%", ""), ',', 2);
    if (numbers.empty())
        return std::nullopt;
    return Vec2(numbers[0], numbers[1]) * (Contains(target, "%") ? Screen::Size() / 100.f : Vec2(1));
}

/// Why a finger on the object's middle would miss it; empty when it wouldn't.
std::string Obstacle(Ref<SceneObject> object)
{
    const Vec2 point = MiddleOf(*object);
    if (!Rect::FromCorners({}, Screen::Size()).Contains(point))
        return "is off the screen";
    const Ref<SceneObject> top = Pointers::UiObjectAt(point);
    const Ref<SceneObject> pressed = Pointers::PressTargetAt(point);
    // The touch counts as landing when no UI object is there, when the topmost one is the object,
    // its descendant or its ancestor, or when the object lies within whatever would take the
    // press, such as a label on a button.
    if (!top || top->IsInside(object) || object->IsInside(top) || (pressed && object->IsInside(pressed)))
        return "";
    return "is covered by " + top->Path();
}

} // namespace

bool IsShown(Ref<SceneObject> object)
{
    // The parameter itself climbs to the root, since one hidden ancestor hides the whole branch.
    // Each group's alpha is tested alone, and a null object counts as shown.
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        const Ref<Canvas> canvas = object->GetComponent<Canvas>();
        if ((group && group->IsEnabled() && group->alpha <= 0) || (canvas && !canvas->IsEnabled()) ||
            object->LocalScale().x == 0 || object->LocalScale().y == 0)
            return false;
    }
    return true;
}

std::vector<VisibleText> VisibleTexts()
{
    std::vector<VisibleText> texts;
    AddVisible<Text>(texts);
    AddVisible<WorldText>(texts);
    return texts;
}

Objects FindObjects(const std::string& pattern, Inactive inactive)
{
    Objects found;
    // For "Item[2]" the number is "2", the search runs for "Item", and all[1] is taken, as
    // counting starts at 1. A number out of range finds nothing and does not throw. This case
    // comes before the text prefix, so "text:Play[2]" works too.
    if (const size_t open = pattern.rfind('['); open != std::string::npos && pattern.ends_with(']')) {
        const double number = ParseNumber(pattern.substr(open + 1, pattern.size() - open - 2));
        const Objects all = FindObjects(pattern.substr(0, open), inactive);
        if (number >= 1 && number <= all.size())
            found.push_back(all[static_cast<size_t>(number) - 1]);
    } else if (pattern.starts_with(TextPrefix)) {
        // The words must match in full, and `inactive` plays no part here.
        for (const VisibleText& text : VisibleTexts())
            if (text.words == pattern.substr(TextPrefix.size()))
                found.push_back(text.object);
    } else {
        AddMatches(SceneObject::Roots(), Split(pattern, '/'), inactive, found);
    }
    return found;
}

Ref<SceneObject> RequireObject(const std::string& pattern)
{
    // The whole tree is searched for active matches first, so an inactive object is returned only
    // if no active one exists.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include})
        if (const Objects found = FindObjects(pattern, inactive); !found.empty())
            return found.front();
    throw Failure("there is no object {}", pattern);
}

bool IsTouchable(Ref<SceneObject> object)
{
    return WhyUntouchable(object).empty();
}

std::string WhyUntouchable(Ref<SceneObject> object)
{
    if (!object->IsActive())
        return "is inactive";
    if (!IsShown(object))
        return "is faded out or shrunk to nothing";
    return Obstacle(object);
}

Vec2 MiddleOf(const SceneObject& object)
{
    // The rectangle may be null; an object on a canvas then falls back to its world position.
    // Without a canvas, the main camera decides the point.
    const RectTransform* rectangle = RectTransform::Find(object);
    if (const Canvas* canvas = Canvas::RootOf(object))
        return rectangle ? rectangle->ScreenCenter() : canvas->WorldToScreen(object.WorldPosition());
    if (const Ref<Camera> camera = Camera::Main())
        return Vec2(camera->WorldToScreenPoint(object.WorldPosition()));
    throw Failure("no camera shows {}", object.Path());
}

Vec2 Locate(const std::string& target, Reach reach)
{
    if (const auto point = ParsePoint(target))
        return *point;

    std::string problem;
    Vec2 point;
    // Each attempt draws first, so that positions and covering objects are current, and sets the
    // problem anew, so that the final failure describes the last attempt. If the first match is
    // obstructed, the next ones are tried.
    const auto isThere = [&] {
        Frame::Draw();
        problem = "there is no active object " + target;
        for (const Ref<SceneObject>& object : FindObjects(target)) {
            const std::string obstacle = reach == Reach::Touchable ? Obstacle(object) : "";
            point = MiddleOf(*object);
            if (obstacle.empty())
                return true;
            problem = object->Path() + " " + obstacle;
        }
        return false;
    };
    if (!WaitUntil(isThere))
        throw Failure("{}", problem);
    return point;
}

} // namespace gametool
