/*
 * Works out the scale that its canvas applies in `Fit`.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_TYPE(CanvasScaler, Component);

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    ENGINE_FIELDS(type, referenceResolution, match, keepWhole);
}

void CanvasScaler::SetMatch(float value)
{
    match = value;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->Fit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const
{
    const Vec2 scales = glm::max(screenSize, Vec2(1)) / glm::max(referenceResolution, Vec2(1));
    // A 2160 x 1920 screen and a 1080 x 1920 design give scales 2 and 1. A match of 0.5 blends
    // them to about 1.41; `keepWhole` lowers that to 1.
    const float scale = scales.x * std::pow(scales.y / scales.x, Clamp01(match));
    return keepWhole ? std::min({scale, scales.x, scales.y}) : scale;
}

} // namespace engine
