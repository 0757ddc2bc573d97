// One refill pass: the decision to help or harden, the colourings, and the hand-over to the real board.

#include "content/ResourceManager.h"
#include "core/RandFuncs.h"
#include "devtools/bot/Bot.h"
#include "engine/ui/controls/Toggle.h"
#include "game/settings/GeneralSettings.h"
#include "match3/board/cells/SlotGenerator.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/refill/DodController.h"
#include "match3/refill/FieldScan.h"
#include "match3/refill/chipsets/ChanceChipset.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

namespace Match3Engine {
namespace {

using engine::Log;
using enum Constants::BombType;
using enum DDAType;

// A pass without a wished bomb tries this many colourings, numbered 0 to 99, and the attempt
// thresholds in IsLate and WayOf are set against that range.
constexpr int MaxAttempts = 100;
/// With this many points of special chips on the board, the player gets no help.
constexpr float TooManyBombs = 12;
// Index 0 stands for LessAutoSolution and index 1 for LessManualSolution, so DecisionTreesMaking
// prefers the first in 65 of 100 draws, if the chain is short enough.
constexpr std::array HardenWeights{65.f, 35.f};
/// In the order of `bombRate` and `Field::bombSoluions`.
constexpr std::array WishKinds{Bomb_H, Bomb_V, Bomb_FishFly, Bomb_Square, Bomb_Rainbow};

enum class Way { Mixed, Bomb, Combineable };

/// The last attempts play safe, so that some colouring without a ready match is among them.
bool IsLate(int attempt, int list)
{
    // Attempts 91 to 99 are late for all drop lists, attempts 81 to 90 only for lists 0, 3, 6 and
    // so on.
    return attempt > 90 || (attempt > 80 && list % 3 == 0);
}

/// Among many attempts some are mixed, for variety. The single attempt of a pass that wishes for a bomb builds it.
Way WayOf(DDAType decision, int attempt, int list, bool wishesBomb)
{
    // Lateness comes first, so it overrides whatever the decision asks for.
    if (IsLate(attempt, list) || decision == LessManualSolution)
        return Way::Mixed;
    // Attempt 0 is divisible by 9 and by 5. Without the wish test, the only attempt of a bomb pass
    // would come out mixed and never reach ColorForBomb.
    if (decision == MoreAutoSolutions)
        return attempt % 9 == 0 && !wishesBomb ? Way::Mixed : Way::Bomb;
    if (decision == MoreManualSolutions)
        return attempt % 5 == 0 && !wishesBomb ? Way::Mixed : Way::Bomb;
    // LessAutoSolution, Random and NoMatchs end up here. After attempt 80 the last two are mixed
    // throughout, while LessAutoSolution stays combineable until IsLate takes over.
    return attempt % 9 == 0 || (attempt > 80 && decision != LessAutoSolution) ? Way::Mixed : Way::Combineable;
}

} // namespace

// Sets the baseline that DecisionTreesMaking compares each later pass with: 50 points of work over
// 25 moves expect 2 points per move. It reads collectLogic and the move counter, so both must be
// set up before.
void DodController::InitEcpsAndMoves()
{
    MovesLimits = SessionAssistant::MovesCount();
    TotalECPs = eCPUtils.GetCurrentECP(*collectLogic);
    TotalMoves = static_cast<float>(SessionAssistant::MovesCount());
    ExpectedEDM = TotalECPs / TotalMoves;
    Log("dda-- TotalECPs({0}), TotalMoves({1}), modRateForMoves({2})", TotalECPs, TotalMoves, ExpectedEDM);
}

// A difficulty outside 1 to 5, such as the 0 that SetLevelDiff leaves for a level without balance
// data, gives no compensation.
float DodController::MovesConpensation() const
{
    constexpr std::array ByDifficulty{-12.5f, -7.5f, -2.5f, 0.f, 2.5f};
    return LevelDiff >= 1 && LevelDiff <= 5 ? ByDifficulty[LevelDiff - 1] : 0;
}

DDAECPType DodController::DecisionTreesMaking(const Field& copyOfMasterField)
{
    CurrentEcps = eCPUtils.GetCurrentECP(*collectLogic);
    currentMaxChain = DetaultMaxChain;
    const auto moves = static_cast<float>(SessionAssistant::MovesCount());
    // Near the end of the level the fixed expectation replaces the measured one. With 25 total
    // moves and no compensation this starts at 8 moves left. The new value stays in the field
    // until InitEcpsAndMoves runs again.
    if (moves - MovesConpensation() <= std::trunc(TotalMoves / 3))
        ExpectedEDM = DefatultEDM;
    // A negative compensation makes the same work look heavier: 30 points with 20 moves give 1.5
    // at difficulty 4, but 30 / 7.5 = 4 at difficulty 1. With 10 moves left the latter divides by
    // -2.5, and the negative result counts as a need for help below.
    CurrentEDM = CurrentEcps / (moves + MovesConpensation());
    if (eCPUtils.GetBombECPs(copyOfMasterField) >= TooManyBombs) {
        Log("dda 炸弹过多");
        // Zero does not exceed an expectation of zero or more, so the pass goes to the hardening
        // branch.
        CurrentEDM = 0;
    }
    Log("dda 局外难度 调整后 CurrentEDM = {0} ExpectedEDM = {1}", CurrentEDM, ExpectedEDM);

    const int chain = SessionAssistant::logic->ChainSolutionLength;
    if (CurrentEDM > ExpectedEDM || CurrentEDM < 0) {
        // The sampled index 0 asks for ready matches, but only while the current chain is at most
        // three longer than currentMaxChain. Otherwise the help comes as manual matches, which
        // keeps cascades from being fed on and on.
        dDAType =
            RandFuncs::Sample(ddaWeight) == 0 && chain - 3 <= currentMaxChain ? MoreAutoSolutions : MoreManualSolutions;
        Log("[ECP:: DecisionTreesMaking::dDAType = ({0}) 增 currentMTV = ({1})", engine::EnumName(dDAType), CurrentEDM);
    } else if (CurrentEDM <= ExpectedEDM) {
        dDAType =
            RandFuncs::Sample(HardenWeights) == 0 && chain < currentMaxChain ? LessAutoSolution : LessManualSolution;
        Log("[ECP:: DecisionTreesMaking:: dDAType = ({0}) 降 currentMTV = ({1})", engine::EnumName(dDAType),
            CurrentEDM);
    } else {
        // No work for no moves is not a number.
        dDAType = Random;
    }
    return DDAECPType::RANDOM;
}

// Runs the whole refill in a fixed order: simulate the fall, decide, colour, choose, hand over.
// DecidePass has to precede the attempts, because ColorNewChip reads the decision and the wished
// bomb from the fields it sets.
void DodController::FallMap()
{
    const BusyHold hold(Busy::simulationRound);
    const Field copy = FieldAssistant::main->field->Clone();
    // Chips that keep circling through portals never settle: better no refill than one along endless paths.
    if (!SimulateFall())
        return;
    const int attemptCount = DecidePass(copy);

    // The attempts differ only in the colours of the new chips, so they take turns on one board.
    Field field = CreateVirtualFieldFilledWithViatualChipsInCopyField(copy);
    // ColorForBomb raises the bomb counters as it colours, so the chips and the counters must both
    // be put back before each attempt. Otherwise one attempt would use up the caps of the next.
    const Grid<int> afterFall = field.chips;
    const std::array<int, 5> bombsAfterFall = field.bombSoluions;
    const std::vector<NewChip> newChips = NewChips();
    FieldScan scan(field);
    std::vector<Field::VirtualMove> moves;
    Attempts attempts;
    attempts.reserve(attemptCount);
    {
        // Nothing in the attempts changes the drop lists or the player's step.
        const ChanceChipset::DropListHold dropList;
        for (int attempt = 0; attempt < attemptCount; ++attempt) {
            field.chips = afterFall;
            field.bombSoluions = bombsAfterFall;
            attempts.push_back(MakeAttempt(field, newChips, attempt, scan, moves));
        }
    }

    // If no attempt qualifies, the first one is used. The list is never empty, as DecidePass
    // returns 1 or MaxAttempts.
    const size_t best = Choose(attempts).value_or(0);
    if (attempts[best].autoList.size() > 1)
        Log(" autoSolution[{0}].Count > 1", best);
    HandOver(attempts[best].chips);
}

int DodController::DecidePass(const Field& copy)
{
    DecisionTreesMaking(copy);
    if (Bot::HasInstance() && ResourceManager::GetGeneralSettings()->EnableBotUI() &&
        !Bot::Instance()->EnableDDA->IsOn())
        dDAType = Random;
    // Sampling bombRate makes sense only with a positive weight in it, which is what dropBomb
    // records.
    const bool wishesBomb = dropBomb && (dDAType == MoreAutoSolutions || dDAType == MoreManualSolutions);
    dDAGivemeBomb = wishesBomb ? WishKinds.at(RandFuncs::Sample(bombRate)) : RandomBomb;
    // A finished level overrides both the decision and the wish, while the attempt count still
    // follows the wish made before.
    if (SessionAssistant::logic->IsComplete()) {
        dDAType = NoMatchs;
        dDAGivemeBomb = RandomBomb;
    }
    return wishesBomb ? 1 : MaxAttempts;
}

Field DodController::CreateVirtualFieldFilledWithViatualChipsInCopyField(const Field& copyField) const
{
    Field field(column(), row());
    field.Copy(copyField);
    // Cells whose chip does not exist yet get -1, and the attempts put their colours there.
    for (const auto& list : VirtualChipsInCopyField)
        for (const VirtualChip& chip : list)
            field.chips(chip.pathEndPosition) = chip.chip ? chip.chip->id : -1;
    return field;
}

// The entries point into VirtualChipsInCopyField, so those lists must not change while the
// attempts run. The index also counts chips that are already on the board, since it is the place
// within the whole drop list.
std::vector<DodController::NewChip> DodController::NewChips() const
{
    std::vector<NewChip> newChips;
    for (int list = 0; list < std::ssize(VirtualChipsInCopyField); ++list) {
        int index = 0;
        for (const VirtualChip& chip : VirtualChipsInCopyField[list]) {
            if (chip.IsNew())
                newChips.push_back({&chip,
                                    FieldAssistant::main->GetSlotGenerator(chip.birthPoint.x, chip.birthPoint.y).Get(),
                                    list, index});
            ++index;
        }
    }
    return newChips;
}

DodController::Attempt DodController::MakeAttempt(Field& field, const std::vector<NewChip>& newChips, int attempt,
                                                  FieldScan& scan, std::vector<Field::VirtualMove>& moves)
{
    int preset = 0;
    // Each colour is written before the next is picked, so a later chip is chosen against the
    // earlier ones. The preset count starts anew with each attempt.
    for (const NewChip& chip : newChips)
        field.chips(chip.chip->pathEndPosition) = ColorNewChip(field, chip, attempt, preset);
    Attempt result{field.chips, field.bombSoluions, {}, {}};
    scan.Load(field.chips);
    scan.FindAutoSolutions(result.autoList);
    moves.clear();
    // The choice weighs a swap by its match's size and kind, never by its cells.
    scan.FindMoves(moves, false);
    result.manualList.reserve(moves.size());
    for (Field::VirtualMove& move : moves)
        result.manualList.push_back(std::move(move.solution));
    return result;
}

int DodController::ColorNewChip(Field& field, const NewChip& chip, int attempt, int& preset)
{
    const auto [x, y] = chip.chip->pathEndPosition;
    if (!chip.generator) {
        Log("ERROR 不应该走到这里");
        return IsLate(attempt, chip.list) ? field.GetRandomChipId(x, y) : ChipSet::GetRandomChipId();
    }
    // The generator has the first word: an id above ChipPurple is kept as it is, and only a simple
    // colour is replaced by one that suits the decision.
    if (const int id = chip.generator->GetRandomChipId(); id > ChipType::ChipPurple)
        return id;

    const Way way = WayOf(dDAType, attempt, chip.list, dDAGivemeBomb != RandomBomb);
    if (way == Way::Bomb)
        return ColorForBomb(field, chip.chip->pathEndPosition, preset);
    // In a mixed colouring, chips 0, 6, 12 and so on of a list may still combine, and the others
    // avoid it.
    return way == Way::Mixed && chip.index % 6 != 0 ? field.GetNoneCombineSimpleChipId(x, y)
                                                    : field.GetCombineableSimpleChipId(x, y);
}

int DodController::ColorForBomb(Field& field, Position at, int& preset)
{
    constexpr int MaxPresets = 3;
    constexpr std::array Pickers{&Field::GetBombHChipIdManual, &Field::GetBombVChipIdManual,
                                 &Field::GetBombFishflyChipIdManual, &Field::GetBombSquareChipIdManual,
                                 &Field::GetBombRainbowChipIdManual};
    // The kinds, pickers, caps, rates and counters share one index, so a new bomb kind needs an
    // entry at the same place in each of them.
    const std::array caps{giveme_H, giveme_V, giveme_FishFly, giveme_Square, giveme_Rainbow};

    const size_t kind = std::ranges::find(WishKinds, dDAGivemeBomb) - WishKinds.begin();
    // Without a wished bomb the search finds nothing, and Way::Bomb then just means a colour that
    // can combine.
    if (kind == WishKinds.size())
        return field.GetCombineableSimpleChipId(at.x, at.y);
    if (preset >= MaxPresets || field.bombSoluions[kind] > caps[kind])
        return field.GetNoneCombineSimpleChipId(at.x, at.y);

    int created = 0;
    const int color = (field.*Pickers[kind])(at.x, at.y, created);
    if (created == 2 && dDAGivemeBomb != Bomb_FishFly)
        Log("dda Manual {} 预设成功", engine::EnumName(dDAGivemeBomb));
    if (created == 1 && dDAGivemeBomb != Bomb_FishFly)
        Log("dda Manual {} 构造成功 created = {}", engine::EnumName(dDAGivemeBomb), created);
    // The picker reports 2 for a preset and 1 for a finished construction. Presets are limited per
    // attempt, constructions by the cap of their kind.
    preset += created == 2;
    field.bombSoluions[kind] += created == 1;
    return color;
}

void DodController::HandOver(const Grid<int>& chosen)
{
    for (const auto& list : VirtualChipsInCopyField) {
        for (const VirtualChip& chip : list) {
            // Existing chips follow their simulated path, and new ones are born at their generator
            // with the colour chosen for the end of theirs. A new chip whose birth point has no
            // generator is passed over.
            if (!chip.IsNew()) {
                if (chip.chip)
                    chip.chip->Move(chip.path);
            } else if (const Ref<SlotGenerator> generator =
                           FieldAssistant::main->GetSlotGenerator(chip.birthPoint.x, chip.birthPoint.y)) {
                generator->GenerateChip(chip, chosen(chip.pathEndPosition));
            }
        }
    }
}

} // namespace Match3Engine
