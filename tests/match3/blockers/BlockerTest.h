#pragma once

#include "match3/blockers/Block.h"
#include "match3/board/ChipType.h"
#include "match3/session/rules/LevelLogic.h"
#include "support/BoardTest.h"

/// A board test that deals hits to cells by hand.
class BlockerTest : public BoardTest {
protected:
    /// Nothing falls before the first move.
    static void LetChipsFall() { Match3Engine::SessionAssistant::logic->ProcessFirstMove(); }
    static void NewEvent() { Match3Engine::SessionAssistant::CountEvent(); }
    /// A match beside the cell, in a frame of its own but in the present board event.
    static void MatchNear(int x, int y, int color = 0)
    {
        RunFrames();
        SlotAt(x, y)->ProcessMatchNear(color);
    }
    /// One new explosion that reaches these cells.
    static void Blast(std::initializer_list<Position> cells)
    {
        ++Session().bombExplodeEventsCount;
        for (const Position cell : cells)
            SlotAt(cell.x, cell.y)->ProcessExplode();
    }
    /// Spends a move that matches nothing.
    static void PassMove()
    {
        using Match3Engine::SessionAssistant;
        NewEvent();
        SessionAssistant::SetUserSteps(SessionAssistant::UserSteps() + 1);
        SessionAssistant::SetMovesCount(MovesLeft() - 1);
    }

    template <class T = Match3Engine::Block>
    static Ref<T> BlockAt(int x, int y)
    {
        return SlotAt(x, y)->GetBlock().As<T>();
    }
    static int GridLevel(int x, int y) { return Board().field->blocks(x, y); }
    static bool IsFree(Ref<Match3Engine::Chip> chip)
    {
        return !chip->LockSwap() && !chip->LockMatch() && !chip->LockGravity() && !chip->LockReplace() &&
               chip->artRoot->IsActive();
    }
};
