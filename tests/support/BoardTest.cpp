/*
 * Wraps the gametool calls that open a level, play moves on it and read the board back as text.
 * `Swap` and `Tap` both end in `Rest`, so the checks after them see a settled board.
 */
#include "support/BoardTest.h"

#include "engine/data/Strings.h"
#include "match3/session/rules/CollectLevelLogic.h"

using namespace Match3Engine;

void BoardTest::Start(std::string_view picture, const gametool::Legend& legend, std::string_view sections)
{
    Start(gametool::SketchLevel(picture, legend, sections));
}

std::string BoardTest::GoalXml(int id, int count, int number)
{
    // The goal's number becomes part of each name: `GoalXml(5, 3, 2)` gives `<CollectChip2
    // CollectChipColor2="5" CollectChipCount2="3"/>`.
    return fmt::format(R"(<CollectChip{0} CollectChipColor{0}="{1}" CollectChipCount{0}="{2}"/>)", number, id, count);
}

std::string BoardTest::MovesXml(int moves)
{
    return fmt::format(R"(<LevelBalance mvs="{}" diff="0" bRate="1 1 1 1 1"/>)", moves);
}

void BoardTest::Swap(Position from, Position to)
{
    gametool::SwapCells(from, to);
    Rest();
}

void BoardTest::Tap(Position cell)
{
    gametool::TapCell(cell);
    Rest();
}

void BoardTest::Rest()
{
    EXPECT_TRUE(gametool::WaitForRest()) << gametool::DescribeBoard();
}

std::string BoardTest::Picture()
{
    return engine::Trim(engine::Replace(gametool::SketchBoard(), "\n", " "));
}

int BoardTest::Collected(int goalId)
{
    const auto logic = SessionAssistant::logic.As<CollectLevelLogic>();
    // A level with another kind of logic also ends in -1, while 0 means a goal with nothing
    // collected yet.
    const TaskPtr task = logic ? logic->GetTask(goalId) : nullptr;
    return task ? task->Collected() : -1;
}
