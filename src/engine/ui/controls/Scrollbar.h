#pragma once

#include "engine/ui/controls/Track.h"

namespace engine {

/// A value from 0 to 1, shown by a handle whose length is a share of the bar.
class Scrollbar : public Track {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    float Value() const { return value; }
    /// Raises `onValueChanged` on a change.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float share);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnEnable() override { Show(); }
    void OnFieldsChanged() override
    {
        if (IsActiveAndEnabled())
            Show();
    }

private:
    float HandleStart() const { return value * (1 - handleSize); }
    void Show();

    float value = 0;
    float handleSize = 0.2f;
    /// How far from the handle's start it is held.
    float grip = 0;
};

} // namespace engine
