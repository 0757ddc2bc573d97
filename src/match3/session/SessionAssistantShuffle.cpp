// Rearranging a board that offers no move.
#include "match3/session/SessionAssistant.h"

#include "core/RandFuncs.h"
#include "engine/tween/Tweens.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/ChipAnimations.h"

using namespace engine;

namespace Match3Engine {
namespace {

// The wait is given to WaitFor together with CanIFinish, ahead of every shuffle that
// ShuffleRoutine starts.
constexpr float RestBeforeShuffle = 1;
constexpr float GlideTime = 0.5f;
/// Some boards cannot yield a move. The player then gets the board back, to use a booster or to leave.
constexpr int MaxPasses = 200;
constexpr int ChipsForAMatch = 3;

/// The shuffle's popup and flag, which end with it even when the session stops it half-way.
class ShuffleShow {
public:
    ShuffleShow() : shufflePopup(HUDController::GetShufflePopup()), session(SessionAssistant::main)
    {
        session->isShuffling = true;
    }
    ShuffleShow(const ShuffleShow&) = delete;
    // The session can be gone before the shuffle's coroutine is, so it is tested before the flag
    // is cleared.
    ~ShuffleShow()
    {
        if (session)
            session->isShuffling = false;
        Destroy(shufflePopup);
    }

private:
    Ref<SceneObject> shufflePopup;
    Ref<SessionAssistant> session;
};

const std::vector<Ref<SlotForChip>>& Holders()
{
    return FieldAssistant::main->allSlotsForChip;
}

// Moves without a solution don't count, so a board whose swaps lead nowhere gives 0 and is
// shuffled.
std::ptrdiff_t CountMoves(SessionAssistant& session)
{
    std::ptrdiff_t count = 0;
    for (const auto& moves : {session.FindMoves(), session.FindBombMoves(), session.FindRainbowMoves()})
        count += std::ranges::count_if(moves, [](const auto& move) { return move.solution.has_value(); });
    return count;
}

void SwapFreeChipsAtRandom()
{
    for (int i = 0; i < std::ssize(Holders()); ++i) {
        const Ref<SlotForChip> one = Holders()[i];
        // At i = 0 the range runs from 0 to -1 and max keeps the index at 0, so the first holder
        // is paired with itself.
        const Ref<SlotForChip> other = Holders().at(std::max(RandFuncs::RndRange(0, i - 1), 0));
        if (SessionAssistant::IsChipFree(one->slot, true) && SessionAssistant::IsChipFree(other->slot, true))
            AnimationAssistant::main->SwapTwoItemNow(one->chip, other->chip);
    }
}

/// Recolours the first chips of other colours until there are enough for a match.
void TopUpColor(int color)
{
    // With one chip of the colour on the board, two more are recoloured. Chips that refuse the
    // change don't count, so a board with too few willing chips ends below three.
    auto maxChipCount = std::ranges::count_if(
        Holders(), [&](Ref<SlotForChip> holder) { return holder->chip && holder->chip->id == color; });
    for (const Ref<SlotForChip>& holder : Holders()) {
        if (maxChipCount >= ChipsForAMatch)
            return;
        if (holder->chip && holder->chip->id != color && FieldAssistant::main->ChangeChipColorTo(holder->chip, color)) {
            holder->chip->move = false;
            ++maxChipCount;
        }
    }
}

Routine GlideToCells()
{
    std::vector<Ref<Chip>> displaced;
    for (const Ref<SlotForChip>& holder : Holders())
        if (holder->chip && !holder->chip->IsAtHolder()) {
            displaced.push_back(holder->chip);
            Tweens::Move(holder->chip->Owner(), holder->WorldPosition(), GlideTime).SetEase(Ease::InOutQuad);
        }
    co_await Seconds(GlideTime);
    for (const Ref<Chip>& chip : displaced)
        if (chip && chip->animations)
            chip->animations->PlayIdleAnimation(chip->childAnimController, false);
}

} // namespace

Routine SessionAssistant::ShuffleRoutine()
{
    for (int shuffleOrder = 0;;) {
        co_await Until([this] { return enableShuffle; });
        co_await WaitFor(&SessionAssistant::CanIFinish, RestBeforeShuffle);
        // enableShuffle may have been cleared during the wait, so it is asked again. shuffleOrder
        // holds the event count after the last shuffle, so a new event has to come before the
        // board is looked at again.
        if (!enableShuffle || !isPlaying || shuffleOrder >= EventCount())
            continue;
        // With isPlaying off, FindingSolutionsRoutine begins no new search and leaves alone the
        // matches that the random swaps make.
        isPlaying = false;
        co_await Shuffle(false);
        isPlaying = true;
        // The shuffle's own events don't call for another, or a hopeless board would be shuffled for ever.
        shuffleOrder = EventCount();
    }
}

Routine SessionAssistant::Shuffle(bool f)
{
    enableShuffle = false;
    auto moves = CountMoves(*this);
    if (f || moves == 0) {
        const ShuffleShow show;
        logic->SetIsFirstMoveMaked(true);
        size_t matches = FindSolutions().size();
        const int expcolor = getMaxChipColorID();
        // Passes go on until the board has a move and no standing match. Each one waits two
        // frames, so a hopeless board takes 400 frames before it is given back.
        for (int pass = 0; pass < MaxPasses && (moves == 0 || matches > 0); ++pass) {
            CountEvent();
            SwapFreeChipsAtRandom();
            // Swapping keeps the number of chips of each colour, so the top-up isn't repeated in
            // later passes.
            if (pass == 0)
                TopUpColor(expcolor);
            moves = CountMoves(*this);
            co_await NextFrame();
            Log("等待shuffle 交换棋子归位 0");
            matches = FindSolutions().size();
            Log("等待shuffle后 再次 FindSolutions movesf={} solutions={}", moves, matches);
            co_await NextFrame();
        }
        // Still inside the scope of show, so isShuffling holds back matching until the chips have
        // reached their cells.
        co_await GlideToCells();
    }
    enableShuffle = true;
}

// Counts ids 0 to 4 among the chips that a rainbow can target. On a tie the lowest id wins: counts
// of 4, 7, 7, 0 and 2 give 1. With no such chip the answer is 0.
int SessionAssistant::getMaxChipColorID() const
{
    std::array<int, 5> counts{};
    for (const Ref<Chip>& chip : FieldAssistant::main->allChips)
        if (chip && chip->id >= 0 && chip->id < std::ssize(counts) && chip->IsChipCanBeTargetByRainbow())
            ++counts[chip->id];
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

} // namespace Match3Engine
