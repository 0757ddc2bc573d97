#pragma once

#include "core/Basics.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

/// Cuts a round hole into a darkening image where a marker rectangle stands: each frame it hands the marker's
/// centre and half its width, in screen pixels, to the image's material, which leaves that circle clear.
class FUECircleMask : public Component {
public:
    static void Describe(TypeBuilder<FUECircleMask>& type);

    void OnStart() override;
    void Update() override;

    Ref<engine::Image> targetImage;
    /// Its width is the hole's diameter.
    Ref<engine::RectTransform> circleRect;

private:
    Ref<engine::Canvas> _cachedCanvas;
};
