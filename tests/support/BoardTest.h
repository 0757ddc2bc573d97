#pragma once

#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "support/EngineTest.h"

/// A test that plays a level in the real level scene. LevelSketch.h explains the pictures; cells count from the lower
/// left, so the last row of a picture is y = 0.
///
///     Start("gbBy rrbr", {{'B', R"(box="BOX_EMPTY" bx_lvl="1")"}}, GoalXml(ChipType::WoodenBox, 1));
///     Swap({3, 0}, {2, 0});
///     EXPECT_EQ(Collected(ChipType::WoodenBox), 1);
class BoardTest : public EngineTest {
protected:
    using Position = Match3Engine::Position;

    /// Returns when the board takes input. For more than XML can say in a line, change what `SketchLevel` gives.
    static void Start(std::string_view picture, const gametool::Legend& legend = {}, std::string_view sections = {});
    static void Start(Match3Engine::FieldData level) { gametool::OpenLevel(std::move(level)); }
    /// As `sections`; they can be added together.
    static std::string GoalXml(int id, int count, int number = 1);
    static std::string MovesXml(int moves);

    /// With a finger; these return once the board rests again.
    static void Swap(Position from, Position to);
    static void Tap(Position cell);
    /// Fails the test if the board never rests.
    static void Rest();

    static Match3Engine::FieldAssistant& Board() { return *Match3Engine::FieldAssistant::main; }
    static Match3Engine::SessionAssistant& Session() { return *Match3Engine::SessionAssistant::main; }
    static Ref<Match3Engine::Slot> SlotAt(int x, int y) { return Board().GetSlot(x, y); }
    static Ref<Match3Engine::Chip> ChipAt(int x, int y) { return Board().GetChip(x, y); }
    /// The board in the characters of a sketch, its rows separated by blanks.
    static std::string Picture();
    static int MovesLeft() { return Match3Engine::SessionAssistant::MovesCount(); }
    /// -1 without such a goal.
    static int Collected(int goalId);
};
