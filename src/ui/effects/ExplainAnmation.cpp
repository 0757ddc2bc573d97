/*
 * Plays a short hint in two steps: `SetData` resets it and `ExplainAnimation` starts it. Without
 * the reset, a second run would begin where the first ended, raised and faded out.
 */
#include "ui/effects/ExplainAnmation.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {
constexpr float StartY = -400;
}

ENGINE_TYPE(ExplainAnmation, Component);

void ExplainAnmation::SetData()
{
    const Ref<SceneObject> hint = Owner()->Child(1);
    // A rise still running would go on changing the values set below.
    rise.Kill();
    hint->GetComponent<CanvasGroup>()->alpha = 1;
    // At once, so that a rise begun in this frame starts from here.
    hint->SetLocalPosition({hint->LocalPosition().x, StartY, hint->LocalPosition().z});
    hint->SetLocalScale(Vec3(0));
}

void ExplainAnmation::ExplainAnimation()
{
    const Ref<SceneObject> hint = Owner()->Child(1);
    // The move lasts from 0 to 2, the growth from 0 to 0.3 and the fade from 1.5 to 2, so the hint
    // vanishes just as it arrives.
    rise = Tweens::NewSequence(hint)
               .Append(Tweens::LocalMoveY(hint, 0, 2))
               .Join(Tweens::Scale(hint, 1.2f, 0.3f))
               .Insert(1.5f, Tweens::Fade(hint->GetComponent<CanvasGroup>(), 0, 0.5f));
}
