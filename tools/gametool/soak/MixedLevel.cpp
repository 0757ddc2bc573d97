/*
 * Draws a random level from a seed and writes it as a level file, mixing a few kinds of blocks,
 * items and creatures that can stand together. Draw shuffles the table from Kinds and lets one
 * kind after another claim cells of a shared Sketch, until enough are in; Specials then fills in
 * bombs, and Write turns the sketch into text. The cells' roles, layers and flags, and the flags
 * of the sketch, are how a kind learns what earlier ones did. All chance comes from the sketch's
 * generator, so a seed gives the same level each time.
 */
#include "gametool/soak/MixedLevel.h"

#include <functional>
#include <set>

#include "engine/data/Format.h"
#include "engine/data/Random.h"

namespace gametool {
namespace {

using engine::RandomGenerator;

/// What a cell of the sketch is for. Only plain cells take new blocks and items.
enum class Role { Plain, Generator, Block, Belt, Portal };

// A cell as the placing functions see it. The attributes alone, with `exists`, reach the file; the
// other members just decide what may still be put here.
struct Cell {
    bool exists = true;
    Role role = Role::Plain;
    /// It starts with something other than a chip of a colour: an item, a block or a creature's hole.
    bool element = false;
    // Set by Specials, which runs after all the kinds.
    bool special = false;
    /// Beside a wall, or right above a portal's entry: where a special shows how it passes them.
    bool edge = false;
    /// Kept clear for something that crosses it, as the row that a golem jumps along.
    bool reserved = false;
    // Names of what covers the cell. Locks go by the name "ice" too, which keeps the two off the
    // same cell.
    std::set<std::string> layers;
    std::vector<std::pair<std::string, std::string>> attributes;

    void Set(const std::string& name, const std::string& value) { attributes.emplace_back(name, value); }
    // The strictest test: nothing may stand or lie here yet. Cells of the top line are generators
    // and so are never free, while an edge cell still can be.
    bool IsFree() const { return exists && role == Role::Plain && !element && !special && !reserved && layers.empty(); }
    /// A cell that will hold a chip of a colour, which a layer may cover.
    bool TakesLayer(const std::string& layer) const
    {
        // Other layers are no hindrance, so grass and jam, for instance, can share a cell.
        return exists && role == Role::Plain && !element && !special && !reserved && !layers.contains(layer);
    }
    /// Ice or a lock, which honey leaves out: a cell under honey gets neither.
    bool TakesShell() const { return TakesLayer("ice") && !layers.contains("honey"); }
};

struct Place {
    int column = 0;
    /// Counted from the top, as the file's lines are.
    int line = 0;
};

/// A level being drawn: its cells, the colours, the goals and the sections beside the cells.
class Sketch {
public:
    Sketch(int seed) : random(seed)
    {
        // Range leaves out its upper bound, so boards are 6 to 9 cells wide and 7 to 9 high.
        width = random.Range(6, 10);
        height = random.Range(7, 10);
        lines.assign(height, std::vector<Cell>(width));
        // Taking the whole top line out of the plain role keeps pieces, layers and rectangles off
        // the generators.
        for (Cell& cell : lines.front()) {
            cell.role = Role::Generator;
            cell.Set("isG", "true");
        }
        // Draws again when a colour is already there. This ends, as at most five colours are
        // wanted and there are six to draw from.
        for (int colors = random.Range(3, 6); std::ssize(this->colors) < colors;)
            if (const int color = random.Range(0, 6); std::ranges::find(this->colors, color) == this->colors.end())
                this->colors.push_back(color);
    }

    // Does not check its bounds; ask Inside first about a place that may lie off the board.
    Cell& At(Place place) { return lines[place.line][place.column]; }
    bool Inside(Place place) const
    {
        return place.column >= 0 && place.column < width && place.line >= 0 && place.line < height;
    }
    /// Board coordinates count from the lower left.
    int BoardY(int line) const { return height - 1 - line; }
    // One of the level's own colours, so that whatever asks for a colour asks for one that its
    // chip set holds.
    int Color() { return colors[random.Range(0, static_cast<int>(colors.size()))]; }

    /// Up to `count` cells that meet the test, in a random order.
    std::vector<Place> Pick(const std::function<bool(const Cell&)>& test, int count)
    {
        std::vector<Place> found;
        for (int line = 0; line < height; ++line)
            for (int column = 0; column < width; ++column)
                if (test(lines[line][column]))
                    found.push_back({column, line});
        // Shuffled before it is cut, since the places were found from the top down and the first
        // few would otherwise crowd there.
        for (int i = std::ssize(found) - 1; i > 0; --i)
            std::swap(found[i], found[random.Range(0, i + 1)]);
        // A negative count gives none, and too few matches give as many as there are, so callers
        // must look at the size.
        found.resize(std::min<size_t>(found.size(), std::max(count, 0)));
        return found;
    }
    std::vector<Place> PickFree(int count)
    {
        return Pick([](const Cell& cell) { return cell.IsFree(); }, count);
    }

    /// A rectangle of free cells, its top left cell first, or none.
    std::optional<Place> FreeRectangle(int w, int h)
    {
        std::vector<Place> corners;
        for (int line = 1; line + h <= height; ++line)
            for (int column = 0; column + w <= width; ++column)
                if (IsFreeRectangle({column, line}, w, h))
                    corners.push_back({column, line});
        if (corners.empty())
            return std::nullopt;
        return corners[random.Range(0, static_cast<int>(corners.size()))];
    }

    // Goals with the same id are summed: two boxes on a belt and three beside it make one goal of
    // five. A count of 0 adds nothing, so callers need not test for it. The order of first use
    // matters, because Write keeps the first four.
    void Goal(int id, int count)
    {
        if (count <= 0)
            return;
        const auto known = std::ranges::find(goals, id, &std::pair<int, int>::first);
        if (known != goals.end())
            known->second += count;
        else
            goals.emplace_back(id, count);
    }

    std::string Write() const;

    // Shared by everything that draws on the sketch. Adding, dropping or moving a single draw
    // changes what later draws return, and with it the levels that known seeds give.
    RandomGenerator random;
    int width = 0;
    int height = 0;
    std::vector<std::vector<Cell>> lines;
    std::vector<int> colors;
    std::vector<std::pair<int, int>> goals;
    // Finished elements that Write copies as they are, each on a line of its own.
    std::vector<std::string> sections;
    // The names of what was placed, in order; Draw also counts them to know when to stop.
    std::vector<std::string> kinds;
    int moves = 0;
    // The numbers handed out so far. They are raised before use, so the first is 1.
    int portals = 0;
    int belts = 0;
    /// Only one kind of creature and one kind of countdown come out of a level.
    bool creatures = false;
    bool countdowns = false;
    /// Blocks that never leave: jam cannot cover them, and lamps may not get past them.
    bool lasting = false;
    // Set by the jam layer and by jam rolls alike; pieces that never leave are refused from then
    // on.
    bool jam = false;
    // Lamps and their obstacles exclude each other both ways, because either may be tried first:
    // Lamps looks at `lasting` and `walls`, while walls, large blocks and lasting pieces look at
    // this.
    bool lamps = false;
    bool walls = false;

private:
    // Reads the cells without checking bounds; FreeRectangle offers corners at which the whole
    // rectangle is inside.
    bool IsFreeRectangle(Place corner, int w, int h) const
    {
        for (int line = corner.line; line < corner.line + h; ++line)
            for (int column = corner.column; column < corner.column + w; ++column)
                if (!lines[line][column].IsFree())
                    return false;
        return true;
    }
};

std::string Sketch::Write() const
{
    std::string text = "<root>\n  <Level>\n";
    text += fmt::format("    <LevelBalance mvs=\"{}\" diff=\"0\" bRate=\"30 30 20 15 5\"/>\n", moves);
    text += "    <ChipSet>";
    // The same probability for each colour, so none is favoured.
    for (const int color : colors)
        text += fmt::format(R"(<chip number="{}" probability="100"/>)", color);
    text += "</ChipSet>\n";
    // The file has room for four goals; elements beyond them are there without one.
    for (size_t i = 0; i < std::min<size_t>(goals.size(), 4); ++i)
        text += fmt::format("    <CollectChip{0} CollectChipColor{0}=\"{1}\" CollectChipCount{0}=\"{2}\"/>\n", i + 1,
                            goals[i].first, goals[i].second);
    for (const std::string& section : sections)
        text += fmt::format("    {}\n", section);
    for (const std::vector<Cell>& line : lines) {
        text += "    <Line>";
        for (const Cell& cell : line) {
            // A cell that does not exist is still written, as its position in the line is what
            // gives the following cells their columns.
            text += cell.exists ? R"(<Cell exists="true")" : "<Cell";
            for (const auto& [name, value] : cell.attributes)
                text += fmt::format(R"( {}="{}")", name, value);
            text += "/>";
        }
        text += "</Line>\n";
    }
    return text + "  </Level>\n</root>\n";
}

// Each kind places itself where it fits and adds its goal; it answers false when it found no room.

bool Belt(Sketch& level)
{
    // Two to four wide and two or three high.
    const int w = level.random.Range(2, 5), h = level.random.Range(2, 4);
    const auto corner = level.FreeRectangle(w, h);
    if (!corner)
        return false;
    // Round the edge clockwise from the top left cell.
    std::vector<Place> loop;
    for (int column = 0; column < w; ++column)
        loop.push_back({corner->column + column, corner->line});
    for (int line = 1; line < h; ++line)
        loop.push_back({corner->column + w - 1, corner->line + line});
    for (int column = w - 2; column >= 0; --column)
        loop.push_back({corner->column + column, corner->line + h - 1});
    // Stops below the first cell, so no cell comes twice. A belt of three by three takes 3 + 2 + 2
    // + 1 = 8 cells and leaves its middle free; one that is two high has nothing left for this
    // loop.
    for (int line = h - 2; line > 0; --line)
        loop.push_back({corner->column, corner->line + line});
    const int index = ++level.belts;
    int boxes = 0;
    for (size_t step = 0; step < loop.size(); ++step) {
        Cell& cell = level.At(loop[step]);
        // No longer plain, so later pieces and layers keep off, but Specials still accepts belt
        // cells.
        cell.role = Role::Belt;
        cell.Set("tp_idx", std::to_string(index));
        // Steps count from 1 in the order of the loop, so that order is the order of the belt.
        cell.Set("tp_step", std::to_string(step + 1));
        // Each cell has one chance in four of a box, until there are two.
        if (boxes < 2 && level.random.Range(0, 4) == 0) {
            cell.element = true;
            cell.Set("box", "BOX_WITH_CHIP");
            cell.Set("bx_lvl", std::to_string(level.random.Range(1, 3)));
            ++boxes;
        }
    }
    level.Goal(27, boxes);
    return true;
}

bool Portals(Sketch& level)
{
    const int pairs = level.random.Range(1, 4), gap = level.random.Range(0, 2);
    const int entry = level.random.Range(1, level.height - 2 - gap), exit = entry + 1 + gap;
    const int first = level.random.Range(0, level.width - pairs + 1);
    // All columns are tested before any is changed, so a refusal leaves the sketch as it was.
    for (int column = first; column < first + pairs; ++column)
        for (int line = entry; line <= exit; ++line)
            if (!level.At({column, line}).IsFree())
                return false;
    for (int column = first; column < first + pairs; ++column) {
        const int index = ++level.portals;
        Cell& in = level.At({column, entry});
        in.role = Role::Portal;
        // The sign tells the two ends apart: the second pair has its entry at -2 and its exit at
        // 2.
        in.Set("ptl_idx", std::to_string(-index));
        Cell& out = level.At({column, exit});
        out.role = Role::Portal;
        out.Set("ptl_idx", std::to_string(index));
        if (gap > 0) {
            Cell& between = level.At({column, entry + 1});
            between.exists = false;
            between.role = Role::Block;
        }
        if (entry > 1)
            level.At({column, entry - 1}).edge = true;
    }
    return true;
}

bool Walls(Sketch& level)
{
    // A lamp that sinks onto a wall stays there.
    if (level.lamps)
        return false;
    int placed = 0;
    // Two to six tries. One that hits the border, a hole or a reserved cell is lost, so fewer
    // walls may result.
    for (int walls = level.random.Range(2, 7); walls > 0; --walls) {
        const Place at{level.random.Range(0, level.width), level.random.Range(1, level.height)};
        const bool below = level.random.Range(0, 2) == 0;
        const Place beyond{at.column + (below ? 0 : 1), at.line + (below ? 1 : 0)};
        // Inside has to come first, because At would read past the board for a neighbour beyond
        // its last line or column.
        if (!level.Inside(beyond) || !level.At(at).exists || !level.At(beyond).exists || level.At(at).reserved ||
            level.At(beyond).reserved)
            continue;
        // A wall is written on both cells that it parts: "wb" above and "wt" below, or "wr" on the
        // left and "wl" on the right.
        level.At(at).Set(below ? "wb" : "wr", "true");
        level.At(beyond).Set(below ? "wt" : "wl", "true");
        // Draws specials here later, and keeps golems from choosing this row.
        level.At(at).edge = level.At(beyond).edge = true;
        ++placed;
    }
    level.walls = placed > 0;
    return level.walls;
}

// Asks for the value anew for each cell, so cells of one layer can differ in level. The caller
// must have picked cells that take the layer.
void Cover(Sketch& level, const std::vector<Place>& cells, const std::string& layer, const std::string& attribute,
           const std::function<std::string()>& value)
{
    for (const Place& place : cells) {
        Cell& cell = level.At(place);
        cell.layers.insert(layer);
        cell.Set(attribute, value());
    }
}

bool Honey(Sketch& level)
{
    const auto cells =
        level.Pick([](const Cell& cell) { return cell.TakesLayer("honey") && !cell.layers.contains("ice"); },
                   level.random.Range(3, 7));
    // A single cell is not enough. Nothing has been changed yet, so the kind can be refused here.
    if (cells.size() < 2)
        return false;
    Cover(level, cells, "honey", "slm", [&] { return std::to_string(level.random.Range(1, 3)); });
    if (level.random.Range(0, 2) == 0)
        level.At(cells.front()).Set("slmBase", "true");
    level.sections.push_back(R"(<SlimeLikes count="1"/>)");
    return true;
}

bool Grass(Sketch& level)
{
    // Two to four wide and two or three high.
    const int w = level.random.Range(2, 5), h = level.random.Range(2, 4);
    const auto corner = level.FreeRectangle(w, h);
    if (!corner)
        return false;
    std::vector<Place> cells;
    for (int line = corner->line; line < corner->line + h; ++line)
        for (int column = corner->column; column < corner->column + w; ++column)
            cells.push_back({column, line});
    Cover(level, cells, "grass", "grs", [&] { return std::to_string(level.random.Range(1, 3)); });
    level.Goal(18, static_cast<int>(cells.size()));
    // Names itself because it may add two kinds; Draw adds a name just for kinds that leave the
    // list alone.
    level.kinds.push_back("grass");
    // A map under the grass, in its lower left corner: 1 is two by two, 2 two wide, 3 two high.
    if (level.random.Range(0, 2) == 0) {
        const int type = w >= 2 && h >= 2 ? level.random.Range(1, 4) : w >= 2 ? 2 : 3;
        level.sections.push_back(fmt::format(
            R"(<Treasures><treasure x="{}" y="{}" type="{}"><debrisID>38</debrisID></treasure></Treasures>)",
            corner->column, level.BoardY(corner->line + h - 1), type));
        level.kinds.push_back("maps");
    }
    return true;
}

bool Ice(Sketch& level)
{
    const auto cells = level.Pick([](const Cell& cell) { return cell.TakesShell(); }, level.random.Range(2, 5));
    Cover(level, cells, "ice", "ice", [&] { return std::to_string(level.random.Range(1, 4)); });
    // Counts the covered cells, not the levels of ice on them.
    level.Goal(42, static_cast<int>(cells.size()));
    return !cells.empty();
}

bool Locks(Sketch& level)
{
    const auto cells = level.Pick([](const Cell& cell) { return cell.TakesShell(); }, level.random.Range(2, 5));
    for (const Place& place : cells) {
        static constexpr std::array Codes{1, 2, 10, 11};
        const int code = Codes[level.random.Range(0, 4)];
        Cell& cell = level.At(place);
        // Entered as ice so that neither kind is laid over the other, whichever comes first.
        cell.layers.insert("ice");
        cell.Set("lcks", std::to_string(code));
        if (level.random.Range(0, 2) == 0)
            cell.Set("isLckFlp", "true");
        // One level or two, whether rope or web.
        level.Goal(code == 1 || code == 10 ? 30 : 31, 1);
    }
    return !cells.empty();
}

bool Jam(Sketch& level)
{
    if (level.lasting)
        return false;
    const auto cells = level.Pick([](const Cell& cell) { return cell.TakesLayer("jam"); }, level.random.Range(1, 4));
    Cover(level, cells, "jam", "jam", [] { return "1"; });
    // Set only when jam was really placed; otherwise lasting pieces would be shut out for nothing.
    level.jam = !cells.empty();
    return level.jam;
}

/// Something that takes one cell, with the attributes that it gets and the goal that it counts toward.
struct Piece {
    const char* kind;
    // Where this and the count are both 0, `set` adds the goal itself or the piece has none.
    int goal;
    /// The goal's count for each piece.
    int count;
    /// It never leaves the board, as a drill that charges again.
    bool lasting;
    // Writes the attributes; PlacePieces does the marking of the cell and the common goal.
    std::function<void(Sketch&, Cell&)> set;
};

/// Puts a piece that takes hits in levels, from 1 up to below `levels`, on a cell; most stand on a plain tile.
void SetLayered(Sketch& level, Cell& cell, const char* attribute, const char* value, int levels, bool onTile = true)
{
    cell.Set(attribute, value);
    // The bound is left out: 5 gives levels 1 to 4.
    cell.Set("bx_lvl", std::to_string(level.random.Range(1, levels)));
    if (onTile)
        cell.Set("tile", "32");
}

const std::vector<Piece>& Pieces()
{
    // Static because Kinds keeps references to the pieces in its functions, which must outlive the
    // call.
    static const std::vector<Piece> pieces{
        {"boxes", 27, 1, false, [](Sketch& level, Cell& cell) { SetLayered(level, cell, "box", "BOX_EMPTY", 5); }},
        {"coloured boxes", 17, 1, false,
         [](Sketch& level, Cell& cell) {
             SetLayered(level, cell, "box", "BOX_EMPTY", 3);
             cell.Set("box_color", std::to_string(level.Color()));
         }},
        {"stones", 0, 0, false,
         [](Sketch& level, Cell& cell) {
             // A stone that hides a bomb leaves the bomb and counts for no goal.
             static constexpr std::array Kinds{"STONE_EMPTY", "STONE_EMPTY", "STONE_WITH_BOMB", "STONE_WITH_FIRECRAKER",
                                               "STONE_WITH_LIGHTNING"};
             // Plain stones stand in the table twice, which gives them two chances in five. Only
             // those two entries add to the goal.
             const int kind = level.random.Range(0, 5);
             cell.Set("stn", Kinds[kind]);
             cell.Set("bx_lvl", "1");
             if (kind < 2)
                 level.Goal(28, 1);
         }},
        {"gum", 1004, 1, false,
         [](Sketch& level, Cell& cell) { SetLayered(level, cell, "bblgum", "BBLGUM_EMPTY", 4); }},
        {"ducks", 48, 1, false,
         [](Sketch& level, Cell& cell) {
             // No plain tile here, unlike the other layered pieces.
             SetLayered(level, cell, "dpl", "POOL_WITH_CHIP", 5, false);
             cell.Set("toyInside", "true");
         }},
        {"ground", 0, 0, false,
         [](Sketch& level, Cell& cell) {
             static constexpr std::array Kinds{"GROUND_EMPTY", "GROUND_WITH_DIAMONDS",
                                               "GROUND_WITH_STONES_AND_DIAMONDS",
                                               "GROUND_WITH_DOUBLE_STONES_AND_DOUBLE_DIAMONDS", "GROUND_WITH_BOMB"};
             const int kind = level.random.Range(0, 5);
             cell.Set("grd", Kinds[kind]);
             // The kind with a bomb gets a type for it from 1 to 4 and, in place of that, no tile.
             if (kind == 4)
                 cell.Set("epdType", std::to_string(level.random.Range(1, 5)));
             else
                 cell.Set("tile", "32");
         }},
        {"nuggets", 13, 0, true,
         [](Sketch& level, Cell& cell) {
             const int gold = level.random.Range(1, 5);
             cell.Set("ngt", std::to_string(gold));
             // The goal grows by the gold in the nugget and not by one for each, which is why the
             // table has a count of 0.
             level.Goal(13, gold);
         }},
        {"mailboxes", 52, 4, true,
         [](Sketch&, Cell& cell) {
             cell.Set("mail", "1");
             cell.Set("tile", "32");
         }},
        {"fridges", 0, 0, true, [](Sketch&, Cell& cell) { cell.Set("isFrige", "true"); }},
        {"bubble machines", 1005, 2, true,
         [](Sketch&, Cell& cell) {
             cell.Set("isBblBase", "true");
             cell.Set("tile", "32");
         }},
        {"trees", 0, 0, true,
         [](Sketch& level, Cell& cell) {
             cell.Set("isChipBase", "true");
             // The tile is a colour from the level's chip set.
             cell.Set("tile", std::to_string(level.Color()));
         }},
        {"caps", 8, 1, false,
         [](Sketch&, Cell& cell) {
             cell.Set("tile", "8");
             cell.Set("c_fm", "3");
         }},
        {"colour bottles", 39, 1, false,
         [](Sketch& level, Cell& cell) {
             cell.Set("tile", "39");
             cell.Set("bottleCapacity", std::to_string(level.random.Range(3, 6)));
             cell.Set("bottleTargetColors", std::to_string(level.Color()));
         }},
        {"pebbles", 6, 1, false, [](Sketch&, Cell& cell) { cell.Set("tile", "6"); }},
        {"jars", 55, 1, false, [](Sketch&, Cell& cell) { cell.Set("tile", "55"); }},
        {"drills", 0, 0, true, [](Sketch&, Cell& cell) { cell.Set("tile", "37"); }},
    };
    return pieces;
}

bool PlacePieces(Sketch& level, const Piece& piece)
{
    // The other half of the bargain with jam and lamps, which in turn refuse once a lasting piece
    // is there.
    if (piece.lasting && (level.jam || level.lamps))
        return false;
    const auto cells = level.PickFree(level.random.Range(1, 4));
    for (const Place& place : cells) {
        Cell& cell = level.At(place);
        // Takes the cell out of the free ones, so that no later piece, layer or special lands on
        // it.
        cell.element = true;
        piece.set(level, cell);
        level.Goal(piece.goal, piece.count);
    }
    // Combined with the old value, as a later piece that does leave must not clear the flag.
    level.lasting = level.lasting || (piece.lasting && !cells.empty());
    return !cells.empty();
}

/// Items that also drop from the generators now and then.
bool Drops(Sketch& level)
{
    const auto cells = level.PickFree(level.random.Range(1, 3));
    if (cells.empty())
        return false;
    const int count = static_cast<int>(cells.size());
    switch (level.random.Range(0, 3)) {
    case 0:
        level.sections.push_back(R"(<JoyEggChips dropsId="44" chance="30" max="3" total="20"/>)");
        // Two more than are placed, so the goal cannot be met without some that drop.
        level.Goal(44, count + 2);
        level.kinds.push_back("joy eggs");
        for (const Place& place : cells)
            level.At(place).Set("tile", "44");
        break;
    case 1:
        level.sections.push_back(R"(<SodaBottleChips dropsId="45" chance="25" max="2" total="20"/>)");
        level.Goal(45, count + 1);
        level.kinds.push_back("soda bottles");
        for (const Place& place : cells)
            level.At(place).Set("tile", "45");
        break;
    default:
        // Jam rolls bring jam, so they obey the same rule as the jam layer. The refusal comes
        // before any change.
        if (level.lasting)
            return false;
        level.sections.push_back(R"(<JamRollChips ice="0" chance="15" max="2"/>)");
        level.kinds.push_back("jam rolls");
        for (const Place& place : cells)
            level.At(place).Set("tile", "1003");
        level.jam = true;
        break;
    }
    // Marked after the choice, so that refused jam rolls leave their cells free for other kinds.
    for (const Place& place : cells)
        level.At(place).element = true;
    return true;
}

bool Countdowns(Sketch& level)
{
    if (level.countdowns)
        return false;
    const auto cells = level.PickFree(level.random.Range(1, 3));
    if (cells.empty())
        return false;
    const bool packs = level.random.Range(0, 2) == 0;
    level.sections.push_back(packs ? R"(<CountdownBombChips dropsId="1002" chance="15" max="2" moves="4" type="1"/>)"
                                   : R"(<CountdownBombChips dropsId="47" chance="15" max="2" moves="60"/>)");
    for (const Place& place : cells) {
        level.At(place).element = true;
        level.At(place).Set("tile", packs ? "1002" : "47");
    }
    // One more than the level starts with, so at least one has to drop.
    level.Goal(packs ? 1002 : 47, static_cast<int>(cells.size()) + 1);
    level.kinds.push_back(packs ? "ice packs" : "countdown bombs");
    level.countdowns = true;
    return true;
}

/// Lamps or milkshakes sink to the collectors in the lowest cell of each column.
bool Lamps(Sketch& level)
{
    if (level.lasting || level.walls)
        return false;
    std::vector<Place> collectors;
    for (int column = 0; column < level.width; ++column) {
        int line = level.height - 1;
        while (line > 0 && !level.At({column, line}).exists)
            --line;
        // A column whose lowest cell is already taken goes without a collector, and fewer than two
        // collectors refuse the kind.
        if (line > 0 && level.At({column, line}).IsFree())
            collectors.push_back({column, line});
    }
    const auto lamp = level.PickFree(1);
    if (collectors.size() < 2 || lamp.empty())
        return false;
    for (const Place& place : collectors) {
        level.At(place).layers.insert("collector");
        level.At(place).Set("isEx", "11");
    }
    const int tile = level.random.Range(0, 2) == 0 ? 7 : 50;
    level.At(lamp.front()).element = true;
    level.At(lamp.front()).Set("tile", std::to_string(tile));
    // The top line holds the generators, and all of them are told which item to let through.
    for (Cell& cell : level.lines.front()) {
        cell.Set("gID", std::to_string(tile));
        cell.Set("gWt", "30");
    }
    level.sections.push_back(fmt::format(R"(<CarryChips tile="{}" chance="30" max="2" total="3"/>)", tile));
    level.kinds.push_back(tile == 7 ? "lamps" : "milkshakes");
    level.lamps = true;
    return true;
}

/// Lizards climb out of their holes, golems jump from theirs, ghosts wander.
bool Creatures(Sketch& level)
{
    if (level.creatures)
        return false;
    // 0 stands for lizards, 1 for golems and 2 for ghosts throughout this function.
    const int kind = level.random.Range(0, 3);
    std::vector<Place> cells;
    // More than the 81 cells of the largest board, so Pick returns all the free ones, shuffled.
    // The test cannot see a cell's place, which is why rows and columns are sorted out afterwards.
    if (kind == 1) {
        // Golems jump to the left from their holes in the right column, along a row that nothing lasting blocks.
        cells = level.Pick([](const Cell& cell) { return cell.IsFree(); }, 99);
        std::erase_if(cells, [&](Place place) {
            const auto& row = level.lines[place.line];
            return place.column != level.width - 1 ||
                   !std::ranges::all_of(row, [](const Cell& cell) { return cell.IsFree() && !cell.edge; });
        });
        cells.resize(std::min<size_t>(cells.size(), 2));
        // Reserves the whole row, not just the hole, so that kinds placed later do not block the
        // jumps.
        for (const Place& place : cells)
            for (Cell& cell : level.lines[place.line])
                cell.reserved = true;
    } else {
        cells = level.PickFree(level.random.Range(1, 3));
    }
    if (cells.empty())
        return false;
    // Lizards come out of their holes again and again; ghosts and golems are as many as the level places.
    const int target = static_cast<int>(cells.size()) + (kind == 0 ? 1 : 0);
    for (const Place& place : cells) {
        Cell& cell = level.At(place);
        cell.element = true;
        cell.Set("clb_clr", kind == 0 ? "-1" : kind == 1 ? "11" : "49");
        // Ghosts have no hole to come out of.
        if (kind != 2)
            cell.Set("clb_b_point", "true");
    }
    static constexpr std::array Types{0, 2, 3};
    level.sections.push_back(
        fmt::format(R"(<ClimberOptions born_moves_count="0" squid_level_target="{}" max_on_field="{}" type="{}"/>)",
                    target, cells.size(), Types[kind]));
    // Golems add no goal; their number appears in the section alone.
    if (kind != 1)
        level.Goal(kind == 0 ? 15 : 49, target);
    level.kinds.push_back(kind == 0 ? "lizards" : kind == 1 ? "golems" : "ghosts");
    level.creatures = true;
    return true;
}

/// A large block of two by two cells.
bool LargeBlock(Sketch& level)
{
    if (level.lamps)
        return false;
    const auto corner = level.FreeRectangle(2, 2);
    if (!corner)
        return false;
    struct Kind {
        const char* name;
        int tile;
        int layers;
        int count;
    };
    // A block with 0 layers gets no "bx_lvl". The last number is what one block adds to the goal,
    // such as 9 for a chocolate box.
    static constexpr std::array Kinds{Kind{"chocolate box", 40, 0, 9}, Kind{"bottle rack", 51, 4, 4},
                                      Kind{"ice sculpture", 53, 5, 1}, Kind{"safe", 54, 5, 1}};
    const Kind& kind = Kinds[level.random.Range(0, 4)];
    for (int line = 0; line < 2; ++line)
        for (int column = 0; column < 2; ++column) {
            Cell& cell = level.At({corner->column + column, corner->line + line});
            cell.element = true;
            cell.role = Role::Block;
        }
    // The top left cell alone describes the block; the other three are merely kept clear for it.
    Cell& first = level.At(*corner);
    first.Set("width", "2");
    first.Set("height", "2");
    first.Set("tile", std::to_string(kind.tile));
    if (kind.layers > 0)
        first.Set("bx_lvl", std::to_string(kind.layers));
    level.Goal(kind.tile, kind.count);
    level.kinds.push_back(kind.name);
    return true;
}

/// Mowers stand at the edge and mow across the board once their chips are in.
bool Lawnmowers(Sketch& level)
{
    int trucks = 0;
    std::string section = "<Trucks>";
    // One or two tries, and a try that meets a taken cell is lost.
    for (int tries = level.random.Range(1, 3); tries > 0; --tries) {
        const bool left = level.random.Range(0, 2) == 0;
        const int column = left ? 0 : level.width - 1;
        const int line = level.random.Range(1, level.height);
        Cell& cell = level.At({column, line});
        if (!cell.IsFree())
            continue;
        cell.element = true;
        cell.role = Role::Block;
        // The mower is described in the section and not on its cell, so its line is turned into a
        // board row. Direction 3 goes with the left edge and 2 with the right.
        section += fmt::format(R"(<Truck x="{}" y="{}" clr="{}" caps="6" dir="{}" trkSpd="10" epdRadius="1"/>)", column,
                               level.BoardY(line), level.Color(), left ? 3 : 2);
        ++trucks;
    }
    // The section built so far is dropped, so no empty one gets into the file.
    if (trucks == 0)
        return false;
    level.sections.push_back(section + "</Trucks>");
    level.Goal(29, trucks);
    return true;
}

bool Curtain(Sketch& level)
{
    const int w = level.random.Range(2, 4);
    const auto corner = level.FreeRectangle(w, 2);
    if (!corner)
        return false;
    for (int line = 0; line < 2; ++line)
        for (int column = 0; column < w; ++column) {
            Cell& cell = level.At({corner->column + column, corner->line + line});
            cell.element = true;
            cell.role = Role::Block;
        }
    // Here y is the row of the upper line, unlike the map in Grass, which is given by its lowest.
    level.sections.push_back(
        fmt::format(R"(<Curtains><Curtain x="{}" y="{}" w="{}" h="2" clr="{}" caps="8"/></Curtains>)", corner->column,
                    level.BoardY(corner->line), w, level.Color()));
    level.Goal(58, 1);
    return true;
}

/// Specials where they meet the other elements first: on belts, under honey, above portals and beside walls.
void Specials(Sketch& level)
{
    // Belts, honey, grass and jam may hold a special; ice, locks, collectors and cells that
    // already start with something may not.
    const auto takes = [](const Cell& cell) {
        return cell.exists && (cell.role == Role::Plain || cell.role == Role::Belt) && !cell.element && !cell.special &&
               !cell.layers.contains("ice") && !cell.layers.contains("collector");
    };
    auto cells = level.Pick(
        [&](const Cell& cell) {
            return takes(cell) && (cell.role == Role::Belt || cell.layers.contains("honey") || cell.edge);
        },
        level.random.Range(2, 5));
    // Adds up to two from anywhere, and asks for at least one when the first pick found nothing.
    // Cells are not marked until the loop below, so the same one can come up again and has to be
    // skipped.
    for (const Place& place : level.Pick(takes, level.random.Range(cells.empty() ? 1 : 0, 3)))
        if (std::ranges::none_of(cells,
                                 [&](Place other) { return other.column == place.column && other.line == place.line; }))
            cells.push_back(place);
    for (const Place& place : cells) {
        Cell& cell = level.At(place);
        cell.special = true;
        cell.Set("epdType", std::to_string(level.random.Range(1, 7)));
    }
}

// An entry of the table that Draw works through. The name is used when `place` succeeds without
// adding one itself.
struct Kind {
    const char* name;
    std::function<bool(Sketch&)> place;
    /// Those that need room of their own go first, the layers last.
    int order;
};

std::vector<Kind> Kinds()
{
    std::vector<Kind> kinds{{"belt", Belt, 0},
                            {"portals", Portals, 0},
                            {"large block", LargeBlock, 0},
                            {"curtain", Curtain, 0},
                            {"lawnmowers", Lawnmowers, 0},
                            {"lamps", Lamps, 1},
                            {"walls", Walls, 1},
                            {"creatures", Creatures, 2},
                            {"drops", Drops, 2},
                            {"countdowns", Countdowns, 2},
                            {"honey", Honey, 3},
                            {"grass", Grass, 3},
                            {"ice", Ice, 3},
                            {"locks", Locks, 3},
                            {"jam", Jam, 3}};
    // The reference stays valid because the list of pieces is static.
    for (const Piece& piece : Pieces())
        kinds.push_back({piece.kind, [&piece](Sketch& level) { return PlacePieces(level, piece); }, 2});
    return kinds;
}

Sketch Draw(int seed)
{
    Sketch level(seed);
    // From 60 to 120 moves.
    level.moves = level.random.Range(60, 121);
    std::vector<Kind> kinds = Kinds();
    for (int i = std::ssize(kinds) - 1; i > 0; --i)
        std::swap(kinds[i], kinds[level.random.Range(0, i + 1)]);
    // Some do not fit beside the others; those after the wanted number stand in for them.
    const int wanted = level.random.Range(3, 7);
    std::ranges::stable_sort(kinds.begin(), kinds.begin() + wanted, {}, &Kind::order);
    for (const Kind& kind : kinds) {
        // Grass with a map adds two names at once, so a level may end up with one kind more than
        // wanted. It may also have fewer, when the whole list is used up.
        if (std::ssize(level.kinds) >= wanted)
            break;
        const size_t named = level.kinds.size();
        if (kind.place(level) && level.kinds.size() == named)
            level.kinds.push_back(kind.name);
    }
    // Comes after all the kinds, because it looks for the belts, honey and edges that they left
    // behind.
    Specials(level);
    // Some kinds, such as walls, fridges and golems, add no goal. A level made of those alone asks
    // for 15 to 39 chips of its first colour.
    if (level.goals.empty())
        level.Goal(level.colors.front(), level.random.Range(15, 40));
    return level;
}

} // namespace

std::string MixedLevel(int seed)
{
    return Draw(seed).Write();
}

std::vector<std::string> MixedLevelKinds(int seed)
{
    // Draws the level again from the seed, so the names match what MixedLevel writes for it.
    return Draw(seed).kinds;
}

} // namespace gametool
