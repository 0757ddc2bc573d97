#include "gametool/board/Player.h"

#include "devtools/bot/BotStrategy.h"
#include "engine/colliders/Collider2D.h"
#include "engine/data/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "gametool/Failure.h"
#include "gametool/board/Board.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Targets.h"
#include "match3/board/cells/Slot.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/actions/FUELockAction.h"
#include "match3/tutorial/actions/FUEPowerupActions.h"
#include "match3/tutorial/actions/FUEShowUIActions.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

namespace gametool {
namespace {

using namespace Match3Engine;

/// However fast time runs, the session needs a few frames to notice a match.
constexpr int QuietFrames = 5;
/// Longer than the pauses between the steps of a cascade.
constexpr double QuietSeconds = 0.5;
/// A player reads a lesson's text before following it, while its hole closes in on the cell.
constexpr double ReadingSeconds = 1.2;
/// Nothing on the board, in the lesson or among the windows has changed for that long: nothing will.
constexpr double StuckSeconds = 60;
/// As long as a turn may go on while the board keeps moving: a sweep of rainbows takes a minute or more.
constexpr double LongestTurn = 1200;
/// Far more than any level's moves, lessons and shuffles.
constexpr int MaxTurnsATry = 300;
/// From the last move through the party time until the won window is open.
constexpr double SettlementTimeout = 300;

/// The windows in which a level that has run out of moves or time offers a deal, and the one that follows them.
constexpr std::array OfferWindows{UIConstants::WINDOW_OUT_OF_MOVES, UIConstants::WINDOW_TIME_UP,
                                  UIConstants::WINDOW_LIZARD_RUN_AWAY, "OutOfMovesBombCountdown"};

SessionAssistant& Session()
{
    if (!SessionAssistant::main || !SessionAssistant::logic)
        throw Failure("no level is open");
    return *SessionAssistant::main;
}

Ref<UIBaseWindow> WindowNamed(const std::string& name)
{
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow(name) : nullptr;
}

bool IsOpen(const std::string& name)
{
    const Ref<UIBaseWindow> window = WindowNamed(name);
    return window && window->IsWindowCompletelyOpen();
}

std::string ActiveWindows()
{
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetAllActiveWindowNameId() : "";
}

/// The offer that a lost level shows, if one is open.
std::optional<std::string> OpenOffer()
{
    for (const char* name : OfferWindows)
        if (IsOpen(name))
            return name;
    return std::nullopt;
}

bool IsLost()
{
    return OpenOffer() || IsOpen(UIConstants::WINDOW_TRY_LEVEL_AGAIN);
}

/// The step of the running lesson that waits for the player now; null while the lesson shows nothing, does its own
/// work or has just been followed. A move that the step took may play out for a while before it counts, as a swap of
/// two specials does: meanwhile the board is busy, and the step is not asked again.
FUEAction* OpenStep()
{
    const Ref<Match3Engine::FUEController> lesson = Match3Engine::FUEController::fueInProgress;
    FUEAction* step = Match3Engine::FUEController::actionCurrent.get();
    if (!lesson || Match3Engine::FUEController::skip || !step || dynamic_cast<FUELockAction*>(step))
        return nullptr;
    if (!lesson->popup || !lesson->popup->IsWindowCompletelyOpen() || step->GetActionFinishCondition().isFinished)
        return nullptr;
    return RaisedCounters().empty() ? step : nullptr;
}

/// Whether the board would take an ordinary move from the player now.
bool TakesMoves()
{
    const LevelLogic& logic = *SessionAssistant::logic;
    const bool withinLimit = logic.IsTimerSession() ? logic.TimeLeft() > 0 : logic.MovesCount() > 0;
    return withinLimit && SessionAssistant::IsPlaying() && !logic.IsFinished() && !ControlAssistant::IsLocked() &&
           &ControlAssistant::main->Visitor() == &DefaultHandlerVisitor::GetInstance() && RaisedCounters().empty() &&
           Session().CanIMove() && FieldCamera::Instance()->IsFieldShown();
}

bool CellTakesTouches(Position cell)
{
    const Ref<Slot> slot = FieldAssistant::main->GetSlot(cell.x, cell.y);
    const Ref<engine::Collider2D> collider = slot ? slot->GetComponent<engine::Collider2D>() : nullptr;
    return collider && collider->IsEnabled();
}

/// A lesson may hold every cell back between its steps.
bool AnyCellTouchable()
{
    return std::ranges::any_of(FieldAssistant::main->allSlots,
                               [](const Ref<Slot>& slot) { return slot && CellTakesTouches({slot->x, slot->y}); });
}

/// What one turn does: a swipe from one cell to another, a tap on a cell, or a tap on an object.
struct Gesture {
    Position from, to;
    Ref<engine::SceneObject> button;
    std::string name;

    void Perform() const
    {
        if (button) {
            if (!WaitUntil([this] { return button && IsTouchable(button); }))
                throw Failure("{} never takes a tap", button ? button->Path() : name);
            return Tap(MiddleOf(*button));
        }
        from == to ? TapCell(from) : SwapCells(from, to);
    }
};

Gesture Swipe(Position from, Position to)
{
    return {from, to, {}, fmt::format("swipe {},{} {},{}", from.x, from.y, to.x, to.y)};
}

Gesture TapOn(Position cell)
{
    return {cell, cell, {}, fmt::format("tap {},{}", cell.x, cell.y)};
}

Gesture TapButton(Ref<engine::SceneObject> button)
{
    return {{}, {}, button, "tap " + button->Name()};
}

Position CellOf(Vec2 position)
{
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

/// What the step asks for, if it is anything that the player does.
std::optional<Gesture> AskedBy(FUEAction& step)
{
    // A special chip to swap with its partner; the pointer goes from the special.
    if (auto* special = dynamic_cast<FUEPowerupAction*>(&step); special && special->centerSlot && special->nearSlot) {
        const Slot& center = *special->centerSlot.slot;
        const Slot& partner = *special->nearSlot.slot;
        return Swipe({center.x, center.y}, {partner.x, partner.y});
    }
    // A swap onto the lit cell, where the match forms, or a tap on it when the step names only that cell.
    if (const auto* cells = dynamic_cast<const FUESlotStepData*>(&step.GetActionData())) {
        const Position center = CellOf(cells->centerSlot), partner = CellOf(cells->nearSlot);
        return center == partner ? TapOn(center) : Swipe(partner, center);
    }
    if (const auto* booster = dynamic_cast<FUEBoosterPanelAction*>(&step)) {
        const auto& buttons = HUDController::Instance()->boosterButtons;
        const size_t index = static_cast<size_t>(booster->boosterType) - static_cast<size_t>(BoosterType::WoodenSpoon);
        if (index >= buttons.size() || !buttons[index])
            throw Failure("the lesson lights a booster that the level has no button for");
        return TapButton(buttons[index]->GetComponentInChildren<engine::Button>()->Owner());
    }
    // A step that only explains closes on its button, or on a tap anywhere.
    const UIMatch3FUEWindow& popup = *Match3Engine::FUEController::fueInProgress->popup;
    for (const Ref<engine::SceneObject>& button : {popup.closeButton, popup.BackgroundAsButton})
        if (button && button->IsActive())
            return TapButton(button);
    return std::nullopt;
}

/// The bot's move, if the board has one that the player may make now.
std::optional<Gesture> BotMove()
{
    const std::optional<BotStrategy::BotMove> move = BotStrategy().ChooseMove();
    if (!move)
        return std::nullopt;
    Position from{move->fromX, move->fromY}, to{move->toX, move->toY};
    // A move into an empty cell may be listed from either side; the finger starts on the chip.
    if (!FieldAssistant::main->GetChip(from.x, from.y))
        std::swap(from, to);
    if (Match3Engine::FUEController::fueInProgress && (!CellTakesTouches(from) || !CellTakesTouches(to)))
        return std::nullopt;
    return from == to ? TapOn(from) : Swipe(from, to);
}

/// What the player sees: if none of it changes for long, nothing will.
std::string WhatShows()
{
    const FUEAction* step = Match3Engine::FUEController::actionCurrent.get();
    return fmt::format("{} | {} | {} | {}", RaisedCounters(), ActiveWindows(), static_cast<const void*>(step),
                       SessionAssistant::MovesCount());
}

std::string LessonState()
{
    if (!Match3Engine::FUEController::fueInProgress)
        return "";
    const FUEAction* step = Match3Engine::FUEController::actionCurrent.get();
    return fmt::format("lesson step: {}\n", step ? engine::TypeInfo::NameOf(typeid(*step)) : "none");
}

Failure Stuck(std::string_view why)
{
    return Failure("{}\n{}{}windows: {}", why, DescribeBoard(), LessonState(), ActiveWindows());
}

enum class Turn { Lesson, Move, Won, Lost };

struct NextTurn {
    Turn turn;
    std::optional<Gesture> gesture;
};

/// Waits until the player can do something, or the level has ended.
NextTurn AwaitTurn()
{
    NextTurn next{Turn::Move, std::nullopt};
    int quietFrames = 0;
    const FUEAction* readStep = nullptr;
    double readSince = 0;
    std::string shown = WhatShows();
    double shownSince = engine::Time::Now();

    const auto isReady = [&] {
        Session();
        if (SessionAssistant::logic->IsFinished())
            return next.turn = Turn::Won, true;
        if (IsLost())
            return next.turn = Turn::Lost, true;
        if (std::string now = WhatShows(); now != shown) {
            shown = std::move(now);
            shownSince = engine::Time::Now();
        } else if (engine::Time::Now() - shownSince > StuckSeconds) {
            throw Stuck(fmt::format("nothing has changed for {} seconds, and nothing can be played", StuckSeconds));
        }

        if (FUEAction* step = OpenStep()) {
            quietFrames = 0;
            if (step != readStep) {
                readStep = step;
                readSince = engine::Time::Now();
            }
            if (engine::Time::Now() - readSince < ReadingSeconds)
                return false;
            next = {Turn::Lesson, AskedBy(*step)};
            return next.gesture.has_value();
        }
        readStep = nullptr;

        quietFrames =
            TakesMoves() && (!Match3Engine::FUEController::fueInProgress || AnyCellTouchable()) ? quietFrames + 1 : 0;
        if (quietFrames < QuietFrames || quietFrames * engine::Time::Delta() < QuietSeconds)
            return false;
        next = {Turn::Move, BotMove()};
        // Without a move the game shuffles the board by itself.
        return next.gesture.has_value();
    };
    if (!WaitUntil(isReady, LongestTurn))
        throw Stuck(fmt::format("the board keeps moving for {} seconds", LongestTurn));
    return next;
}

/// Goes through the screens of a loss to the next try: declines the offer, then plays again.
void TryAgain()
{
    // Where a loss costs more than the level, the first close shows what would be lost, and the second one goes.
    for (int taps = 0; taps < 2; ++taps) {
        const auto offer = OpenOffer();
        if (!offer)
            break;
        Tap(Locate(*offer + "/Close", Reach::Touchable));
        (void)WaitUntil([] { return !OpenOffer(); }, 1);
    }
    if (!WaitUntil([] { return IsOpen(UIConstants::WINDOW_TRY_LEVEL_AGAIN); }))
        throw Stuck("the try-again window never opens");
    Tap(Locate(std::string(UIConstants::WINDOW_TRY_LEVEL_AGAIN) + "/Play", Reach::Touchable));
    if (!WaitUntil([] {
            return !IsLost() && SessionAssistant::main && SessionAssistant::logic && SessionAssistant::IsPlaying() &&
                   !SessionAssistant::logic->IsFinished();
        }))
        throw Stuck("the level does not start again");
}

} // namespace

Played PlayTurn()
{
    const NextTurn next = AwaitTurn();
    switch (next.turn) {
    case Turn::Won: throw Failure("the level is won");
    case Turn::Lost: throw Failure("the level is lost; windows: {}", ActiveWindows());
    case Turn::Lesson:
    case Turn::Move: break;
    }
    next.gesture->Perform();
    return {next.gesture->name, next.turn == Turn::Lesson};
}

PlayedLevel PlayLevel(int tries, const std::function<void(const Played&)>& onTurn)
{
    if (tries < 1)
        throw Failure("a level needs at least one try");
    PlayedLevel level;
    for (level.tries = 1;; ++level.tries) {
        for (int turns = 0;; ++turns) {
            if (turns == MaxTurnsATry)
                throw Stuck(fmt::format("the level has not ended after {} turns", MaxTurnsATry));
            const NextTurn next = AwaitTurn();
            if (next.turn == Turn::Won) {
                if (!WaitUntil([] { return IsOpen(UIConstants::WINDOW_COMPLETE_LEVEL); }, SettlementTimeout))
                    throw Stuck("the won level never shows its window");
                level.won = true;
                return level;
            }
            if (next.turn == Turn::Lost)
                break;
            next.gesture->Perform();
            ++level.turns;
            onTurn({next.gesture->name, next.turn == Turn::Lesson});
        }
        if (level.tries == tries)
            return level;
        TryAgain();
    }
}

} // namespace gametool
