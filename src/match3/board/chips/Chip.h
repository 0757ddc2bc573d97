#pragma once

#include "match3/board/AbilityRoot.h"
#include "match3/board/ChipType.h"
#include "match3/board/Position.h"
#include "match3/session/Busy.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class ArtRootComponent;
class ChipAnimations;
class Shell;
class Slot;
class SlotForChip;

/// A piece on the board. What kind it is comes from a `ChipBehaviour` beside it, or from a subclass; the kind ends it,
/// in a described method "DestroyChipFunction". A subclass that overrides a hook calls this one's too.
class Chip : public AbilityRoot {
public:
    ENGINE_NESTED_ENUM(PowerupType, None, Bomb, Rainbow, Splash);
    ENGINE_NESTED_ENUM(BonusType, None, TashWColor, Trash, Bonus, Coin, NoColor);

    static constexpr char EMPTY_CHIP_TYPE[] = "Empty";
    static constexpr char GEM_CHIP_TYPE[] = "Gem";
    static constexpr char LIZARD_CHIP_TYPE[] = "Lizard";
    static constexpr char PEBBLE_CHIP_TYPE[] = "Pebble";
    static constexpr char CAP_CHIP_TYPE[] = "QX";
    static constexpr char FIREWORK_CHIP_TYPE[] = "Firework";
    /// Of a fall, in cells a second.
    static constexpr float acceleration = 40;
    static constexpr float velocityLimit = 60;

    static void Describe(TypeBuilder<Chip>& type);

    /// The holder's cell, or none.
    Ref<Slot> GetSlot() const;
    /// These need a holder.
    int X() const override;
    int Y() const override;
    bool IsDestroing() const { return destroing; }
    float Velocity() const { return velocity; }
    bool IsColorable() const { return IsSimpleColor(id); }
    /// It has a holder and stands exactly on it.
    bool IsAtHolder() const;
    int GetPotencial() const { return GetPotencial(powerId); }
    static int GetPotencial(int i);

    bool IsMatcheble(bool forMeantimeMatchSolution = false) const;
    bool IsRainbowMatcheble() const;
    bool IsSplashMatcheble() const;
    bool IsChipCanBeTargetByRainbow() const;
    bool IsChipCanBeTargetBySplash() const;
    bool IsChipCanBeFocusedByPlane() const;
    bool MoveableBySmulationMove() const;

    /// Walks the chip cell by cell; the board knows it at the last one at once.
    void Move(const std::vector<Position>& newPath);
    void FallAnimation();
    void BumpDownAnimation();
    void AddImpulse(Vec3 impulse, float delay);

    /// Starts destruction, unless it has started or the chip is walking.
    void DestroyChip();
    /// Sets off a tapped special chip; false when it may not go off now.
    bool ActivatePowerup();
    /// Sets off a special chip in a swap or combo, despite its own destroy lock.
    void ActivatePowerupNow();
    void ForceDestroyChipIgnorDestroingStatus();
    /// Whether any component can destroy it. Without one, destruction starts and never ends.
    bool HasDestroyFunction() const;
    /// Removes it without effects, and without counting toward a goal.
    void HideChip();
    void ParentRemove();

    /// Plays the hint until the next board event.
    void Flashing(int eventCount, WantTo want = WantTo::Null, bool changeLayer = false);
    void StopFlashing();
    void SetBgLight(bool flag, bool showBGLight = true);
    void SetArtRootActive();
    void SetLayerToDefault(int order);
    void setSortingLayerName(const std::string& name, int layer);
    void SetShell(Ref<Shell> newShell);

    Ref<AbilityRoot> GetRoot() const override;
    void SetRoot(Ref<AbilityRoot>) override {}
    int GetLayer() const override;
    void SetLayer(int layer) override;
    bool DoMatch() override;
    bool DoExplode() override;
    bool DoMatchNear(int nearId) override;
    bool DoClick(IHandlerVisitor& visitor) override;
    bool DoSwap(IHandlerVisitor& visitor, Side swapSide) override;

    void OnCreate() override;
    void OnDestroy() override;
    /// Falls toward the holder.
    void Update() override;

    std::string chipType = "None";
    /// The colour, or the element's `ChipType`.
    int id = 0;
    /// The hits that it still takes.
    int level = 0;
    /// The class of its worth in a match.
    int powerId = 0;
    PowerupType powerup = PowerupType::None;
    BonusType bonus = BonusType::None;
    /// A match next to it hits it.
    bool friable = false;
    Ref<Shell> shell;

    Ref<SlotForChip> parentSlot;
    Ref<SlotForChip> prevSlot;
    std::vector<Position> path;
    /// Where a generated chip comes into sight; until then it is not `onboard`.
    Position birthPoint;
    bool onboard = true;
    /// It is travelling to its holder.
    BusyFlag move{this, Busy::gravity};
    /// It is walking a path.
    BusyFlag pathing{this, Busy::pathing};
    float velocity = 0;
    float chipmultiply = 1;
    Vec3 moveVector{0};
    Vec3 impuls{0};
    bool playFallAni = false;
    /// The later it landed, the higher.
    int movementID = 0;

    /// How many flying bombs aim at it.
    int focusedByUFO = 0;
    /// It is a new special chip that doesn't show yet.
    bool IsWarmingUp = false;
    bool IsDelayDestroying = false;
    bool collapseToPowerup = false;
    bool swappingAnim = false;
    bool swapping = false;
    bool flashing = false;
    bool matching = false;
    bool destroing = false;
    bool destoriedByRainbow = false;
    bool explosionStressEnable = true;
    bool isFirstCountdownBomb = false;

    Ref<SceneObject> artRoot;
    Ref<ArtRootComponent> artRootComponent;
    Ref<SceneObject> shellRoot;
    /// Shown while it is being swapped.
    Ref<SceneObject> tail;
    Vec3 defScale{1};
    /// The names of its clips by role, for `childAnimController`.
    Asset<ChipAnimations> animations;
    /// The player on its own object (hints, swaps, portals), and the first one below it.
    Ref<engine::ClipPlayer> animController;
    Ref<engine::ClipPlayer> childAnimController;
    Ref<engine::SpriteRenderer> MixPowerOutlineLight;
    Ref<SceneObject> MixPowerBackgroundLight;

private:
    bool IsSpecialMatcheble(bool ownLockCounts) const;
    bool IsOpenToBeams() const;
    bool IsPinnedByLayer() const;
    bool IsOnConveyor() const;
    void Travel();
    void Land();
    void PlayBump();
    Routine Walk(std::vector<Position> steps);
    Routine PassPortal(Vec3 exit, float seconds);
    Routine ImpulseLater(Vec3 impulse, float delay);
    bool DelayForGrassCut();
    Routine DelayDestroyGrassCutChip();
    void NoticeAimingBombs(const char* logLine) const;
    void ShiftArtOrder(int by);
    void StartIdleEffect();
    Routine ArtToDefaultLayer(float delay, int order);

    bool raisedForHint = false;
};

} // namespace Match3Engine
