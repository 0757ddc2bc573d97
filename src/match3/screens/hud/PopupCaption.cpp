/*
 * Gives the owner's popup a separate caption copy on enable and, on disable, hands that copy over
 * to a delayed destruction.
 */
#include "match3/screens/hud/PopupCaption.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(PopupCaption, Component);

void PopupCaption::Describe(TypeBuilder<PopupCaption>& type)
{
    ENGINE_REQUIRED(type, caption);
}

void PopupCaption::OnEnable()
{
    // The copy goes under the owner's parent, so turning or disabling the owner doesn't affect it.
    const Ref<SceneObject> copy = Instantiate(caption, Owner()->Parent());
    copy->SetActive(true);
    shown = copy->GetComponent<ClipPlayer>();
    shown->Play("Show");
}

void PopupCaption::OnDisable()
{
    // The exchange empties `shown` first, so a second disable finds nothing to destroy.
    if (const Ref<ClipPlayer> clips = std::exchange(shown, nullptr))
        Destroy(clips->Owner(), clips->Play("Linger"));
}
