#pragma once

#include "engine/ui/controls/Track.h"

namespace engine {

/// A value between two limits, shown by a `fill` that stretches over its parent (or is a filled image). With a `handle`
/// the player can drag it; without one it is a progress bar.
class Slider : public Track {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return value; }
    /// Keeps the value within the limits, and raises `onValueChanged` on a change.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);

    void OnPointerDown(const PointerEvent& pointer) override;
    bool AcceptsDrag(Vec2) const override { return handle && IsInteractable(); }
    void OnDrag(const PointerEvent& pointer) override;

    Ref<RectTransform> fill;
    bool wholeNumbers = false;

protected:
    void OnEnable() override { SetValueSilently(value); }
    void OnFieldsChanged() override
    {
        if (IsActiveAndEnabled())
            SetValueSilently(value);
    }

private:
    void Show();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

} // namespace engine
