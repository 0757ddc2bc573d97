#pragma once

#include "engine/tween/Sequence.h"
#include "match3/board/Constants.h"
#include "match3/session/Busy.h"

namespace engine {
class SpriteRenderer;
}

namespace Match3Engine {

class Chip;
class Slot;

/// Moves things on the board: it carries out the player's swaps, collapses matches into special chips, and offers the
/// flights and pushes that goals, bombs and blockers play. A motion starts at once and returns its length in seconds.
class AnimationAssistant : public Component {
public:
    static void Describe(TypeBuilder<AnimationAssistant>& type);

    static inline Ref<AnimationAssistant> main;

    /// The player drags a chip toward a side: it is recorded and swapped, or refused.
    void SwapChipTo(Ref<Chip> chip, Side side);
    void SwapTwoItem(Ref<Chip> swapped, Ref<Chip> target, Ref<Slot> targetSlot);
    void SwapChipsHandler(Ref<Chip> swapped, Ref<Chip> target, Side side);
    void SwapChipsHandler(Ref<Chip> swapped, Ref<Slot> target, Side side);
    void FakeSwapHandler(Ref<Chip> chip, Side side);
    void BlockedSwapHandler(Ref<Chip>, Side) {}
    void SwapOneItem(Ref<Chip>, Side) {}
    Routine SwapTwoItemRoutine(Ref<Chip> swapped, Ref<Chip> target, Side side);
    Routine SwapOneItemRoutine(Ref<Chip> chip, Ref<Slot> slotB, Side side);
    /// Exchanges two chips' cells; their pictures stay where they are.
    void SwapTwoItemNow(Ref<Chip> a, Ref<Chip> b);
    /// The player taps a special chip.
    void PowerupBomb(Ref<Chip> chip);
    void ShowSwapEffect(Vec3 position, Side side);

    /// From the chip toward a neighbouring cell.
    static Side GetSwapSide(Ref<Slot> targetSlot, Ref<Chip> chip);
    /// The next cell in that direction; with `continueWithNullSlot`, also beyond holes.
    static Ref<Slot> GetNextSlotNotNullAsNewTargetSlot(Ref<Slot> slot, MoveDirection direction,
                                                       bool continueWithNullSlot);

    // Clip names by straight side; any other side throws.
    static std::string GetSwapAnimation(Side side);
    static std::string GetSwapAnimationOposite(Side side);
    static std::string GetBombMixTargetShowAnimation(Side side);
    static std::string GetRainbowMixTargetShowAnimation(Side side);
    static std::string GetBombMixFishShowAnimation(Side side);
    static std::string GetBombMixSwappedShowAnimation(Side side);
    static std::string GetRainbowMixSwappedShowAnimation(Side side);
    static std::string GetBombMixSwapAnimation(Side) { return "BombMixMatch"; }
    /// "null" for a side that isn't straight.
    static std::string GetFakeSwapAnimation(Side side);

    /// Draws `collapseChips` together in a cell, clears `allChips` and leaves a special chip.
    void CollapseChipsToBomb(int radius, int x, int y, std::vector<Ref<Chip>> collapseChips,
                             std::vector<Ref<Chip>> allChips, BombType bombType, int chipColor);
    Routine CollapseChipsToBombRoutine(int radius, int x, int y, std::vector<Ref<Chip>> collapseChips,
                                       std::vector<Ref<Chip>> allChips, BombType bombType, int chipColor);
    void ShowCollapseLight(Ref<Chip> chip, Vec3 target);
    void ShowCombinePSBelowBomb(int color, Vec3 position);

    // Flights of collected things. Most begin with a punch: a jump by `punch` while growing to `upScale`.
    float CollectChipFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, bool hiddenTask = false);
    float CollectChipCapFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, bool hiddenTask = false);
    float CollectUnicornFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, bool hiddenTask = false);
    float CollectChipFlyToWithScale(Ref<SceneObject> item, Vec3 target, Ref<SceneObject> art, float endScale,
                                    bool hiddenTask = false);
    float CollectChipFlyToEnergyBar(Ref<SceneObject> item, Vec3 target);
    /// The callback comes at take-off.
    float CollectStarFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, float endScale,
                           Action callback);
    /// The callback comes on arrival.
    float TaskItemFlyToTopPanel(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, float endScale,
                                Action callback);
    float CollectMBCakeFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, float endScale);
    float CollectNuggetFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, float endScale);
    float CollectHiddenFragFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale, float endScale);
    float CollectChipFlyToColorBottle(Ref<SceneObject> item, Vec3 bottle, Vec3 punch, float lidTopScale);
    float ChipDropToColorBottle(Ref<SceneObject> item, Vec3 target, Vec3 punch, float upScale);
    float CollectCoinFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float speed = 0);
    float CollectElemFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float rotation, float startScale,
                           float upScale, float endScale, bool fade, float speed = 0);
    float CollectElemFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch, float rotation, float endScale, bool fade,
                           float speed);
    /// Only the item and the target count.
    float NewRainbowFlyTo(Ref<SceneObject> item, Vec3 target, Vec3 punch = {}, float punchDuration = 0,
                          float startScale = 1, float upScale = 1, float endScale = 1, float flySpeed = 0);

    // Flights along an arc.
    float FlyToSimpleBezierPath(Ref<SceneObject> item, Vec3 target, float scale = 1, float timeScale = 1);
    float TimedEnergyBoosterFlyToEnergyBar(Ref<SceneObject> item, Ref<SceneObject> target);
    float FreeBoosterFlyToSlotFromMoves(Ref<SceneObject> item, Ref<SceneObject> target);

    float JumpToLeftSlot(Ref<SceneObject> item, Vec3 target);
    float MoveToSlot(Ref<SceneObject> item, Vec3 target, float duration);
    float MoveToPosition(Ref<SceneObject> item, Vec3 target, float duration, float scale, float scaleDuration);
    float DoScale(Ref<SceneObject> item, float scale, float duration);
    float FishJumpOutBottle(Ref<SceneObject> item, Vec3 middle, Vec3 target, float middleDuration, float duration,
                            float middleScale, float middleScaleDuration = 0);
    float FlowerbedDistribute(Ref<Chip> chip, Vec3 target, float speed);
    float RainbowRandomShaking(Ref<SceneObject> item, float duration);

    // Pushes by explosions. Those that come back end at the parent's origin.
    float AnimateImpulse(Ref<SceneObject> item, Vec3 direction, float force, float duration, float delay = 0);
    float AnimateImpulseHVSide(Ref<SceneObject> item, Vec3 direction, float force, float duration, float delay = 0);
    float AnimateImpulseHV(Ref<SceneObject> item, Vec3 direction, float force, float duration, float delay = 0);
    float AnimateImpulseHVBomb(Ref<SceneObject> item, Vec3 direction, float force, float duration, float delay = 0);
    float AnimateImpulseDoubleSquare(Ref<SceneObject> item, float distance);
    float AnimateImpulse2(Ref<SceneObject> item, Vec3 direction, float force, float duration);
    /// Returns half its length.
    float AnimateImpulseLoop(Ref<SceneObject> item, Vec3 direction, float force, float duration);
    /// Pushes every chip within the radius away from the centre.
    void Explode(Vec3 center, float radius, float force, float delay);

    /// Shrinks the chip away and destroys it.
    Routine FadeOut(Ref<Chip> chip, float delay);
    Routine PlayParticles(float delay, Vec3 position);
    Routine changeChipToBottleLayer(float delay, Ref<engine::SpriteRenderer> renderer);
    /// In degrees, anticlockwise.
    static float AngleDir(Vec3 forward, Vec3 target);

    void OnCreate() override;
    void OnStart() override;

    /// Of one leg of a swap.
    float swapDuration = 0.1f;
    bool swaping = false;
    /// A swap stays whatever it matches, and is free.
    bool forceSwap = false;
    /// When set, two chips swap only if it accepts them in both orders.
    std::function<bool(Ref<Chip>, Ref<Chip>)> SwapChecker;

    float finishScale = 0.8f;
    float squareBombJumpDealy = 0.1f;
    float squareBombJumpDownDealy = 0.1f;
    float squareBombJumpDuration = 0.16f;
    float squareBombJumpheight = 0.45f;
    float bombHVPrePerSlotDelay = 0.016f;
    float bombVDelayAfterImpluseBeforePS = 0.08f;
    float bombVDelayForSideImpulseAfterPS = 0.15f;
    engine::Curve PlaneFlyCurveX, PlaneFlyCurveY;

private:
    /// The usual flight of a collected thing, appended to its sequence.
    void AppendCollectFlight(const engine::Sequence& sequence, Ref<SceneObject> item, Vec3 target, float duration,
                             std::optional<float> endScale) const;
    engine::Sequence BoosterArc(Ref<SceneObject> item, Vec3 target, float endScale) const;

    float _flySpeed = 12;
    int _waypointCount = 10;
    engine::Sequence sequencePulse;
    engine::Curve collectChipFlyToCurveX, collectChipFlyToCurveY, collectChipFlyToScaleCurve, collectChipFlyCurve;
    engine::Curve MBcollectChipFlyToCurveX, MBcollectChipFlyToCurveY, MBcollectChipFlyToScaleCurve;
    engine::Curve FlowerbedChipFlyToCurveX, FlowerbedChipFlyToCurveY, boxChipFlyToCurveX, boxChipFlyToCurveY;
    engine::Curve rainbowXFlyCurve, rainbowYFlyCurve, animateImpulseCurve;
};

} // namespace Match3Engine
