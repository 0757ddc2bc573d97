#include "platform/StandInNotice.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace platform {

using namespace engine;

ENGINE_TYPE_NAMED(StandInNotice, Component, "StandInNotice");

namespace {

Ref<StandInNotice> showing;

} // namespace

void StandInNotice::Describe(TypeBuilder<StandInNotice>& type)
{
    ENGINE_FIELDS(type, seconds, fadeSeconds);
    ENGINE_REQUIRED(type, detail, fading);
}

void StandInNotice::Show(const std::string& kind, const std::string& detailLine)
{
    const Ref<SceneObject> art = LoadTemplate(std::string(Template) + "#" + kind);
    if (!art) {
        LogError("StandInNotice: no notice of the kind {}", kind);
        return;
    }
    if (showing)
        Destroy(showing->Owner());
    const Ref<SceneObject> made = Instantiate(art);
    Scenes::KeepAcrossScenes(made);
    showing = made->GetComponent<StandInNotice>();
    if (!showing) {
        Destroy(made);
        return;
    }
    showing->detail->SetText(detailLine);
    showing->detail->Owner()->SetActive(!detailLine.empty());
}

Ref<StandInNotice> StandInNotice::Showing()
{
    return showing;
}

void StandInNotice::Update()
{
    // It is read on the clock of the wall, whatever the game's speed.
    shown += Time::UnscaledDelta();
    const double left = seconds - shown;
    fading->alpha = static_cast<float>(std::clamp(left / fadeSeconds, 0.0, 1.0));
    if (left <= 0)
        Destroy(Owner());
}

} // namespace platform
