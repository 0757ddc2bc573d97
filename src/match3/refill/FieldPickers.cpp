// The choice of a new chip's colour by its surroundings. Every draw counts toward the level's seeded sequence, also
// those whose result is dropped.

#include "core/RandFuncs.h"
#include "engine/base/Log.h"
#include "match3/board/Field.h"
#include "match3/refill/ChipSet.h"

namespace Match3Engine {
namespace {

using engine::Log;

// Bounds the retries below and also sets the length of the loops that only spend draws.
constexpr int Passes = 31;
constexpr int Left = -1;
constexpr int Right = 1;

enum class Redraw { No, Yes };

// The step stays below 5, so modulo 5 it cannot lead back to the colour it started from.
int ColorStep()
{
    return RandFuncs::RndRange(1, 4);
}

/// A random colour, steered into the level's set.
int DrawCandidate(Redraw redraw, int maxSteps = 5)
{
    int color = ChipSet::GetRandomSimpleChipId();
    // The steps are limited, so the result may still lie outside the level's set. `LevelColor`
    // catches that for the pickers; `GetCombineableSimpleChipId` returns it as it is.
    for (int step = 0; step < maxSteps && !ChipSet::HasChip(color); ++step) {
        // Colour 3 with a step of 4 becomes 7 % 5 = 2.
        color = (color + ColorStep()) % 5;
        // A miss after the step costs a second draw in this mode, so switching a caller's mode
        // shifts the draws that follow.
        if (redraw == Redraw::Yes && !ChipSet::HasChip(color))
            color = ChipSet::GetRandomSimpleChipId();
    }
    return color;
}

/// The surroundings of the cell where a new chip will rest, and the shape rules over them. `side` mirrors a rule.
class Picker {
public:
    // The candidate is drawn here, before a rule runs, so that draw is spent even if the rule
    // settles on another colour. `created` refers to the caller's variable: `Built` sets it to 1,
    // `FishAuto` may set it to 2, `LevelColor` may set it to 0, and otherwise it keeps the
    // caller's value.
    Picker(const Field& field, int x, int y, int& created, Redraw redraw = Redraw::Yes)
        : field(field), x(x), y(y), created(created), candidate(DrawCandidate(redraw))
    {
    }

    /// Rules copy whatever a neighbour holds, which may be a pebble or a lamp.
    int LevelColor(int id)
    {
        if (IsSimpleColor(id) && ChipSet::HasChip(id))
            return id;
        // The colour that the rule wanted is not placed, so whatever the rule reported in
        // `created` is withdrawn.
        created = 0;
        return Neutral();
    }

    int FishManual();
    int FishAuto();
    int ColumnManual();
    int ColumnAuto();
    int RowManual();
    int CrossManual();
    int RainbowManual();

private:
    // Offsets count from the new chip, with negative `dy` below it. Where a rule first asks for `c
    // >= 0`, it keeps two equal negative ids from passing as a pair of one colour.
    int At(int dx, int dy) const { return field.GetChipIdInField(x + dx, y + dy); }
    bool All(int color, std::initializer_list<Position> cells) const
    {
        return std::ranges::all_of(cells, [&](Position cell) { return At(cell.x, cell.y) == color; });
    }
    bool Any(int color, std::initializer_list<Position> cells) const
    {
        return std::ranges::any_of(cells, [&](Position cell) { return At(cell.x, cell.y) == color; });
    }
    // With an offset, the colour is chosen against the neighbours of that other cell, not against
    // those of the new chip's own cell.
    int Neutral(int dx = 0, int dy = 0) const { return field.GetNoneCombineSimpleChipId(x + dx, y + dy); }
    void Found(std::string_view shape, int color) const { Log("dda found {}{}({},{})", shape, color, x, y); }
    void Found(std::string_view shape) const { Found(shape, candidate); }

    // Marks the shape as made by this chip. Rules that return a plain colour leave `created`
    // alone.
    int Built(int color)
    {
        created = 1;
        return color;
    }

    /// The run of the neighbour's colour in that direction.
    int Run(int dx, int dy, int limit) const
    {
        // The first step tests the neighbour itself, so a neighbour without a simple colour gives
        // 0. Colours 2, 2, 3 going left give a run of 2.
        int length = 0;
        while (length < limit &&
               field.getIsSlotCombineableForFish(x + dx * (length + 1), y + dy * (length + 1), At(dx, dy)))
            ++length;
        return length;
    }

    bool JoinsRow(int color) const
    {
        // Two equal chips next to the new one and the same colour on it would make three in a row
        // as soon as it rests.
        return (color == At(Left, 0) && Run(Left, 0, 4) > 1) || (color == At(Right, 0) && Run(Right, 0, 3) > 1);
    }
    bool RowRefuses() const
    {
        // The second part refuses whatever the candidate is: one chip of colour 2 on each side
        // already sums to 2, and a chip of that colour between them would close the row.
        return JoinsRow(candidate) || (Run(Left, 0, 4) + Run(Right, 0, 3) > 1 && At(Left, 0) == At(Right, 0));
    }
    bool HasSquareBelow() const;
    int ColumnColor() const;
    std::optional<int> RainbowColumn();
    std::optional<int> RainbowRow();

    const Field& field;
    int x;
    int y;
    int& created;
    int candidate;
};

/// Whether one move already completes a square below the new chip.
bool Picker::HasSquareBelow() const
{
    // The shapes below have their gap at two cells down, so they cannot apply if that cell already
    // holds the colour.
    const int c = At(0, -1);
    if (c < 0 || c == At(0, -2))
        return false;
    for (const int side : {Right, Left}) {
        // Three corners of a square are in place and the fourth, two cells down, can be filled by
        // a swap from the far side or from below.
        if (All(c, {{side, -1}, {side, -2}}) && Any(c, {{-side, -2}, {0, -3}})) {
            Found("Fish shape -不要画蛇添足 shape CD --检查 A 00 ");
            return true;
        }
    }
    for (const int side : {Right, Left}) {
        // Here the chip right below the new one is the fourth corner, and it has to drop by one
        // cell.
        if (All(c, {{side, -2}, {side, -3}, {0, -3}})) {
            Found(side == Right ? "Fish shape -不要画蛇添足 shape B(左) --检查 A 00 "
                                : "Fish shape -不要画蛇添足 shape B(右) --检查 A 00 ");
            return true;
        }
    }
    return false;
}

int Picker::FishManual()
{
    // The square needs no help from the new chip, so it gets a colour meant to stay out of the
    // way.
    if (HasSquareBelow())
        return Neutral();
    // Swapping the new chip down completes the square.
    for (const int side : {Right, Left}) {
        if (const int c = At(side, -1); c >= 0 && c != At(0, -1) && All(c, {{side, -2}, {0, -2}})) {
            Found(side == Right ? "Fish shape E(左) 构造A 00 " : "Fish shape E(左-镜像) 构造A 00 ");
            return candidate != At(side, 0) && !All(candidate, {{-side, 0}, {-2 * side, 0}}) ? Built(c) : Neutral();
        }
    }
    // The new chip is a corner of a square whose gap lies below it...
    for (const int side : {Right, Left}) {
        const int c = At(side, 0);
        // The new chip and two chips of the side column are three corners. The gap below is filled
        // from the far side or from two cells down. The excluded cells would complete the square
        // at once or put three in a row, leaving no move to play.
        if (c >= 0 && c == At(side, -1) && Any(c, {{-side, -1}, {0, -2}}) &&
            !Any(c, {{0, -1}, {-side, 0}, {2 * side, 0}})) {
            Found(side == Right ? "Fish shape F|G(左) 构造A 00 " : "Fish shape F|G(左-镜像) 构造A 00 ");
            return c;
        }
    }
    // ...or diagonally below it.
    for (const int side : {Left, Right}) {
        // The gap is at (side, -1), fed from the column beyond or from the cell below it. Left is
        // tried before right here, unlike in the loops above, which matters when both sides fit.
        const int c = At(side, 0);
        const bool gapCanBeFilled = c == At(2 * side, -1) || (c == At(side, -2) && c != At(side, -3));
        if (c >= 0 && c == At(0, -1) && gapCanBeFilled && !Any(c, {{side, -1}, {2 * side, 0}}) &&
            !All(c, {{-side, 0}, {-2 * side, 0}})) {
            Found(side == Left ? "Fish shape H|I 构造A 00 " : "Fish shape H|I(镜像) 构造A 00 ");
            return c;
        }
    }
    return Neutral();
}

int Picker::FishAuto()
{
    const int below = At(0, -1);
    const int left = At(Left, 0);
    // A third chip in line with two equal ones would match as a plain line, so the square is given
    // up.
    if ((below >= 0 && below == At(0, -2)) || (left >= 0 && left == At(-2, 0)))
        return Neutral();
    // Only the lower two corners are there yet; the colour is returned without touching `created`.
    if (below >= 0 && below == At(Right, -1))
        return below;
    // Left, below and the cell diagonally between them hold one colour, so the new chip closes the
    // square where it rests.
    if (below >= 0 && All(below, {{Left, 0}, {Left, -1}}))
        return Built(below);
    // The results are dropped, but the 31 draws are part of the seeded sequence: without them,
    // later draws would come out differently.
    for (int pass = 0; pass < Passes; ++pass)
        ColorStep();
    // Reports that no square was closed and a neighbour is merely copied. `LevelColor` may still
    // turn it into 0.
    created = 2;
    return left != -1 ? left : below;
}

// Looks for a colour that one later swap turns into a line of three, and falls back to the
// candidate. With colour 2 at one and two cells down in the side column and another colour beside
// the new chip, a new 2 swapped sideways lines up three.
int Picker::ColumnColor() const
{
    // Swapping the new chip sideways completes a line in the next column.
    for (const int side : {Left, Right})
        if (const int c = At(side, -1); c >= 0 && c != At(side, 0) && Any(c, {{side, 1}, {side, -2}}))
            return c == At(2 * side, 0) ? Neutral(Left, 0) : c;
    // A swap into the cell below makes a line through the new chip.
    const int c = At(0, -2);
    for (const int side : {Left, Right}) {
        if (c >= 0 && All(c, {{0, -1}, {side, 0}}))
            return Neutral();
        if (c >= 0 && c == At(side, -1))
            return Any(c, {{2 * side, -1}, {-side, -1}}) ? Neutral(0, -1) : c;
    }
    return candidate;
}

int Picker::ColumnManual()
{
    int countVDown = 0;
    // Counts equal chips down to the first missing or colourless cell, even past a different
    // colour: 2, 2, 3, 2 gives 3. `ColumnAuto` uses `Run`, which gives 2 for the same column.
    for (int dy = -1; dy >= -4 && field.GetSlot(x, y + dy) && IsSimpleColor(At(0, dy)); --dy)
        countVDown += At(0, dy) == At(0, -1);
    Found("BombH Shape countVDown=", countVDown);
    Found("BombH Shape countHLeft=", Run(Left, 0, 4));
    Found("BombH Shape countHRight=", Run(Right, 0, 3));

    if (RowRefuses()) {
        Log("dda found BombH Shape horizontalFlag = true");
        return Neutral();
    }
    if (countVDown > 2)
        return Neutral();
    const int color = ColumnColor();
    // `RowRefuses` only cleared the candidate and the pair at the sides. `ColumnColor` may return
    // another colour, so that one has to be checked against the row as well.
    if (!JoinsRow(color))
        return color;
    Log("dda found BombV Shape horizontalFlag = true 2");
    return Neutral();
}

int Picker::ColumnAuto()
{
    const int countVDown = Run(0, -1, 4);
    Found("BombV Shape countVDown=", countVDown);
    Found("BombV Shape countHLeft=", Run(Left, 0, 4));
    Found("BombV Shape countHRight=", Run(Right, 0, 3));

    if (RowRefuses()) {
        Log("dda found BombV Shape horizontalFlag = true");
        return Neutral();
    }
    if (countVDown == 0) {
        // Nothing below can be copied. The steps are added without modulo, so the sum ends at
        // least 31 above the candidate, and `LevelColor` decides whether that id may stand.
        for (int pass = 0; pass < Passes; ++pass) {
            engine::LogError("dda found BombV Shape 非预期的逻辑分之");
            candidate += ColorStep();
        }
        return candidate;
    }
    // `Run` stops at its limit, so 4 means four or more.
    if (countVDown == 4)
        return Neutral();
    const int below = At(0, -1);
    // Copying the colour would also join chips beside the new one, or the row below already holds
    // three of it; either way the column is left alone.
    if (Any(below, {{Left, 0}, {Right, 0}}) || All(below, {{Left, -1}, {Right, -1}})) {
        Log("dda found BombV Shape 防止破掉原来的形 countVDown == {}", countVDown);
        return Neutral();
    }
    Log("dda found BombV Shape 补齐 countVDown == {}", countVDown);
    return below;
}

int Picker::RowManual()
{
    // With this colour in both cells below, the new chip would complete a column of three instead
    // of preparing the row.
    const auto linesUpBelow = [&](int c) { return All(c, {{0, -1}, {0, -2}}); };
    // The new chip waits above a gap in the row below and joins its left neighbour there by a swap
    // down.
    if (const int c = At(Left, -1); c >= 0 && c != At(0, -1))
        return c == At(0, -2) ? Neutral(0, -1) : c;
    if (At(Left, 0) >= 0 && At(Left, 0) == At(Right, 0))
        return Neutral(Left, 0);
    // Leaves a gap of one cell between two chips of the same colour.
    if (const int c = At(-2, 0); c >= 0 && c != At(Left, 0) && !linesUpBelow(c))
        return c;
    // Filling the gap at -2 joins the cells from -3 to 0 into a line of four. The test on -4 keeps
    // it from growing to five.
    if (const int c = At(Left, 0); c >= 0 && c == At(-3, 0) && !Any(c, {{-2, 0}, {-4, 0}}) && !linesUpBelow(c))
        return c;
    // The results are dropped. How many draws a pass takes depends on how often a colour misses
    // the level's set, so a fixed number of skipped draws cannot replace this loop.
    for (int pass = 1; pass < Passes; ++pass) {
        DrawCandidate(Redraw::Yes);
        field.GetCombineableSimpleChipId(x, y);
        ColorStep();
    }
    return Neutral();
}

int Picker::CrossManual()
{
    // The colour surrounds the neighbouring cell, so that swapping the new chip in lines it up both ways.
    for (const int side : {Right, Left}) {
        const int c = At(side, -1);
        // The gap is the cell beside the new chip. If the third alternative holds, the swap gives
        // three in the column and three in the row, which `BombOfLines` turns into `Bomb_Square`.
        if (c >= 1 && c != At(side, 0) && All(c, {{2 * side, 0}, {side, 1}}) &&
            Any(c, {{side, -2}, {side, 2}, {3 * side, 0}})) {
            Found(side == Right ? "TNT shape ++ A1 Right  " : "TNT shape ++ A1 Left  ", c);
            // A chip that matches where it rests would be gone before the swap, so the colour is
            // withheld.
            return All(c, {{0, -1}, {0, -2}}) || All(c, {{-side, 0}, {-2 * side, 0}}) ? Neutral() : c;
        }
    }
    const int below = At(0, -1);
    // The new chip tops a column of three that stands on the middle of a row of three. The next
    // check withholds the colour if more of it at the row's ends, under its middle or beside the
    // new chip would change that shape.
    if (below >= 0 && All(below, {{Left, -2}, {0, -2}, {Right, -2}})) {
        Found("TNT shape 构造 000 不要破A134   ");
        return Any(below, {{-2, -2}, {0, -4}, {2, -2}}) || All(below, {{Left, 0}, {Right, 0}}) ? Neutral(Left, 0)
                                                                                               : below;
    }
    // The shape already surrounds the gap three cells down, so the new chip only has to keep out.
    if (below != At(0, -3) && All(below, {{0, -2}, {Left, -3}, {Right, -3}, {0, -4}})) {
        Found("TNT shape 构造 000 不要破 A2  ");
        return Neutral(Left, 0);
    }
    // Swapping the new chip down closes a row of three with one more chip under its middle. The
    // colour is refused if it would already make three in the upper row.
    if (const int c = At(Left, -1); c >= 0 && c != below && All(c, {{Right, -1}, {0, -2}})) {
        Found("TNT shape 构造 AAA ");
        return c == At(Left, 0) && Any(c, {{Right, 0}, {-2, 0}}) ? Neutral(Left, 0) : c;
    }
    if (below >= 0 && All(below, {{Left, 0}, {Right, 0}})) {
        Found("TNT shape 构造 BBB ");
        return Neutral(Left, 0);
    }
    // Thirty dropped rounds keep the seeded sequence in step; only the draw after the loop is
    // used, and it still passes through `LevelColor`.
    for (int pass = 1; pass < Passes; ++pass) {
        field.GetRandomChipId(x, y);
        ColorStep();
    }
    return field.GetRandomChipId(x, y);
}

std::optional<int> Picker::RainbowColumn()
{
    for (const int side : {Right, Left}) {
        const int c = At(side, -1);
        // The side column has two chips above and two below the gap, so the new chip swapped in
        // makes five. A chip of that colour beyond the gap could fill it without the new one.
        if (c >= 0 && All(c, {{side, -2}, {side, 1}, {side, 2}}) && !Any(c, {{side, 0}, {2 * side, 0}})) {
            Found(side == Right ? "Rainbow shape A 左侧 构造完成 " : "Rainbow shape A 右侧 构造完成 ");
            return Built(c);
        }
    }
    const bool rowRefuses = All(candidate, {{Right, 0}, {Left, 0}});
    // The new chip is the top of a line of five whose gap, two cells down, is fed from either
    // side.
    if (const int c = At(0, -1);
        c >= 0 && c != At(0, -2) && Any(c, {{Left, -2}, {Right, -2}}) && All(c, {{0, -3}, {0, -4}})) {
        Found("Rainbow shape A 中间 构造A 00 ");
        return rowRefuses ? Neutral() : Built(c);
    }
    // The line reaches only four cells here, from the new chip to three cells down, so the colour
    // is returned without `Built`.
    if (const int c = At(0, -2); c >= 0 && c != At(0, -1) && Any(c, {{Left, -1}, {Right, -1}}) && c == At(0, -3)) {
        Found("Rainbow shape A 中间 构造A 11 ");
        return rowRefuses ? Neutral() : c;
    }
    return std::nullopt;
}

std::optional<int> Picker::RainbowRow()
{
    /// Columns relative to the new chip: the first of three that hold the colour, the gap, and the one fed from a
    /// neighbouring row.
    struct Rule {
        int first, second, third, gap, fed;
        const char* log;
    };
    // The second rule as an example: the colour lies at -1, 2 and 3, the new chip takes 0, and a
    // chip from above or below column 1 fills the gap there, giving a line of five from -1 to 3.
    constexpr Rule Rules[] = {{1, 2, 4, 3, 2, "Rainbow shape B 左1 构造完成 "},
                              {-1, 2, 3, 1, 1, "Rainbow shape B 左2 构造完成 "},
                              {1, -2, -3, -1, -1, "Rainbow shape B 右1 构造完成 "},
                              {-1, -2, -4, -3, -2, "Rainbow shape B 右2 构造完成 "}};
    for (const Rule& rule : Rules) {
        const int c = At(rule.first, 0);
        if (c >= 0 && All(c, {{rule.second, 0}, {rule.third, 0}}) && c != At(rule.gap, 0) &&
            Any(c, {{rule.fed, -1}, {rule.fed, 1}})) {
            Found(rule.log);
            return Built(c);
        }
    }
    return std::nullopt;
}

int Picker::RainbowManual()
{
    if (At(0, -1) >= 0 && At(0, -1) == At(0, -2)) {
        Found("Rainbow shape -不要画蛇添足 ");
        return Neutral();
    }
    // An empty result means that no rule fitted. A rule that fits but answers with a neutral
    // colour also ends the search, so the order of these calls decides which shape wins.
    if (const auto color = RainbowColumn())
        return *color;
    if (const auto color = RainbowRow())
        return *color;
    for (const int side : {Left, Right}) {
        // Two equal chips in the side column, just below the new chip's row, become three when the
        // new chip is swapped over.
        if (const int c = At(side, -1); c >= 0 && c == At(side, -2)) {
            Found(side == Left ? "Rainbow shape A 中间 构造A 22 - 1 " : "Rainbow shape A 中间 构造A 22 - 2 ");
            return candidate == At(side, 0) ? Neutral() : c;
        }
    }
    // As in `ColumnAuto`, the sum leaves the range of five colours and is left to `LevelColor`.
    for (int pass = 0; pass < Passes; ++pass) {
        engine::LogError("dda found Rainbow Shape 非预期的逻辑分之");
        candidate += ColorStep();
    }
    return candidate;
}

// Rule results pass through `LevelColor` here, so a rule may return a copied id without checking
// it.
int Pick(Picker picker, int (Picker::*rules)())
{
    return picker.LevelColor((picker.*rules)());
}

} // namespace

int Field::GetRandomChipId(int x, int y) const
{
    int id = ChipSet::GetRandomChipId();
    // At most 31 draws in all. Only the cells above and to the right are compared, and the last
    // draw is kept even if it equals one of them.
    for (int draw = 1; draw < Passes && (id == GetChipIdInField(x, y + 1) || id == GetChipIdInField(x + 1, y)); ++draw)
        id = ChipSet::GetRandomChipId();
    return id;
}

int Field::GetNoneCombineSimpleChipId(int x, int y) const
{
    constexpr int MaxSteps = 50;
    const std::array neighbours{GetChipIdInField(x, y + 1), GetChipIdInField(x, y - 1), GetChipIdInField(x + 1, y),
                                GetChipIdInField(x - 1, y)};
    // The first attempt overwrites this colour, but the draw still counts in the sequence.
    int color = ChipSet::GetRandomSimpleChipId();
    for (int attempt = 0; attempt < Passes; ++attempt) {
        color = DrawCandidate(Redraw::No, MaxSteps);
        // After 31 attempts the last colour stands although a neighbour holds it, which happens,
        // for instance, when the four neighbours hold all four colours of a level.
        if (std::ranges::count(neighbours, color) == 0)
            break;
    }
    return color;
}

// The cell is ignored: this is a plain draw with up to five steps toward the level's set.
int Field::GetCombineableSimpleChipId(int, int) const
{
    return DrawCandidate(Redraw::No);
}
// The names cross over: four in a column make `Bomb_H` and four in a row make `Bomb_V` in
// `BombOfLines`, so this one uses the column rules and the next one the row rules.
int Field::GetBombHChipIdManual(int x, int y, int& created) const
{
    return Pick({*this, x, y, created}, &Picker::ColumnManual);
}
int Field::GetBombVChipIdManual(int x, int y, int& created) const
{
    return Pick({*this, x, y, created}, &Picker::RowManual);
}
int Field::GetBombFishflyChipIdManual(int x, int y, int& created) const
{
    return Pick({*this, x, y, created, Redraw::No}, &Picker::FishManual);
}
int Field::GetBombSquareChipIdManual(int x, int y, int& created) const
{
    return Pick({*this, x, y, created}, &Picker::CrossManual);
}
int Field::GetBombRainbowChipIdManual(int x, int y, int& created) const
{
    return Pick({*this, x, y, created}, &Picker::RainbowManual);
}
int Field::GetBombHChipIdAuto(int x, int y, int& created) const
{
    return Pick({*this, x, y, created}, &Picker::ColumnAuto);
}
// Goes past `Pick`, so `created` keeps the caller's value and `LevelColor` does not check the
// colour.
int Field::GetBombVChipIdAuto(int, int, int&) const
{
    return ChipSet::GetRandomSimpleChipId();
}
int Field::GetBombFishflyChipIdAuto(int x, int y, int& created) const
{
    return Pick({*this, x, y, created}, &Picker::FishAuto);
}
int Field::GetBombSquareChipIdAuto(int x, int y, int& created) const
{
    return GetBombHChipIdAuto(x, y, created);
}

} // namespace Match3Engine
