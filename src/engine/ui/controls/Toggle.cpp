/*
 * Switches a toggle on and off and keeps the rule of its group. Enabled toggles list themselves in
 * `group->members`, and Set() carries each change to the others, then shows the marks and raises
 * the event.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Toggle, Control);

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    ENGINE_FIELDS(type, isOn, group, onMark, offMark, onValueChanged);
    ENGINE_METHODS(type, SetOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> value)
{
    // Must come before the change, while `group` still names the list that holds this toggle.
    LeaveGroup();
    group = value;
    if (IsActiveAndEnabled())
        JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!isOn);
}

void Toggle::OnEnable()
{
    JoinGroup();
    ShowMarks();
}

void Toggle::OnDisable()
{
    LeaveGroup();
    Control::OnDisable();
}

void Toggle::JoinGroup()
{
    if (!group && Owner()->Parent())
        group = Owner()->Parent()->GetComponent<ToggleGroup>();
    if (!group)
        return;
    group->members.push_back(this);
    // A toggle that is enabled while on wins over the one that was on before.
    if (isOn)
        SwitchOthersOff(true);
}

void Toggle::LeaveGroup()
{
    if (group)
        std::erase(group->members, Ref(this));
}

bool Toggle::IsGrouped() const
{
    return group && group->IsEnabled() && IsActiveAndEnabled();
}

void Toggle::SwitchOthersOff(bool notify)
{
    if (!IsGrouped())
        return;
    // Walks over a copy, because a listener may enable or disable toggles and so change the list.
    for (const Ref<Toggle>& other : std::vector(group->members))
        if (other && other != this)
            other->Set(false, notify);
}

void Toggle::Set(bool on, bool notify)
{
    if (on == isOn)
        return;
    // Set before the others are switched off: each of them asks Current() and would turn itself on
    // again if it found none.
    isOn = on;
    // The last one stays on, and says so again: a tap on the open tab reloads it.
    if (IsGrouped() && !group->allowNone && !group->Current())
        isOn = true;
    if (isOn)
        SwitchOthersOff(notify);
    ShowMarks();
    if (notify)
        onValueChanged.Raise(isOn);
}

void Toggle::ShowMarks()
{
    if (onMark)
        onMark->SetActive(isOn);
    if (offMark)
        offMark->SetActive(!isOn);
}

} // namespace engine
