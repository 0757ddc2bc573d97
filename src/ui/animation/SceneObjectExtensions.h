#pragma once

#include "core/Basics.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

class UICurrencyItem;
enum class BoosterType;
enum class SoftCurrencyType;

/// Flights between scene objects, and the places on the town screen and the level's HUD that rewards fly to.
class SceneObjectExtensions {
public:
    enum class Axis { None, X, Y, Z };

    /// On an arc.
    static engine::Tween FlyToPoint(Ref<SceneObject> flyObject, Ref<SceneObject> from, Ref<SceneObject> to,
                                    float duration, engine::PathType pathType);
    /// Straight.
    static engine::Tween FlyToPoint2(Ref<SceneObject> flyObject, Ref<SceneObject> from, Ref<SceneObject> to,
                                     float duration, engine::PathType pathType);

    /// The icon of that currency's counter.
    static Ref<SceneObject> GetItemOnGameUI(SoftCurrencyType type);
    static Ref<UICurrencyItem> GetCoinsOnGameUI();
    static Ref<UICurrencyItem> GetCoinsOnMatch3HudUI();
    static Ref<SceneObject> GetHeartIconOnGameUI();
    static Ref<SceneObject> GetHeartsNotificationElementOnGameUI();
    /// The same for every booster.
    static Ref<SceneObject> GetLevelButtonHitPointOnGameUI(BoosterType type);
    static Ref<SceneObject> GetRewardItemStartPositionOnGameUI();
    static Ref<SceneObject> GetStarContainerOnGameUI();

    static Vec3 AddOffset(Vec3 startPosition, Axis axis, float offset);
    /// For the active sprites on and below the object.
    static void SetSpriteRenderSortingLayerTo(Ref<SceneObject> object, const std::string& layerName);
};
