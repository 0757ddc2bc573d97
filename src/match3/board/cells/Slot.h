#pragma once

#include "engine/tween/Tween.h"
#include "match3/board/AbilityRoot.h"
#include "match3/board/Position.h"
#include "match3/input/IInputHandler.h"

enum class BoosterType;

namespace engine {
class Sprite;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace Match3Engine {

class Block;
class BowTie;
class Chip;
class Collector;
class ColoredItem;
class FlyFishBomb;
class Grass;
class Jam;
class Lock;
class Obstacle;
class Portal;
class Rails;
class Shell;
class SlotForChip;
class SlotGravity;
class SodaWater;
class Transporter;
class TreasureMap;
class Unicorn;
class Water;

/// One cell of the live board. It knows its neighbours and what lies on it, and decides which of those things a
/// match, an explosion, a booster or a touch reaches.
class Slot : public AbilityRoot, public IInputHandler {
public:
    /// The ways in which a cell hears of an event.
    enum class ListenerType { MatchIn, ExplodeIn, MatchNear, ExplodeNear };
    using SlotChangeEvent = Event<Ref<Slot>>;

    static void Describe(TypeBuilder<Slot>& type);

    /// Right, up, left, down.
    static constexpr std::array<Position, 4> straightSidesOffsets{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

    int X() const override { return x; }
    int Y() const override { return y; }
    /// The neighbour by coordinates, also behind a wall.
    Ref<Slot> operator[](Side side) const;
    /// The linked neighbour; a wall cuts the link.
    Ref<Slot> GetNearSlot(Side side) const;
    bool GetWall(Side side) const;
    /// Links the neighbours and picks the background, once all cells exist.
    void Initialize();
    void SetWall(Side side);

    Ref<Chip> GetChip() const;
    /// With no chip, only the grid entry is cleared.
    void SetChip(Ref<Chip> c);
    Ref<Shell> GetShell() const;
    Ref<ColoredItem> GetColoredItem() const;

    Ref<Grass> GetGrass() const { return _grass; }
    void SetGrass(Ref<Grass> value) { _grass = value; }
    Ref<SodaWater> GetSodaWater() const { return _sodaWater; }
    void SetSodaWater(Ref<SodaWater> value) { _sodaWater = value; }
    Ref<Jam> GetJam() const { return _jam; }
    void SetJam(Ref<Jam> value) { _jam = value; }
    Ref<TreasureMap> GetTreasureMap() const { return _treasureMap; }
    void SetTreasureMap(Ref<TreasureMap> value) { _treasureMap = value; }
    Ref<Block> GetBlock() const { return _block; }
    void SetBlock(Ref<Block> value);
    Ref<Water> GetWater() const { return _water; }
    void SetWater(Ref<Water> value) { _water = value; }
    Ref<Obstacle> GetObstacle() const { return _obstacle; }
    void SetObstacle(Ref<Obstacle> value) { _obstacle = value; }
    Ref<Collector> GetCollector() const { return _collector; }
    void SetCollector(Ref<Collector> value) { _collector = value; }
    Ref<Lock> GetLock() const { return _lock; }
    void SetLock(Ref<Lock> value) { _lock = value; }
    Ref<BowTie> GetBowTie() const { return _bowtie; }
    void SetBowTie(Ref<BowTie> value) { _bowtie = value; }
    Ref<Portal> GetPortal() const { return _portal; }
    void SetPortal(Ref<Portal> value) { _portal = value; }
    Ref<Transporter> GetTransporter() const { return _transporter; }
    void SetTransporter(Ref<Transporter> value) { _transporter = value; }
    Ref<Rails> GetRail() const { return _rail; }
    void SetRail(Ref<Rails> value) { _rail = value; }
    Ref<Unicorn> GetUnicorn() const { return _unicorn; }
    void SetUnicorn(Ref<Unicorn> value) { _unicorn = value; }

    /// A cell takes one match, and one near match, in a frame.
    void ProcessMatch(bool near = true, bool destroyChip = true, bool ignoreFrame = false);
    void ProcessMatchNear(int nearId);
    void ProcessExplode();
    bool ProcessBooster(BoosterType booster);
    void ProcessJamSpread();
    void ProcessJamCreate();

    /// How many hits it takes to clear everything but the chip.
    int GetBlocksOnSlot() const;
    int GetAllBlocksOnSlot() const { return GetBlocksOnSlot(); }
    int BlockGrassHoneyLevels() const { return GetBlocksOnSlot(); }
    int GetBlocksExceptGrassOnSlot() const;
    /// Honey or a minion lies on the cell, and takes hits before anything under it.
    bool IsCovered() const;

    bool IsFocusedByUFO() const { return focusedByUFO > 0; }
    bool IsSlotCanBeFocusedByPlane() const;
    bool IsSlotWithShell() const;
    void NotifiSlotChange();
    void NotifiSlotChangeFromChip();
    void BindEvent(Ref<FlyFishBomb> flyFishBomb);
    void RemoveEvent(Ref<FlyFishBomb> flyFishBomb);

    // Whether chips can come into the cell, or leave it downward.
    static bool isSlotBlocked(Ref<Slot> slot);
    bool SlotIsPortalOut() const;
    /// For a portal exit, the cell of its entry.
    Ref<Slot> PortalEntry() const;
    bool BottomIsBlocked() const;
    bool TopIsBlocked() const;
    bool TopLeftIsBlocked() const;
    bool TopRightIsBlocked() const;
    bool IsSlotTop3SlotsBlocked() const;

    void OnPointerDown(IHandlerVisitor& visitor) override { OnPressDown(visitor); }
    void OnPointerUp(IHandlerVisitor& visitor) override { OnPressUp(visitor); }
    void OnPointerMove(IHandlerVisitor& visitor, Vec3 position) override { OnMove(visitor, position); }
    void OnPointerClick(IHandlerVisitor& visitor) override;
    void OnPointerSwap(IHandlerVisitor& visitor, Side swapSide) override;

    void ShowSelection(float duration = 0, float delay = 0);
    void HideSelection(float duration = 0, float delay = 0);
    void ShowReplaySelection(float duration) { ShowSelection(duration); }
    void ShowHalfSelection(float duration, float delay);
    void HideHalfSelection(float duration, float delay);
    void ShowCollapseChipsToBombIllum(int chipid);
    void HideCollapseChipsToBombIllum();
    void SetAlpha(float value);
    void setScoreNum();
    void ShowCoord();

    bool DoMatch() override { return true; }
    bool DoExplode() override;
    bool DoMatchNear(int nearId) override;
    bool DoPressDown(IHandlerVisitor& visitor) override;
    bool DoClick(IHandlerVisitor& visitor) override;
    bool DoSwap(IHandlerVisitor& visitor, Side swapSide) override;
    int GetLayer() const override;
    /// A cell lies on nothing, so these throw.
    Ref<AbilityRoot> GetRoot() const override;
    void SetRoot(Ref<AbilityRoot> root) override;
    void SetLayer(int layer) override;

    void OnCreate() override;
    void OnDestroy() override;

    int x = 0;
    int y = 0;
    /// How many flying bombs aim at the cell.
    int focusedByUFO = 0;
    /// Chips travel through it but never rest in it.
    bool passable = false;
    bool locked = false;
    /// Chips fall into and through it.
    bool gravity = true;
    /// A chip is on its way into it.
    bool waitChip = false;
    bool landingUFO = false;

    Ref<Slot> topSlot, bottomSlot, leftSlot, rightSlot;
    Ref<Slot> topLeftSlot, topRightSlot, bottomLeftSlot, bottomRightSlot;
    bool topWall = false, bottomWall = false, leftWall = false, rightWall = false;

    Ref<SlotForChip> slotForChip;
    Ref<SlotGravity> slotGravity;
    Ref<engine::SpriteRenderer> slotIllumination;
    /// The cell has come free of blockers, or got a new block.
    SlotChangeEvent OnSlotChanged;

private:
    static Ref<Slot> Slot::* LinkOf(Side side);
    void CutLink(Side side);
    void PickBackground();
    Ref<BowTie> ActiveBowTie() const;
    int BlockerLevels() const;
    bool DiagonalIsBlocked(Side diagonal) const;
    void FadeSelection(float from, float to, float duration, float delay);

    /// The background is a checkerboard of two tones, not one of `sprites` by the cell's borders.
    bool simpleBack = false;
    Asset<engine::Sprite> typeAsprite, typeBsprite;
    std::vector<Asset<engine::Sprite>> sprites;
    Ref<engine::SpriteRenderer> _sr;
    Ref<engine::WorldText> cordText;
    engine::Tween _selectionTweener;
    bool initialized = false;
    std::int64_t _lastMatchFrame = -1;
    std::int64_t _lastMatchNearFrame = -1;

    Ref<Grass> _grass;
    Ref<SodaWater> _sodaWater;
    Ref<Jam> _jam;
    Ref<TreasureMap> _treasureMap;
    Ref<Block> _block;
    Ref<Water> _water;
    Ref<Obstacle> _obstacle;
    Ref<Collector> _collector;
    Ref<Lock> _lock;
    Ref<BowTie> _bowtie;
    Ref<Portal> _portal;
    Ref<Transporter> _transporter;
    Ref<Rails> _rail;
    Ref<Unicorn> _unicorn;
};

} // namespace Match3Engine
