/*
 * Fills the board with its starting chips. The level's records are first reduced to two maps of
 * ids, one of presets and one for matching; GenerateChips then walks from the top row down,
 * settles random cells and lets StartingChip create the object. The order matters, because whether
 * a cell starts empty depends on the results in the row above. StartingSpecial repeats the same
 * walk on the records alone, to tell which powerup a position will start with, so the rules are
 * kept in functions that both share.
 */
#include "match3/level/builder/Placing.h"
#include "match3/level/builder/StartingSpecial.h"

#include "match3/blockers/conveyors/Portal.h"
#include "match3/refill/ChipSet.h"

namespace Match3Engine {
namespace {

using namespace Placing;
using namespace Constants::FieldGeneration;
using ChipMap = FieldAssistant::ChipMap;
using Words = LevelDataXML;

/// In a chip map: a random cell that starts without a chip.
constexpr int StartsEmpty = -5;
// A bound is needed because the neighbours may hold every colour that can be drawn, and then no
// draw would fit.
constexpr int MaxColorDraws = 31;
/// The `bombPower` values beyond the four plain bombs.
constexpr int RainbowPower = 5;
constexpr int SplashPower = 6;
/// The starting chips fly from here to their cells.
constexpr Vec3 Source{0, 1, 0};
/// A cap grants its moves one at a time, so a larger gift would hold up the end of the level for minutes.
constexpr int MaxCapMoves = 99;

// Boxes of three kinds that hold no chip. They keep their own cell empty and also shut a portal.
bool IsSolidBox(const CellData& cell)
{
    return cell.box == Words::BOX_EMPTY || cell.duckpool == Words::DUCK_POOL_EMPTY ||
           cell.bubblegum == Words::BBLGUM_EMPTY;
}

// With a born-moves count other than 0, creatures at birth cells arrive during play and must not
// be placed at the start.
bool IsBornLater(const FieldData& level, const CellData& cell)
{
    return level.climberSettings && level.climberSettings->bornMovesCount != 0 && cell.lizardBirth;
}

/// A lizard or a minion, which the cell starts with in place of any bomb or element.
bool StartsWithCreature(const FieldData& level, const CellData& cell)
{
    // A colour of -1 also counts as a lizard, since it is below ColorCount; CreateCreature then
    // draws its colour.
    return cell.lizardColor && !IsBornLater(level, cell) &&
           (*cell.lizardColor < ColorCount || *cell.lizardColor == ChipType::MinionBall);
}

/// Whether the build knows the special that the cell's `bombPower` asks for on a chip of the colour.
bool IsKnownBombPower(const CellData& cell, int color)
{
    // Splash needs a simple colour, so the same `bombPower` can be known for one chip and unknown
    // for another. Values below 1 mean no bomb and are sorted out by the callers.
    return cell.bombPower <= SplashPower && (cell.bombPower != SplashPower || IsSimpleColor(color));
}

/// The special that the cell's `bombPower` makes of a chip of the colour; none where a ground layer carries the bomb.
Chip::PowerupType PresetSpecialOf(const CellData& cell, int color)
{
    if (cell.bombPower < 1 || !IsKnownBombPower(cell, color))
        return Chip::PowerupType::None;
    // Rainbow and splash are decided before the ground is looked at; just the plain bombs, 1 to 4,
    // give way to a ground that holds one.
    if (cell.bombPower == RainbowPower)
        return Chip::PowerupType::Rainbow;
    if (cell.bombPower == SplashPower)
        return Chip::PowerupType::Splash;
    return HoldsBomb(cell.ground) ? Chip::PowerupType::None : Chip::PowerupType::Bomb;
}

bool NestedByLawnmower(const FieldData& level, int x, int y)
{
    return std::ranges::any_of(level.lawnMowers, [=](const LawnMowers& mower) { return mower.x == x && mower.y == y; });
}

// The id used for comparing colours. A cell is random when both its tile and its id are left at
// the default; positions that take no chip get the ignore mark.
int MatchIdOf(const FieldData& level, const CellData& cell, int x, int y)
{
    if (!cell.exists || FieldAssistant::IgnoreCell(cell) || NestedByLawnmower(level, x, y))
        return IGNORE_CHIP_MAP_CONST;
    return cell.tile == DEFAULT_CHIP_MATCH_ID && cell.id == DEFAULT_CHIP_ID ? RANDOM_CHIP_MAP_CONST : cell.tile;
}

// The cell's own id wins over its tile: in a cell that isn't ignored, tile 3 with id 5 gives 5,
// and with the default id it gives 3.
int PresetIdOf(const FieldData& level, const CellData& cell, int x, int y)
{
    const int matchId = MatchIdOf(level, cell, x, y);
    return matchId != IGNORE_CHIP_MAP_CONST && cell.id != DEFAULT_CHIP_ID ? cell.id : matchId;
}

/// Whether nothing could ever fall into the random cell, which then starts without a chip. The cells above it have
/// their ids in the match map already; `portalBlocked` says whether the far end of the cell's portal is shut.
template <class PortalBlocked>
bool StartsWithoutChip(const FieldData& level, int i, int j, const ChipMap& matchMap, PortalBlocked portalBlocked)
{
    const CellData& cell = level.BoardCell(i, j);
    // Solid contents and water decide first, even where the cell would otherwise have a source of
    // chips.
    if (IsSolidBox(cell) || cell.box == Words::STONE_EMPTY || cell.isWater)
        return true;
    // These cells need a chip from the start, or create their own, so the cells above don't
    // matter.
    if (cell.lizardBirth || cell.box == Words::BOX_WITH_CHIP || cell.duckpool == Words::DUCK_POOL_WITH_CHIP ||
        cell.locks > 0 || cell.ice > 0 || cell.birth)
        return false;
    // An open portal can deliver chips from elsewhere, whatever lies above the cell.
    if (cell.portal >= 1 && !portalBlocked(i, j))
        return false;
    // The top row has nothing above it. This also keeps the reads of row j + 1 below within the
    // board.
    if (j == level.height() - 1)
        return true;

    // Whether a chip could come down from the row above. An empty start there passes emptiness on:
    // if three neighbouring cells above start empty, the cell below them does too. A gap in the
    // board supplies chips if it is passable.
    const auto supplies = [&](int x) {
        if (!matchMap.Contains(x, j + 1) || matchMap(x, j + 1) == StartsEmpty)
            return false;
        const CellData& source = level.BoardCell(x, j + 1);
        return source.exists ? source.boxLevel <= 0 && source.locks <= 0 : source.isPassable;
    };
    const CellData& above = level.BoardCell(i, j + 1);
    // Straight down, the wall is read from the cell above alone.
    const bool fromAbove = supplies(i) && !above.wallUpper;
    // A diagonal is closed when both the cell and the one above it have a wall on that side; with
    // one wall it stays open.
    const bool fromLeft = supplies(i - 1) && !(cell.wallLeft && above.wallLeft);
    const bool fromRight = supplies(i + 1) && !(cell.wallRight && above.wallRight);
    return !fromAbove && !fromLeft && !fromRight;
}

/// Whether a portal's end shuts it: a stone, a lock or a solid box.
bool ShutsPortal(const CellData& cell)
{
    return !cell.stone.empty() || cell.locks > 0 || IsSolidBox(cell);
}

// Fills a map of the board's size by asking the given member function for each position, including
// those without a cell.
ChipMap MapOf(const FieldAssistant& board, int (FieldAssistant::*idOf)(const CellData&, int, int) const)
{
    ChipMap map(board.field->width, board.field->height);
    for (const auto& [x, y, cell, slot] : CellsOf(board))
        map(x, y) = (board.*idOf)(cell, x, y);
    return map;
}

ChipMap GetPresetMap(const FieldAssistant& board)
{
    return MapOf(board, &FieldAssistant::GetChipId);
}

ChipMap GetMatchMap(const FieldAssistant& board)
{
    return MapOf(board, &FieldAssistant::GetChipMatchId);
}

/// What the map holds at a position; -1 off the board.
int GetRandomChipIdFromDropList(int x, int y, const ChipMap& map)
{
    return map.Get(x, y, DEFAULT_CHIP_ID);
}

/// One that differs from the four neighbours, if the draws find any.
int GetRandomChipId(int x, int y, const ChipMap& map)
{
    int id = 0;
    for (int draw = 0; draw < MaxColorDraws; ++draw) {
        id = ChipSet::GetRandomChipId();
        // Cells above and to the left are already settled. Those to the right and below still show
        // their preset ids, so a drawn colour also keeps clear of presets that come later in the
        // walk.
        if (std::ranges::none_of(Slot::straightSidesOffsets, [&](Position step) {
                return GetRandomChipIdFromDropList(x + step.x, y + step.y, map) == id;
            }))
            return id;
    }
    // After 31 failed draws the last colour is used, even though it equals a neighbour.
    engine::Log("<color=red>[Fieldssistant.GetRandomChipId] Prevent infinity loop!</color>");
    return id;
}

/// Makes what one cell starts with.
class StartingChip {
public:
    // Made for one cell and thrown away. It holds references to the board and to the cell's
    // record, and both must outlive it.
    StartingChip(FieldAssistant& board, int x, int y) : board(board), x(x), y(y), cell(board.fieldData->BoardCell(x, y))
    {
    }

    // Makes at most one kind of content, in a fixed order: a creature, otherwise a bomb, otherwise
    // the element for the id.
    void CreateChip(int id)
    {
        // Negative ids, StartsEmpty among them, stand for no chip, so the lock map is left alone
        // too.
        if (id < 0)
            return;
        if (id == ChipType::Empty) {
            engine::Log("生成空棋子 id ={} , x ={} , y ={}", id, x, y);
            board.GetNewEmptyChip(x, y, Source);
            return;
        }
        // A cell with slime starts unlocked, whatever the record says. The lock is set before any
        // chip is made, since all the factories below read it.
        lock = board.field->lockchip(x, y) = cell.slime != 0 ? 0 : PresetLock();
        // The sign tells the factories that the lock is flipped: a preset of 2 is passed on as -2,
        // while the field's map keeps 2.
        if (lock >= 1 && cell.isLockFlipped)
            lock = -lock;
        if (!CreateCreature() && !CreateBomb(id))
            CreateElement(id);
    }

private:
    int PresetLock() const
    {
        // Other values, 3 for example, are reported and become 0, so the chip starts without a
        // lock.
        constexpr std::array KnownLocks{0, 1, 2, 10, 11};
        if (std::ranges::count(KnownLocks, cell.locks) > 0)
            return cell.locks;
        ReportBadData("an unknown kind of lock", x, y);
        return 0;
    }

    int PresetCapMoves() const
    {
        // Both 0 and 99 are allowed; -1 or 100 is reported, and the cap grants nothing.
        if (cell.countFreeMoves >= 0 && cell.countFreeMoves <= MaxCapMoves)
            return cell.countFreeMoves;
        ReportBadData("a cap grants an impossible number of moves", x, y);
        return 0;
    }

    bool IsBornLater() const { return Match3Engine::IsBornLater(*board.fieldData, cell); }

    /// The colour that the level gives an element; none for -1, and for one that doesn't exist.
    std::optional<int> PresetColor(std::optional<int> color) const
    {
        // A missing colour and -1 both mean no preset and are silent. Any other value that isn't a
        // simple colour is reported, but treated the same way.
        if (color && IsSimpleColor(*color))
            return color;
        if (color && *color != -1)
            ReportBadData("an element has an unknown colour", x, y);
        return {};
    }

    // For elements that need a real colour: a missing, random or unknown one is replaced by a
    // draw.
    int PresetOrDrawn(std::optional<int> color) const
    {
        const std::optional<int> preset = PresetColor(color);
        return preset ? *preset : ChipSet::GetRandomChipId();
    }

    bool CreateCreature()
    {
        if (!StartsWithCreature(*board.fieldData, cell))
            return false;
        // A random or unknown colour is first reduced to -1, which ColorOrRandom then turns into a
        // simple colour.
        if (*cell.lizardColor < ColorCount)
            board.GetNewLizard(x, y, Source, ColorOrRandom(PresetColor(cell.lizardColor).value_or(-1)));
        else
            board.GetNewMinion(x, y, Vec3(0), ChipType::MinionBall, true);
        return true;
    }

    // False sends the caller on to CreateElement. That happens without a bomb and also for an
    // unknown one, so bad data leaves an ordinary chip instead of a hole.
    bool CreateBomb(int color)
    {
        if (cell.bombPower < 1)
            return false;
        if (!IsKnownBombPower(cell, color)) {
            ReportBadData("an unknown kind of bomb", x, y);
            return false;
        }
        switch (PresetSpecialOf(cell, color)) {
        case Chip::PowerupType::Rainbow:
            board.GetNewRainbow(x, y, Source, false, cell.ice, lock, false, true)->SetArtRootActive();
            break;
        case Chip::PowerupType::Splash: board.GetNewSplash(x, y, Source, color, false, cell.ice, lock, false); break;
        case Chip::PowerupType::Bomb:
            // `bombPower` counts from 1 and BombType from 0, so 1 to 4 become the bomb types 0 to
            // 3.
            board.AddPowerup(x, y, 0, static_cast<BombType>(cell.bombPower - 1), color, lock, cell.ice, false, false,
                             false);
            break;
        // The ground layer carries it.
        case Chip::PowerupType::None: break;
        }
        return true;
    }

    Ref<Chip> CreateElement(int id)
    {
        const int shell = cell.ice;
        // Water chips share the factory of the simple colours.
        if (IsSimpleColor(id) || id == ChipType::Water)
            return board.GetNewSimpleChip(x, y, Source, id, lock, shell);
        switch (id) {
        case ChipType::Pebble: return board.GetNewPebble(x, y, Source, lock, shell);
        case ChipType::Lamp: return board.GetNewLamp(x, y, Source, lock);
        case ChipType::Cap: return board.GetNewCap(x, y, Source, PresetCapMoves(), lock, shell);
        case ChipType::Firework:
            // PresetColor stays silent on a missing colour, so a firework without one is reported
            // here. It still gets made, with -1 as its colour.
            if (!cell.helpBonusColor)
                ReportBadData("a firework has no colour", x, y);
            return board.GetNewFirework(x, y, Source, id, PresetColor(cell.helpBonusColor).value_or(-1), lock, shell);
        case ChipType::Coin: return board.GetNewPebbleLikeCoin(x, y, Source, lock, shell);
        case ChipType::Unicorn:
            // When creatures are born later, the cell gets no unicorn now and stays without a
            // chip.
            if (!IsBornLater())
                return board.GetNewUnicorn(x, y, Source, id);
            engine::Log("关卡配置初始化的时候不生成 unicorn");
            return nullptr;
        case ChipType::UnicornClover:
            // Here -1 goes to the factory as it is; a missing or unknown colour is drawn on the
            // spot.
            return board.GetNewUnicornColver(x, y, Source,
                                             cell.helpBonusColor == -1 ? -1 : PresetOrDrawn(cell.helpBonusColor),
                                             cell.countUnicornClover, lock, shell);
        case ChipType::JoyEgg: return board.GetNewJoyEgg(x, y, Source, PresetOrDrawn(cell.JoyEggColor), lock, shell);
        case ChipType::SodaBottle: return board.GetNewSodaBottle(x, y, Source, lock, shell);
        case ChipType::CountdownBomb:
            // The countdown bomb and its ice pack take their colour from the same field of the
            // record as the joy egg.
            return board.GetNewCountdownBomb(x, y, Source, PresetOrDrawn(cell.JoyEggColor), lock, shell);
        case ChipType::ChipMilkShake: return board.GetNewMilkShake(x, y, Source, lock);
        case ChipType::PebbleLikeJar: return board.GetNewPebbleLikeJar(x, y, Source, lock, shell);
        case ChipType::PebbleLikePig: return board.GetNewPebbleLikePig(x, y, Source, lock, shell);
        case ChipType::PebbleLikeShell: return board.GetNewPebbleLikeShell(x, y, Source, lock, shell);
        case ChipType::PebbleLikeVase: return board.GetNewPebbleLikeVase(x, y, Source, lock, shell);
        case ChipType::CountdownBombIcePack:
            return board.GetNewCountdownBombIcePack(x, y, Source, PresetOrDrawn(cell.JoyEggColor), lock);
        case ChipType::JamRoll: return board.GetNewJamRoll(x, y, Source, lock, shell);
        default: engine::Log("20181003 No chip with id: {}", id); return nullptr;
        }
    }

    FieldAssistant& board;
    const int x;
    const int y;
    const CellData& cell;
    // Set by CreateChip before the other methods run; negative for a flipped lock.
    int lock = 0;
};

} // namespace

// `presetMap` keeps the level's wishes unchanged, while `matchMap` is updated cell by cell and is
// what later cells look at.
void FieldAssistant::GenerateChips()
{
    const ChipMap presetMap = GetPresetMap(*this);
    ChipMap matchMap = GetMatchMap(*this);
    // Rows go from top to bottom because isSlotEmpty needs the final ids of the row above; the
    // other way round, emptiness could not spread downwards.
    for (int y = field->height - 1; y >= 0; --y) {
        for (int x = 0; x < field->width; ++x) {
            int id = presetMap(x, y);
            // Skipped positions keep the ignore mark in `matchMap`, and their entry in
            // `field->chips` isn't written here.
            if (id == IGNORE_CHIP_MAP_CONST)
                continue;
            if (id == RANDOM_CHIP_MAP_CONST)
                id = isSlotEmpty(x, y, matchMap) ? StartsEmpty : GetRandomChipId(x, y, matchMap);
            // Written before the next cell is handled, so its draw avoids this colour.
            matchMap(x, y) = id;
            // StartsEmpty is private to this walk; the field stores -1 instead.
            field->chips(x, y) = id == StartsEmpty ? -1 : id;
            StartingChip(*this, x, y).CreateChip(id);
        }
    }
}

bool FieldAssistant::IgnoreCell(const CellData& cell)
{
    constexpr std::array<int, 7> TilesWithoutChip{
        ChipType::NoChip,          ChipType::BidirectionalDrill, ChipType::ColorBottle,
        ChipType::MultiSlotBlock,  ChipType::MultiBlockClearBox, ChipType::MultiSlotIceSculpture,
        ChipType::MultiSlotSafeBox};
    // Cells filled by something else take no chip: tiles of the listed kinds, stones, ground,
    // nuggets, refrigerators and gem boxes.
    return std::ranges::count(TilesWithoutChip, cell.tile) > 0 || !cell.stone.empty() || !cell.ground.empty() ||
           cell.nugget > 0 || cell.isRefrigerator || cell.isGemBox;
}

bool FieldAssistant::CellNestedByLawnmower(int x, int y) const
{
    return NestedByLawnmower(*fieldData, x, y);
}

int FieldAssistant::GetChipId(const CellData& cell, int x, int y) const
{
    return PresetIdOf(*fieldData, cell, x, y);
}

int FieldAssistant::GetChipMatchId(const CellData& cell, int x, int y) const
{
    return MatchIdOf(*fieldData, cell, x, y);
}

// Uses the portals that exist on the board for the portal test, so they must have been built and
// cached before the chips are generated.
bool FieldAssistant::isSlotEmpty(int i, int j, const ChipMap& matchMap) const
{
    return StartsWithoutChip(*fieldData, i, j, matchMap, [this](int x, int y) { return isPortalInBlocked(x, y); });
}

bool FieldAssistant::isPortalInBlocked(int i, int j) const
{
    engine::Log("pt:: i:{}, j:{}", i, j);
    for (const Ref<Portal>& entry : GetCachedItems<Portal>()) {
        // The two ends of a portal carry opposite numbers: a cell with portal 2 looks for an entry
        // with id -2.
        if (entry->id != -field->portals(i, j))
            continue;
        engine::Log("pt:: pi{}, pj{}", entry->slot->x, entry->slot->y);
        if (ShutsPortal(fieldData->BoardCell(entry->slot->x, entry->slot->y)))
            return true;
    }
    // A portal without a matching entry counts as open, so its cell gets a starting chip.
    return false;
}

// Predicts the powerup at a position from the level's records, without a board. It must follow the
// same rules and order as GenerateChips, or its answer will differ from the chip that is built.
Chip::PowerupType StartingSpecial(const FieldData& level, int x, int y)
{
    // The build's own walk from the top left, without its draws: a drawn colour stands for any.
    constexpr int DrawnColor = 0;
    const int width = level.width(), height = level.height();
    ChipMap matchMap(width, height);
    // The whole map is filled first, as the walk reads neighbours in the row above that it skips
    // itself.
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            matchMap(i, j) = MatchIdOf(level, level.BoardCell(i, j), i, j);
    // A portal leads to the cells of the board whose portal is its own negated.
    const auto portalBlocked = [&](int i, int j) {
        // Does the work of isPortalInBlocked on the records, where no Portal objects exist.
        const int far = -level.BoardCell(i, j).portal;
        for (int a = 0; a < width; ++a)
            for (int b = 0; b < height; ++b)
                if (const CellData& end = level.BoardCell(a, b);
                    end.portal == far && (end.exists || end.isWater || end.isPassable) && ShutsPortal(end))
                    return true;
        return false;
    };
    // Starting at the asked position would not do: whether it is empty can depend on the rows
    // above.
    for (int j = height - 1; j >= 0; --j) {
        for (int i = 0; i < width; ++i) {
            const CellData& cell = level.BoardCell(i, j);
            int id = PresetIdOf(level, cell, i, j);
            if (id == IGNORE_CHIP_MAP_CONST)
                continue;
            if (id == RANDOM_CHIP_MAP_CONST)
                id = StartsWithoutChip(level, i, j, matchMap, portalBlocked) ? StartsEmpty : DrawnColor;
            matchMap(i, j) = id;
            // The walk can stop here, since cells further on have no influence on this one. An
            // empty start, an empty chip and a creature all rule out a powerup, as they do in
            // CreateChip.
            if (i == x && j == y)
                return id < 0 || id == ChipType::Empty || StartsWithCreature(level, cell) ? Chip::PowerupType::None
                                                                                          : PresetSpecialOf(cell, id);
        }
    }
    // Reached when the position is off the board or takes no chip.
    return Chip::PowerupType::None;
}

} // namespace Match3Engine
