#pragma once

#include "match3/board/ChipType.h"
#include "match3/session/rules/LevelLogic.h"
#include "support/BoardTest.h"

/// A test of elements that stand apart from the play, so that no cascade reaches them.
class ElementTest : public BoardTest {
protected:
    /// The row of the lowest elements. Below it lie a gap and a row that always offers a move.
    static constexpr int Row = 2;

    /// The picture's rows are seven cells wide.
    static void StartApart(const std::string& picture, const gametool::Legend& legend = {},
                           std::string_view sections = {})
    {
        Start(picture + " ####### rrgrbyb", legend, sections);
        // The refill waits for the first move.
        Match3Engine::SessionAssistant::logic->SetIsFirstMoveMaked(true);
    }

    /// Each of these is a board event of its own.
    static void Blast(int x, int y = Row)
    {
        Match3Engine::SessionAssistant::CountEvent();
        SlotAt(x, y)->ProcessExplode();
        RunFrames();
    }
    static void MatchBeside(int x, int color, int y = Row)
    {
        Match3Engine::SessionAssistant::CountEvent();
        SlotAt(x, y)->ProcessMatchNear(color);
        RunFrames();
    }

    /// Puts a chip from a factory in the place of the cell's own.
    template <class T>
    static Ref<T> Put(int x, Ref<T> chip, int y = Row)
    {
        if (ChipAt(x, y))
            ChipAt(x, y)->HideChip();
        chip->SetWorldPosition(SlotAt(x, y)->WorldPosition());
        SlotAt(x, y)->SetChip(chip);
        return chip;
    }

    template <class T>
    static int Count()
    {
        return Match3Engine::FieldAssistant::GetCachedItemsCount<T>();
    }
};
