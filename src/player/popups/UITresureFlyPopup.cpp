/*
 * Opens with a chest skin chosen by the win count, plays the chest's two animations in turn, then
 * hides it and closes after a short delay.
 */
#include "player/popups/UITresureFlyPopup.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"
#include "match3/specials/chips/Bomb.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace {

constexpr int GrandestChest = 3;
constexpr float CloseDelay = 0.8f;

} // namespace

ENGINE_TYPE(UITresureFlyPopup, UIPopupWindow);

void UITresureFlyPopup::Describe(TypeBuilder<UITresureFlyPopup>& type)
{
    ENGINE_REQUIRED(type, Position1, Position2, Position3, Lighting, Bomb, Dynamite, Move, treasure, dotweenTreasure);
}

// The count is clamped to the skins "1" to "3", so 0 shows chest 1 and 5 shows chest 3.
void UITresureFlyPopup::OpenPopup(int winningcount)
{
    UIPopupWindow::OpenPopup();
    // A close still pending from an earlier opening would otherwise shut this one.
    CancelCalls();
    const int chest = std::clamp(winningcount, 1, GrandestChest);
    treasure->SetSkin(std::to_string(chest));
    // Only `Lighting` depends on the chest: chest 1 puts it at `Position2`, the others at
    // `Position1`.
    const std::pair<Ref<SceneObject>, Ref<SceneObject>> places[] = {
        {Lighting, chest == 1 ? Position2 : Position1}, {Bomb, Position3}, {Dynamite, Position3}, {Move, Position2}};
    for (const auto& [marker, place] : places) {
        UIAnimationAssistant::SetParentZero(marker, place);
        marker->SetActive(false);
    }
    const auto finished = [this] {
        treasure->Owner()->SetActive(false);
        CallLater(CloseDelay, [this] { CloseWindow(); });
    };
    // Needed on each opening, because `finished` hides the chest.
    treasure->Owner()->SetActive(true);
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(
        treasure, {{.animName = "animation-Start"}, {.animName = "animation", .callback = finished}}, true);
    TweenPlayer::RestartAll(dotweenTreasure);
}
