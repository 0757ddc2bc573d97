/*
 * Holds a level file in memory: the root record points to the level, which keeps its rows of
 * cells, goals, balance and optional sections. The size is not stored but taken from the rows, so
 * it follows every change to them. Cells can be reached by the file's coordinates, with row 0 at
 * the top, or by the board's, with row 0 at the bottom; both lead to the same stored cells.
 */
#pragma once

#include "match3/level/records/CellData.h"
#include "match3/level/records/LevelBalance.h"
#include "match3/level/records/LevelSections.h"

#include <array>
#include <memory>

namespace Match3Engine {

ENGINE_ENUM(ChipsetVersion, Default, DefaultUpgrade, CountWeight);

/// A level as its file describes it (docs/formats/levels.md). A section that the file lacks is empty.
struct FieldData {
    void MapXml(engine::XmlMapper& xml);

    // The first row stands for all of them, so rows are expected to be equally long; in a shorter
    // one `GetCell` throws for an x past its end.
    int width() const { return lines.empty() ? 0 : lines.front().Count(); }
    int height() const { return static_cast<int>(lines.size()); }
    // 0 both for an absent list and for an empty one; `tRatio` itself tells them apart.
    int chipCount() const { return tRatio ? static_cast<int>(tRatio->size()) : 0; }
    /// `y` counts lines from the top. Throws outside the level.
    const CellData& GetCell(int x, int y) const { return lines.at(y)[x]; }
    // Gives the stored cell, so writing to it changes the level. The reference ends when `lines`
    // or the row's `cells` reallocate.
    CellData& GetCell(int x, int y) { return lines.at(y)[x]; }
    /// By board coordinates: `y` counts from the bottom.
    const CellData& BoardCell(int x, int y) const { return GetCell(x, height() - 1 - y); }
    CellData& BoardCell(int x, int y) { return GetCell(x, height() - 1 - y); }
    /// `goal1` to `goal4`, null for those that are absent.
    std::array<const Goal*, 4> Goals() const;

    std::string LevelId;
    /// The name of a `Match3Type`.
    std::string type;
    std::string key;
    // Null in a new record, so test it before use.
    std::shared_ptr<LevelBalance> levelBalance;
    ChipsetVersion chipset = ChipsetVersion::Default;
    std::optional<std::vector<TileRatios>> tRatio;
    /// 0 leaves the seed to the clock.
    int seed = 0;
    // Each goal has a type of its own, hence four members and no array; `Goals()` hands them out
    // in this order.
    std::optional<Goal1> goal1;
    std::optional<Goal2> goal2;
    std::optional<Goal3> goal3;
    std::optional<Goal4> goal4;
    // In file order, so `lines[0]` is the top row of the board.
    std::vector<LineData> lines;
    std::vector<HiddenFragment> hiddenFragments;
    std::optional<CarryChips> carryChips;
    std::optional<EnergyChips> energyChips;
    std::optional<JoyEggChips> joyEggChips;
    std::optional<SodaBottleChips> sodaBottleChips;
    std::optional<CountdownBombChips> countdownBombChips;
    std::optional<TrashChips> trashChips;
    std::optional<JamRollChips> jamRollChips;
    std::optional<ClimberSettings> climberSettings;
    std::optional<HelpBonusChips> helpBonusChips;
    // A plain list, unlike the optionals above, does not tell an absent section from an empty one.
    std::vector<LawnMowers> lawnMowers;
    std::vector<IceCrushers> iceCrushers;
    std::vector<Curtains> curtains;
    std::optional<SlimeLikes> slimes;
    std::vector<CollectibleItem> collectibleItems;
};

/// The root of a level file, and the words that its cells use.
struct LevelDataXML {
    // `CellData` keeps its words as plain strings, and its mapping does not hold them against this
    // list.
    static constexpr char BOX_EMPTY[] = "BOX_EMPTY";
    static constexpr char BOX_WITH_CHIP[] = "BOX_WITH_CHIP";
    static constexpr char GROUND_EMPTY[] = "GROUND_EMPTY";
    static constexpr char GROUND_WITH_FIRECRACKER[] = "GROUND_WITH_FIRECRACKER";
    static constexpr char GROUND_WITH_BOMB[] = "GROUND_WITH_BOMB";
    static constexpr char GROUND_WITH_DYNAMITE[] = "GROUND_WITH_DYNAMITE";
    static constexpr char GROUND_WITH_NUKE[] = "GROUND_WITH_NUKE";
    static constexpr char GROUND_WITH_LIGHTNING[] = "GROUND_WITH_LIGHTNING";
    static constexpr char GROUND_WITH_DIAMONDS[] = "GROUND_WITH_DIAMONDS";
    static constexpr char GROUND_WITH_DOUBLE_DIAMONDS[] = "GROUND_WITH_DOUBLE_DIAMONDS";
    static constexpr char GROUND_WITH_STONES[] = "GROUND_WITH_STONES";
    static constexpr char GROUND_WITH_STONES_AND_DIAMONDS[] = "GROUND_WITH_STONES_AND_DIAMONDS";
    static constexpr char GROUND_WITH_STONES_AND_DOUBLE_DIAMONDS[] = "GROUND_WITH_STONES_AND_DOUBLE_DIAMONDS";
    static constexpr char GROUND_WITH_DOUBLE_STONES[] = "GROUND_WITH_DOUBLE_STONES";
    static constexpr char GROUND_WITH_DOUBLE_STONES_AND_DIAMONDS[] = "GROUND_WITH_DOUBLE_STONES_AND_DIAMONDS";
    static constexpr char GROUND_WITH_DOUBLE_STONES_AND_DOUBLE_DIAMONDS[] =
        "GROUND_WITH_DOUBLE_STONES_AND_DOUBLE_DIAMONDS";
    static constexpr char STONE_EMPTY[] = "STONE_EMPTY";
    static constexpr char STONE_WITH_FIRECRAKER[] = "STONE_WITH_FIRECRAKER";
    static constexpr char STONE_WITH_BOMB[] = "STONE_WITH_BOMB";
    static constexpr char STONE_WITH_DYNAMITE[] = "STONE_WITH_DYNAMITE";
    static constexpr char STONE_WITH_NUKE[] = "STONE_WITH_NUKE";
    static constexpr char STONE_WITH_LIGHTNING[] = "STONE_WITH_LIGHTNING";
    // The two pool words lack the `DUCK_` of their constants, so the text in a file cannot be
    // derived from the constant's name.
    static constexpr char DUCK_POOL_EMPTY[] = "POOL_EMPTY";
    static constexpr char DUCK_POOL_WITH_CHIP[] = "POOL_WITH_CHIP";
    static constexpr char BBLGUM_EMPTY[] = "BBLGUM_EMPTY";

    void MapXml(engine::XmlMapper& xml);

    // Null until a level is read or assigned.
    std::shared_ptr<FieldData> fieldData;
    std::string createTime;
};

} // namespace Match3Engine
