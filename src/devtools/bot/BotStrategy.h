#pragma once

#include "match3/board/Constants.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {

/// How the bot picks a move: it scores every possible one by the cells it would hit, the open goals and the elements
/// on the board.
class BotStrategy {
public:
    using BotMove = SessionAssistant::BotMove;
    using Moves = std::vector<BotMove>;
    using Slots = std::vector<Ref<Slot>>;

    static void Describe(TypeBuilder<BotStrategy>& type);

    /// The best move on the present board; one from a cell to itself is a tap. None when nothing can be played.
    std::optional<BotMove> ChooseMove() const { return FindBestMove(ScoredMoves()); }
    Moves ScoredMoves() const;
    /// Of equal moves, the one that the session lists first.
    static std::optional<BotMove> FindBestMove(const Moves& moves);
    static BotMove CalMovesAffectedSlots(const SessionAssistant::Move& move);
    /// The cells that a blast reaches from a cell; what they hold is added to `score`.
    static Slots GetBombPowerupRewards(const Constants::Shape& map, Ref<Slot> centre, int& score);

    int BombCost = 2;
    int ChipCost = 2;
    int GrassCost = 3;
    int LampCost = 3;
    int BlockCost = 3;
    int StoneCost = 3;
    int HoneyCost = 3;
    int FlowerbedCost = 3;
    int MultiBlockCost = 5;
    int CapsForMoveCost = 3;
    int BottleCost = 3;
    int IceCost = 3;
    int JewelCost = 3;
    int LizardFallCost = 3;
    int LockCost = 3;

private:
    /// How many times a cell counts.
    using CellTest = std::function<int(const Slot&)>;

    void AddElementScores(Moves& moves) const;
    static void CalcMovesRewardsForChipsCollect(Moves& moves, int id);
    static void CalcMovesPotencialForTreasureMapCollect(Moves& moves, int cost);
    static void CalcMovesPotencialForLampCollect(Moves& moves, int cost);
    static void CalcMovesPotencialForSimpleBlockDestroy(Moves& moves, const CellTest& cond, int cost);
    static void CalcMovesPotencialForMultiBlockDestroy(Moves& moves, int cost);
    static void CalcMovesPotencialForStoneDestroy(Moves& moves, int cost);
    static void CalcMovesPotencialForIceDestroy(Moves& moves, int cost);
    static void CalcMovesPotencialForLockDestroy(Moves& moves, int cost);
    /// The tests are for the cells of a match, the cells around it and the cells of a blast; an unset one never holds.
    static void CalcMovesPotencialForBlockDestroy(Moves& moves, const CellTest& matchCond,
                                                  const CellTest& nearMatchCond, const CellTest& explodeCond, int cost);
    static void AddSlotsNear(Slots& toList, int x, int y);
    static void AddChipsNear(std::vector<Ref<Chip>>& toList, int x, int y, int id);
};

} // namespace Match3Engine
