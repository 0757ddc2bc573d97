#pragma once

#include "match3/board/Field.h"
#include "match3/board/support/KitUtils.h"
#include "match3/level/CachedItems.h"

#include <map>
#include <typeindex>

namespace Match3Engine {

class Block;
class BowTie;
class Chip;
class ColorBall;
class ColorBottle;
class ColoredItem;
class DragonRocket;
class EmoteAbility;
class Grass;
class Ground;
class HeartBox;
class IceBomb;
class IceMushroom;
class Lock;
class MinionAbility;
class Pumpkin;
class Rails;
class RiddleBox;
class SantaHat;
class Slot;
class SlotForChip;
class SlotGenerator;
class SlotGravity;
class SlotRenderer;
class Snowflake;
class SodaWater;
class ToyBox;
class Transporter;
class TreasureMap;
class Water;
struct CellData;
struct FieldData;

/// Owns the board: builds it from a level, knows all that is on it, and makes every chip and element.
/// Coordinates count from the lower left. The bodies lie in builder/, by topic.
///
/// In the factories a `lockPow` below 0 asks for a flipped lock and one of 10 or more for a web, `shellPow` for ice,
/// and a colour of -1 for a random one. A chip is "set" or "bound" when it becomes the chip of cell (x, y).
class FieldAssistant : public Component {
public:
    using SlotList = std::vector<Ref<Slot>>;
    using SlotCondition = std::function<bool(Ref<Slot>)>;
    using ChipMap = Grid<int>;

    static inline Ref<FieldAssistant> main;

    static void Describe(TypeBuilder<FieldAssistant>& type);

    void OnCreate() override;
    void OnApplicationQuit() override { rebuildSlotRender = true; }
    virtual void CreateField(std::shared_ptr<Field> f, std::shared_ptr<FieldData> fd);
    virtual void RemoveField();
    virtual void RemoveFieldImmediate();
    void ResetFieldPos();
    /// Slides the board away and removes it.
    Routine HideSlotRenderer(Action callback);
    Routine DiscoLightShow();

    // The item cache. Elements enter and leave it by themselves, and are found by their exact class.
    static void CacheItem(Ref<Component> item);
    static void RemoveCachedItem(Ref<Component> item);
    /// A snapshot, in the order of entry.
    template <class T>
    static std::vector<Ref<T>> GetCachedItems()
    {
        return CachedItems<T>(FindCache(typeid(T))).Snapshot();
    }
    template <class T>
    static int GetCachedItemsCount()
    {
        return CachedItems<T>(FindCache(typeid(T))).Count();
    }
    template <class T>
    static bool HasCachedItems()
    {
        return GetCachedItemsCount<T>() > 0;
    }
    /// A view that follows the elements until the board is removed.
    template <class T>
    static CachedItems<T> ForceCachedItemsList()
    {
        return CachedItems<T>(main->ForceCache(typeid(T)));
    }

    // Queries; outside the board they answer none, false or 0.
    static int Width();
    static int Height();
    Ref<Slot> GetSlot(int x, int y) const;
    Ref<Slot> GetSlot(Position at) const { return GetSlot(at.x, at.y); }
    Ref<Slot> GetGSlot(int x, int y) const;
    Ref<Slot> GetNearSlot(int x, int y, Side side) const;
    Ref<Chip> GetChip(int x, int y) const;
    Ref<Grass> GetGrass(int x, int y) const;
    Ref<TreasureMap> GetTreasureMap(int x, int y) const;
    Ref<Block> GetBlock(int x, int y) const;
    bool IsEmpty(int x, int y) const;
    bool GetWater(int x, int y) const { return field && field->GetWater(x, y); }
    int GetTransporters(int x, int y) const { return field ? field->GetTransporters(x, y) : 0; }
    int GetRailsSN(int x, int y) const { return field ? field->GetRailsSN(x, y) : 0; }
    void GetSlots(const SlotCondition& condition, SlotList& list) const;
    SlotList GetSlots(const SlotCondition& condition) const;
    Ref<SlotGenerator> GetSlotGenerator(int x, int y) const;
    Vec3 PositionByXY(int x, int y) const;

    // Chips.
    Ref<Chip> GetNewRandomChip(int x, int y, Vec3 position, bool dontSet = false);
    Ref<Chip> GetNewTplChip(int x, int y, Vec3 position, int randomChipId, bool dontBindtoSlot = false);
    Ref<Chip> GetNewSimpleChip(int x, int y, Vec3 position, int id, int lockPow = 0, int shellPow = 0,
                               bool dontSet = false);
    Ref<Chip> GetNewPebble(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true,
                           int level = 1);
    Ref<Chip> GetNewPebbleLikeJar(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true,
                                  int level = 1);
    Ref<Chip> GetNewPebbleLikePig(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true,
                                  int level = 1);
    Ref<Chip> GetNewPebbleLikeShell(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true,
                                    int level = 1);
    Ref<Chip> GetNewPebbleLikeVase(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true,
                                   int level = 1);
    Ref<Chip> GetNewPebbleLikeCoin(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true);
    Ref<Chip> GetNewJamRoll(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true);
    Ref<Chip> GetNewSodaBottle(int x, int y, Vec3 position, int lockPow = 0, int shellPow = 0, bool setSlot = true);
    Ref<Chip> GetNewJoyEgg(int x, int y, Vec3 position, int color, int lockPow = 0, int shellPow = 0,
                           bool setSlot = true);
    Ref<Chip> GetNewCountdownBomb(int x, int y, Vec3 position, int color, int lockPow = 0, int shellPow = 0,
                                  bool setSlot = true);
    Ref<Chip> GetNewCountdownBombIcePack(int x, int y, Vec3 position, int color, int lockPow = 0, int shellPow = 0,
                                         bool setSlot = true);
    Ref<Chip> GetNewMilkShake(int x, int y, Vec3 position, int lockPow = 0, bool setSlot = true);
    Ref<Chip> GetNewLamp(int x, int y, Vec3 position, int lockPow = 0, bool setSlot = true);
    Ref<Chip> GetNewCap(int x, int y, Vec3 position, int movesCount, int lockPow = 0, int shellPow = 0,
                        bool setSlot = true);
    Ref<Chip> GetNewUnicornColver(int x, int y, Vec3 position, int color, int cloverCount, int lockPow = 0,
                                  int shellPow = 0, bool setSlot = true);
    Ref<Chip> GetNewFirework(int x, int y, Vec3 position, int id, int colorId, int lockPow = 0, int shellPow = 0,
                             bool setSlot = true);
    Ref<Chip> GetNewEmptyChip(int x, int y, Vec3 position);
    Ref<Chip> GetNewSwapRocket(int x, int y, Vec3 position);
    Ref<Chip> GetNewLizard(int x, int y, Vec3 position, int id);
    Ref<Chip> GetNewStoneGolem(int x, int y, Vec3 position, int id);
    Ref<Chip> GetNewUnicorn(int x, int y, Vec3 position, int id);
    Ref<Lock> GetNewLock(int x, int y, Vec3 position, int lockPow);
    void SetShell(Ref<Chip> chip, int shellPow, int lockPow);
    /// The chip that stands in its place; none, with nothing changed, for a kind without a colour.
    Ref<Chip> ChangeChipColorTo(Ref<Chip> chip, int toColor);

    // Special chips. A bomb's radius comes from its template, whatever `radius` says.
    Ref<Chip> GetNewBombByRadius(int x, int y, Vec3 position, int radius, BombType bombType, int color, int lockPow = 0,
                                 int shellPow = 0, bool DailyQuestFlag = true, bool silent = false,
                                 bool playAppear = true);
    /// These two make a bomb that is in no cell.
    Ref<Chip> GetNewBombByRadius(Vec3 position, int radius, BombType bombType, int color, bool silent = false,
                                 bool rainbowwarmingup = false);
    Ref<Chip> GetNewBomb(int x, int y, Vec3 position, BombType bombType, bool DailyQuestFlag = true,
                         bool silent = false, bool playAppear = true);
    Ref<Chip> GetNewRainbow(int x, int y, Vec3 position, bool dontSet = false, int shellPow = 0, int lockPow = 0,
                            bool DailyQuestFlag = true, bool rainbowwarmingup = false);
    Ref<Chip> GetNewSplash(int x, int y, Vec3 position, int color, bool dontSet = false, int shellPow = 0,
                           int lockPow = 0, bool DailyQuestFlag = true);
    /// Puts a bomb in the place of the cell's chip.
    Ref<Chip> AddPowerup(int x, int y, int radius, BombType bombType, int color, int lockPow = 0, int shellPow = 0,
                         bool DailyQuestFlag = true, bool silent = false, bool playAppear = true);
    Ref<Chip> ReplaceRandomChipToPowerup(BombType bombType, bool simple);
    Ref<Chip> ReplaceRandomChipToBomb_Square();
    Ref<Chip> ReplaceRandomChipToRainbow();
    /// The delayed forms append the chosen cell to the list in their first step, and don't touch the list later.
    Routine ReplaceRandomChipToPowerup(BombType bombType, bool simple, float deltime, SlotList* listSlot);
    Routine ReplaceRandomChipToRainbow(SlotList* listSlot, float deltime);

    // Layers and blocks. Grass, soda water and the emote give none on a cell that has them already.
    Ref<Grass> GetNewGrass(int x, int y, int level, bool isPurple = false);
    Ref<SodaWater> GetNewSodaWater(int x, int y);
    Ref<EmoteAbility> GetNewEmote(Ref<Slot> slot);
    Ref<EmoteAbility> GetNewEmote(int x, int y, Vec3 position = {}, int lockPow = 0);
    Ref<MinionAbility> GetNewMinion(int x, int y, Vec3 position, int id, bool withchip);
    Ref<Block> GetNewBlock(int x, int y, Vec3 position, int lvl, bool stone);
    Ref<Ground> GetNewGround(int x, int y, Vec3 position);
    Ref<BowTie> GetBowTie(int x, int y, int diff, int chiptype);
    void getNewObstacle(Ref<Slot> slot);

    // Items, which are in no cell yet.
    Ref<ColorBottle> GetNewColorBottle(const CellData& cell);
    Ref<IceMushroom> GetNewIceMushroom(const CellData& cell, Vec3 position);
    Ref<SantaHat> GetNewSantaHat(const CellData& cell, Vec3 position);
    Ref<Snowflake> GetNewSnowflake(const CellData& cell, Vec3 position);
    Ref<ColorBall> GetNewColorBall(const CellData& cell, Vec3 position);
    Ref<ToyBox> GetNewToyBox(const CellData& cell, Vec3 position);
    Ref<DragonRocket> GetNewDragonRocket(int colorId, Vec3 position);
    Ref<IceBomb> GetNewIceBomb(int hp, int moveDelay, Vec3 position);
    Ref<HeartBox> GetNewHeartBox(int hp, Vec3 position);
    Ref<Pumpkin> GetNewPumpkin(const CellData& cell);
    Ref<ColoredItem> GetNewColoredItem(const CellData& cell, Vec3 position);
    Ref<RiddleBox> GetRiddleBox(const CellData& cell);
    Ref<Chip> GetNewIceChestnut(const CellData& cell, Vec3 position);

    // Random cells, drawn from the level's seeded stream. With `swapPotencial` a cell needs a neighbour that passes
    // `swapCondition` or, without one, is replaceable too.
    Ref<Slot> GetRandomSlotToReplaceChip(bool simple, const SlotCondition& slotCondition = {},
                                         bool withoutTransporters = false, bool swapPotencial = false,
                                         const SlotCondition& swapCondition = {}) const;
    SlotList GetRandomSlotListToReplaceChip(bool simple, const SlotCondition& slotCondition = {},
                                            bool withoutTransporters = false, bool swapPotencial = false,
                                            const SlotCondition& swapCondition = {}) const;
    SlotList GetRamdomSlotListToBreak(bool simple, const SlotCondition& slotCondition = {}) const;
    Ref<Slot> GetRandomSlot(const SlotCondition& filter, const SlotCondition& condition) const;

    // The cells that are worth hitting for a kind of goal.
    SlotList FindRandomLiqueurChocolateToFocus(int chipId, bool simple) const;
    SlotList FindRandomWoodenboxToFocus(int chipId, bool simple) const;
    SlotList FindRandomToyDuckToFocus(int chipId, bool simple) const;
    SlotList FindRandomCakeTreeToFocus(int chipId, bool simple) const;
    SlotList FindRandomLineWithoutJamToFocus(int chipId, bool simple) const;
    SlotList FindRandomJellyToFocus(int chipId, bool simple) const;
    SlotList FindRandomHoneyToFocus(int chipId, bool simple) const;
    SlotList FindRandomBearGridToFocus(int chipId, bool simple) const;
    SlotList FindRandomChipToFocus(int chipId, bool simple) const;
    SlotList FindRandomPopsicleToFocus(int chipId, bool simple) const;
    SlotList FindRandomLineToFocus(int chipId, bool simple) const;
    SlotList FindRandomValuableSlotToFocus(int chipId, bool simple) const;
    SlotList FindRandomBombOfPurple(bool simple) const;
    SlotList FindRandomChipToReplaceToSkillBomb(int chipId, bool simple) const;

    // The steps of `CreateField`.
    virtual void GenerateSlots();
    virtual void GenerateWater();
    virtual void GenerateGrass();
    virtual void GenerateTreasureMaps();
    virtual void GenerateBlocks();
    virtual void GenerateFlowerbeds();
    virtual void GenerateBubbleMachines();
    virtual void GenerateRefrigerator();
    virtual void GenerateWells();
    virtual void GenerateObstacles();
    virtual void GenerateLizards();
    virtual void GenerateCollectors();
    virtual void GenerateTransporters();
    virtual void GenerateRails();
    virtual void GenerateWalls();
    virtual void GenerateChips();
    virtual void GenerateHoney();
    virtual void GenerateJam();
    virtual void GeneratePortals();
    virtual void GenerateGround();
    virtual void GenerateNuggets();
    virtual void GenerateMailboxes();

    // What a cell starts with.
    static bool IgnoreCell(const CellData& cell);
    bool CellNestedByLawnmower(int x, int y) const;
    int GetChipId(const CellData& cell, int x, int y) const;
    int GetChipMatchId(const CellData& cell, int x, int y) const;
    /// Whether nothing could ever fall into a random cell, which then starts without a chip.
    bool isSlotEmpty(int i, int j, const ChipMap& matchMap) const;
    bool isPortalInBlocked(int i, int j) const;

    /// Where the board rests, and where it slides to when it is hidden.
    Vec3 defaultPos{0.2f, -0.25f, 0};
    Vec3 targtPos{16.2f, -0.25f, 0};
    float YOffsets = 0.82f;
    float slotOffset = 1;
    bool FieldRemoved = true;
    std::shared_ptr<Field> field;
    std::shared_ptr<FieldData> fieldData;
    Ref<SlotRenderer> slotRenderer;
    Ref<SceneObject> slotFolder;
    /// The lowest (x) and highest (y) column and row that have a cell.
    Dravik::GameCore::int2 realFieldWidth, realFieldHeight;

    std::vector<Ref<Chip>> allChips;
    SlotList allSlots;
    std::vector<Ref<Water>> allWaters;
    std::vector<Ref<Ground>> allGrounds;
    std::vector<Ref<Transporter>> allTransporters;
    std::vector<Ref<Rails>> allRails;
    /// Top row first.
    std::vector<Ref<SlotForChip>> allSlotsForChip;
    /// Bottom row first.
    std::vector<Ref<SlotGravity>> allSlotGravities;
    /// Top row first.
    std::vector<Ref<SlotGenerator>> allSlotGenerators;

private:
    using Cache = std::shared_ptr<std::vector<engine::ObjectRef>>;

    static Cache FindCache(const std::type_info& kind);
    Cache ForceCache(const std::type_info& kind);
    void sortGravity();
    void CreateSlot(int x, int y, const CellData& cell);

    /// The cells that the background draws.
    std::vector<Dravik::GameCore::int2> slotList;
    bool rebuildSlotRender = true;
    Grid<Ref<Slot>> slots;
    std::map<std::type_index, Cache> allOther;
};

} // namespace Match3Engine
