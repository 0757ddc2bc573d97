#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

#include <span>

class FreeBoosterObj;
namespace engine {
class SpriteRenderer;
}

/// The covered dish that brings a winning streak's boosters to the board: it flies in, lifts its lid, lets its
/// boosters fly to their cells, closes and flies out. Each motion returns its seconds, for the level to wait on.
class ChefGiftAnimation : public Component {
public:
    /// The lid's place among the parts of the dish once the boosters have left it; while they are inside, it
    /// comes after them.
    static constexpr int Lid = 8;
    static constexpr float OpenCloseSeconds = 0.3f;
    static constexpr float BoosterFlightSeconds = 0.5f;
    static constexpr float FlyOutTurnSeconds = 0.2f;
    static constexpr float FlyOutAngle = -15;
    static constexpr int PathPoints = 10;

    static void Describe(TypeBuilder<ChefGiftAnimation>& type);

    static inline Ref<ChefGiftAnimation> instance;

    /// Dresses the dish for the level (1 to 3) and puts its level + 1 boosters in it.
    static void SetData(std::span<const Ref<FreeBoosterObj>> boosterObjs, int Level);
    static float DishCoverFlyin(int Level);
    /// Moves the dish's part at `pos` to the world height `distance1` and the world x `distance2`, turned to `rotate`
    /// degrees.
    static float DishCoverOpenClose(float distance1, float distance2, float rotate, int pos);
    static float DishCoverFlyOut(int Level);
    static float BombsInDishCoverFlyToSlot(Ref<SceneObject> chip, Ref<SceneObject> targetPos);

    /// The points of a quadratic curve from `from` through the pull of `control` to `to`, flat in z when `flat`.
    static std::vector<Vec3> Curve(Vec3 from, Vec3 control, Vec3 to, int points, bool flat);
    /// The pull of a booster's flight from `from` to `to`: above and beside it, toward the side of its target.
    static Vec3 BoosterControl(Vec3 from, Vec3 to);

    void OnCreate() override;

private:
    void Dress(std::span<const Ref<FreeBoosterObj>> boosterObjs, int level);
    float FlyIn();
    float MovePart(float distance1, float distance2, float rotate, int pos);
    float FlyOut();
    Ref<SceneObject> Part(int pos) const;
    void SetPicture(int pos, const Asset<engine::Sprite>& sprite) const;
    void FadePart(int pos, float alpha) const;

    Ref<SceneObject> chefgift;
    Ref<SceneObject> gift_start, center, gift_end;
    std::vector<Ref<SceneObject>> gift_control;
    std::vector<Asset<engine::Sprite>> giftTop, giftButton, task;
    std::vector<Asset<engine::Sprite>> booster;
    float times = 0.9f;
};
