#pragma once

#include "match3/tutorial/data/FUEMaskProperties.h"

#include <array>
#include <optional>

class UIFueMesh;
namespace engine {
class CutOutImage;
class Image;
} // namespace engine

namespace Match3Engine {

/// A dark overlay with a lit hole, which is the rectangle of the inner image. Touches pass only through the hole.
class UIFUEMaskController : public Component {
public:
    using Corners = std::array<Vec3, 4>;

    static void Describe(TypeBuilder<UIFUEMaskController>& type);

    /// Lays the hole out from `maskProperties`.
    void SetProperties();
    /// Makes the hole follow the inner image.
    void UpdateImage();
    /// From the world to the overlay's space.
    Vec3 ConvertPoint(Vec3 point) const;
    Corners ConvertPoints(Corners points) const;

    /// Gives both images the inner one's colour with that alpha.
    void SetOpacity(float alpha);
    /// These replace a fade, or a resizing, that still runs. Fading out lets all touches pass.
    void Fade(float alpha, float duration);
    void Resize(float fromScale, float toScale, float duration);
    /// The world corners of the hole once the fade and the resizing that run now are over; none while it fades out.
    std::optional<Corners> FinalHole() const;

    void OnEnable() override;
    void OnDisable() override;

    Ref<engine::Image> innerImage;
    Ref<engine::CutOutImage> outImage;
    FUEMaskProperties maskProperties;

private:
    Ref<UIFueMesh> outImageMesh;
    float finalAlpha = 0;
    /// Of the resizing that runs, if one does.
    std::optional<float> finalScale;
};

} // namespace Match3Engine
