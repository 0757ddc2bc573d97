/*
 * Runs two sequences side by side, both owned by the component. One brings the panel and the arrow
 * in over 1.2 seconds and ends, while the other moves the arrow without end.
 */
#include "ui/effects/NoviceGuide.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
constexpr float FadeSeconds = 1.2f;
constexpr float DimAlpha = 0.6f;
constexpr float BobSeconds = 0.5f;
constexpr Vec3 ArrowLow{393, 946.8f, 0};
constexpr Vec3 ArrowHigh{393, 975.8f, 0};
} // namespace

ENGINE_TYPE(NoviceGuide, Component);

void NoviceGuide::Describe(TypeBuilder<NoviceGuide>& type)
{
    ENGINE_REQUIRED(type, panel, arrowhead);
    ENGINE_METHODS(type, Guide, Debugtest);
}

void NoviceGuide::Guide()
{
    // Join starts the arrow's fade together with the panel's; a second Append would hold it back
    // until the panel is done.
    Tweens::NewSequence(this)
        .Append(Tweens::Fade(panel, DimAlpha, FadeSeconds))
        .Join(Tweens::Fade(arrowhead->GetComponent<Image>(), 1, FadeSeconds));
    // One pass takes a second, half for each move. Yoyo plays the next pass backwards, so the
    // arrow doesn't jump between passes.
    Tweens::NewSequence(this)
        .Append(Tweens::Move(arrowhead, ArrowLow, BobSeconds))
        .Append(Tweens::Move(arrowhead, ArrowHigh, BobSeconds))
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void NoviceGuide::Debugtest() const
{
    const Vec3 position = arrowhead->WorldPosition();
    Log("({}, {}, {})", position.x, position.y, position.z);
}
