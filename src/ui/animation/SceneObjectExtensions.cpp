/*
 * Builds flights between two scene objects and finds the places on the town screen and the level's
 * HUD where rewards land. Both ends of a flight are read once, when it is built, so a target that
 * moves later is not followed. The town lookups need a game controller with its screen in place;
 * only the one for the star container answers null without them.
 */
#include "ui/animation/SceneObjectExtensions.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "social/inbox/UINotificationsPanel.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

namespace {

// Where the middle of an arc lies, as shares of the sum of its ends.
constexpr float ArcX = 0.8509035f * 0.5f;
constexpr float ArcYFalling = 1.4254518f;
constexpr float ArcYRising = 0.42545176f;

UIGameWindow& TownScreen()
{
    return *GameController::Instance()->GameUI;
}

} // namespace

Tween SceneObjectExtensions::FlyToPoint(Ref<SceneObject> flyObject, Ref<SceneObject> from, Ref<SceneObject> to,
                                        float duration, PathType pathType)
{
    const Vec3 start = from->WorldPosition();
    const Vec3 end = to->WorldPosition();
    // Going down from (0, 4) to (2, 0), the middle is about (0.85, 5.70), above both ends; going
    // up from (0, 0) to (2, 4), it is about (0.85, 1.70), between them. Level ends use the rising
    // share. Since the shares apply to sums of world coordinates, the bend also depends on how far
    // the ends lie from the world's origin.
    const Vec3 middle((start.x + end.x) * ArcX, (start.y + end.y) * (start.y > end.y ? ArcYFalling : ArcYRising),
                      end.z);
    return Tweens::FollowPath(flyObject, {start, middle, end}, duration, {pathType});
}

Tween SceneObjectExtensions::FlyToPoint2(Ref<SceneObject> flyObject, Ref<SceneObject> from, Ref<SceneObject> to,
                                         float duration, PathType pathType)
{
    return Tweens::FollowPath(flyObject, {from->WorldPosition(), to->WorldPosition()}, duration, {pathType});
}

Ref<SceneObject> SceneObjectExtensions::GetItemOnGameUI(SoftCurrencyType type)
{
    return TownScreen().currencyController->GetCurrencyItem(type)->GetIconTransform();
}

Ref<UICurrencyItem> SceneObjectExtensions::GetCoinsOnGameUI()
{
    // Relies on the coin counter being the first of these items, whereas the HUD's is looked up by
    // currency.
    return TownScreen().currencyController->preGeneratedItems.at(0);
}

Ref<UICurrencyItem> SceneObjectExtensions::GetCoinsOnMatch3HudUI()
{
    return HUDController::Instance()->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
}

Ref<SceneObject> SceneObjectExtensions::GetHeartIconOnGameUI()
{
    // The target is the object that holds the icon, so moving the icon to another parent changes
    // where hearts fly.
    return TownScreen().infinityLivesIcon->Owner()->Parent();
}

Ref<SceneObject> SceneObjectExtensions::GetHeartsNotificationElementOnGameUI()
{
    return TownScreen().notificationsPanel->heartsNotificationElement->Owner();
}

Ref<SceneObject> SceneObjectExtensions::GetLevelButtonHitPointOnGameUI(BoosterType)
{
    return TownScreen().LevelButtonHitPoint;
}

Ref<SceneObject> SceneObjectExtensions::GetRewardItemStartPositionOnGameUI()
{
    return TownScreen().RewardItemStartPointObj;
}

Ref<SceneObject> SceneObjectExtensions::GetStarContainerOnGameUI()
{
    // A level that was entered directly has no town behind it.
    const auto game = GameController::Instance();
    return game && game->GameUI ? TownScreen().UIStarContainer : nullptr;
}

Vec3 SceneObjectExtensions::AddOffset(Vec3 startPosition, Axis axis, float offset)
{
    // Each comparison gives 1 or 0: axis Y with offset 2 adds (0, 2, 0), and None adds nothing.
    return startPosition + Vec3(axis == Axis::X, axis == Axis::Y, axis == Axis::Z) * offset;
}

void SceneObjectExtensions::SetSpriteRenderSortingLayerTo(Ref<SceneObject> object, const std::string& layerName)
{
    for (const Ref<SpriteRenderer>& sprite : object->GetComponentsInChildren<SpriteRenderer>())
        sprite->SetSortingLayer(layerName);
}
