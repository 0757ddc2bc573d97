#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace engine {

/// A control that a tap switches on and off. `onMark` is active while it is on, `offMark` while it is off.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Toggle() { pressedScale = ButtonPressedScale; }

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` on a change, after the others of its group were switched off and told.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }
    /// Without a group of its own it joins the one on its parent, if there is one.
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(const PointerEvent& pointer) override;

    Event<bool> onValueChanged;
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinGroup();
    void LeaveGroup();
    bool IsGrouped() const;
    void SwitchOthersOff(bool notify);
    void Set(bool on, bool notify);
    void ShowMarks();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

} // namespace engine
