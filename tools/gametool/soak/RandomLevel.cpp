/*
 * Draws an outline as text, has it turned into a level, then adds walls, colours, a goal and a
 * limit. One generator serves all the steps in a fixed order, so a seed repeats its level, and an
 * added or moved draw changes what the later ones yield. Upper bounds are exclusive.
 */
#include "gametool/soak/RandomLevel.h"

#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "gametool/board/LevelSketch.h"

namespace gametool {
namespace {

using engine::RandomGenerator;
using Match3Engine::FieldData;

std::string Outline(RandomGenerator& random)
{
    const int width = random.Range(5, 10), height = random.Range(5, 10);
    std::vector<std::string> rows(height, std::string(width, '.'));
    // Zero or less means no holes: at width 5 the draw runs from -3 to 4, so half the boards have
    // none.
    for (int holes = std::max(0, random.Range(-3, width)); holes > 0; --holes) {
        const int row = random.Range(0, height), column = random.Range(0, width);
        rows[row][column] = random.Range(0, 3) == 0 && row > 0 ? '~' : '#';
    }
    if (random.Range(0, 3) == 0) {
        // At height 5 this can be row 2 alone.
        std::string& neck = rows[random.Range(2, height - 2)];
        const int gap = random.Range(1, 3), start = random.Range(0, width - gap);
        neck.assign(width, '#').replace(start, gap, gap, '.');
    }
    return engine::Join(rows, " ");
}

void AddWalls(FieldData& level, RandomGenerator& random)
{
    for (int walls = random.Range(-4, 7); walls > 0; --walls) {
        // Stopping one short keeps the neighbour at x + 1 or y + 1 on the board.
        const int x = random.Range(0, level.width() - 1), y = random.Range(0, level.height() - 1);
        auto& cell = level.BoardCell(x, y);
        const bool upper = random.Range(0, 2) == 0;
        auto& beyond = upper ? level.BoardCell(x, y + 1) : level.BoardCell(x + 1, y);
        if (cell.exists && beyond.exists)
            (upper ? cell.wallUpper : cell.wallRight) = (upper ? beyond.wallDown : beyond.wallLeft) = true;
    }
}

} // namespace

FieldData RandomLevel(int seed)
{
    RandomGenerator random(seed);
    FieldData level = SketchLevel(Outline(random));
    AddWalls(level, random);
    const int colors = random.Range(3, 6);
    level.tRatio->resize(colors);
    level.goal1->colorId = random.Range(0, colors);
    level.goal1->count = random.Range(10, 300 / colors);

    auto& balance = *level.levelBalance;
    balance.difficulty = random.Range(0, 3);
    balance.bRate = {30, 30, 20, 15, 5};
    balance.moves = random.Range(5, 20);
    // One level in four swaps its moves for time.
    if (random.Range(0, 4) == 0) {
        balance.moves.reset();
        balance.time = random.Range(15, 45);
    }
    return level;
}

} // namespace gametool
