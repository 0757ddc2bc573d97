// Plays the whole game as a careless person would: taps whatever can be tapped, swipes, presses the back key, leaves
// the game and comes back, and winds the calendar on. It fails on an engine error, on a balance below zero, and when
// for a minute a level in play shows nothing new, whatever can be pressed (for three minutes in the town).

#include <map>

#include "engine/app/Application.h"
#include "engine/colliders/Collider2D.h"
#include "engine/data/Clock.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/Pointers.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/SceneLoader.h"
#include "game/settings/GameSettings.h"
#include "gametool/LocalServer.h"
#include "gametool/Sandbox.h"
#include "gametool/ServerPlayer.h"
#include "gametool/Stage.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Services.h"
#include "gametool/script/Targets.h"
#include "gametool/soak/QuitGuard.h"
#include "gametool/soak/Stillness.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/handlers/CellTapHandler.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/actions/FUEAction.h"
#include "match3/tutorial/actions/FUELockAction.h"
#include "match3/tutorial/data/FUEStepData.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"
#include "platform/DesktopAdvertising.h"
#include "player/ProgressData.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/Quest.h"
#include "quests/QuestSystem.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanRequests.h"
#include "ui/windows/UIMainController.h"

namespace gametool {
namespace {

using namespace engine;
using Match3Engine::Position;
using Match3Engine::SessionAssistant;

/// How long a level in play may show nothing new, or the game stand still with nothing to press, before it counts as
/// stuck.
constexpr double StuckSeconds = 60;
/// How long the town and the windows between levels may show nothing new: random taps there can go round the same few
/// windows for a while before they find the one that leads on.
constexpr double StuckSecondsOffBoard = 180;

/// Chances of each kind of gesture, out of their sum.
struct Habits {
    int button = 40;
    int move = 30;
    int tap = 8;
    int swipe = 7;
    int back = 5;
    int pause = 6;
    int focus = 2;
    int clock = 2;
};

class Monkey {
public:
    Monkey(int seed, bool inClan, std::string shot, Figures& figures)
        : random(seed), figures(figures), inClan(inClan), shot(std::move(shot))
    {
    }

    void Play(double minutes)
    {
        server = std::make_unique<LocalServer>();
        CreateStartUpManagers();
        Scenes::Load(SceneLoader::SplashFile);
        Step();
        const double start = Time::Now();
        Stillness stillness(StuckSeconds);
        // Since when the game has stood still with nothing to press, to tell that apart from input to no avail.
        double unchangeableSince = start;
        std::string before = Fingerprint();
        while (Time::Now() - start < minutes * 60) {
            Act();
            if (inClan)
                JoinClan();
            if (Application::IsQuitting())
                throw Failure("the game quit after {:.1f} minutes, on {}", (Time::Now() - start) / 60, last);
            CheckBalance();
            const std::string now = Fingerprint();
            if (now != before || CanBeChanged())
                unchangeableSince = Time::Now();
            before = now;
            stillness.Sample(Time::Now(), now);
            if (stillness.StillFor() >= stillness.Longest())
                longestOn = Where();
            const double patience = LevelInPlay() ? StuckSeconds : StuckSecondsOffBoard;
            const bool unchangeable = Time::Now() - unchangeableSince >= StuckSeconds;
            if (stillness.StillFor() >= patience || unchangeable) {
                Count();
                figures.Set("minutes", fmt::format("{:.1f}", (Time::Now() - start) / 60));
                figures.Set("stuck", 1);
                SetLongest(stillness);
                if (!shot.empty())
                    Photograph().SavePng(shot);
                throw Failure("for {:.0f} seconds the game has shown nothing new{}, on {}: {}{}", stillness.StillFor(),
                              unchangeable ? ", and nothing could be pressed" : " to any input", last, now,
                              WhyNothingAnswers());
            }
        }
        SetLongest(stillness);
        Count();
        figures.Set("minutes", minutes);
        figures.Set("stuck", 0);
    }

private:
    void Act()
    {
        const Habits habits;
        int roll = random.Range(0, habits.button + habits.move + habits.tap + habits.swipe + habits.back +
                                       habits.pause + habits.focus + habits.clock);
        const auto is = [&roll](int chance) { return (roll -= chance) < 0; };
        if (is(habits.button))
            PressButton();
        else if (is(habits.move))
            MoveOnBoard();
        else if (is(habits.tap + habits.swipe))
            TouchAnywhere(random.Range(0, habits.tap + habits.swipe) < habits.tap);
        else if (is(habits.back))
            Did("backs"), last = "the back key", PressKey(Key::Escape);
        else if (is(habits.pause))
            Wait(random.Range(1.f, 6.f));
        else if (is(habits.focus))
            LeaveAndComeBack();
        else
            WindClock();
        Wait(random.Range(0.05f, 0.8f));
    }

    void Did(const std::string& what) { ++counts[what]; }

    /// The scene and its windows, in one word.
    static std::string Where()
    {
        std::string where = SceneLoader::HasInstance() ? SceneLoader::Instance()->CurrentSceneName : "no scene";
        if (UIMainController::HasInstance())
            where += ":" + UIMainController::Instance()->GetAllActiveWindowNameId();
        return where;
    }

    /// How long the game at most showed nothing new, and where.
    void SetLongest(const Stillness& stillness)
    {
        figures.Set("longest still", fmt::format("{:.0f}", stillness.Longest()));
        figures.Set("longest still on", longestOn);
    }

    /// Once clans are open and the player is in none, another player founds one, the player joins it through the
    /// game's own request, and a third player joins too, so that the clan has the members its tournament asks for.
    void JoinClan()
    {
        if (!GameController::HasInstance() || !GameController::IsProgressLoaded() || !KelpSocialController::Instance())
            return;
        const Ref<KelpSocialController> social = KelpSocialController::Instance();
        const auto game = GameController::Instance();
        if (social->MyProfileIsEmpty() || !social->MyClanTag().value_or("").empty() || askedToJoin ||
            game->GetMaxMatch3Level() < game->GameSettings()->ClanOpenMatch3Level ||
            GameServer::Instance().GetUserTag().empty() || !GameServer::Instance().IsOnline())
            return;
        if (clanTag.empty()) {
            founder =
                std::make_unique<ServerPlayer>(ConstantsNetwork::GetBaseURL(), ConstantsNetwork::GetServerKeyBytes());
            const Json info = Json::Object({{"name", "Oven Mates"},
                                            {"desc", "We bake and help"},
                                            {"badge", "1_2_3"},
                                            {"requiredlevel", 0},
                                            {"status", 0}});
            const Json answer =
                founder->Send("social.clancreate", Json::Object({{"usertag", founder->tag}, {"claninfo", info}}));
            clanTag = answer["data"]["clantag"].AsString();
            if (clanTag.empty())
                throw Failure("the server founded no clan: {}", answer.Dump());
            member =
                std::make_unique<ServerPlayer>(ConstantsNetwork::GetBaseURL(), ConstantsNetwork::GetServerKeyBytes());
            if (!member->Ok("social.clanjoinleft",
                            Json::Object({{"usertag", member->tag}, {"clantag", clanTag}, {"join", true}})))
                throw Failure("another player could not join the clan");
        }
        // A refusal or a lost answer lets it ask again.
        askedToJoin = ClanRequests::TryPostJoin(clanTag, [this](const KelpGamesUserProfileResponse& answer) {
            askedToJoin = answer.IsOk() && answer.data;
            if (askedToJoin && KelpSocialController::Instance())
                KelpSocialController::Instance()->MyProfileInfo = answer.data;
        });
        if (askedToJoin)
            Did("clan joined");
    }

    /// What it does, and what was under the finger where it landed.
    void Note(const std::string& gesture, Vec2 point)
    {
        const Ref<SceneObject> under = Pointers::PressTargetAt(point);
        last = fmt::format("{} {:.0f},{:.0f} ({})", gesture, point.x, point.y, under ? under->Path() : "nothing");
    }

    /// A touch that aims at nothing in particular would find the button that quits, whenever it is out.
    void TouchAnywhere(bool tap)
    {
        if (QuitWithinReach())
            return PressButton();
        Did(tap ? "taps" : "swipes");
        const Vec2 from = RandomPoint();
        if (tap)
            return Note("tap", from), Tap(from);
        const Vec2 to = RandomPoint();
        Note("swipe to", to);
        Drag(from, to, random.Range(0.05f, 0.5f));
    }

    Vec2 RandomPoint() { return {random.Range(0.f, Screen::Size().x), random.Range(0.f, Screen::Size().y)}; }

    static std::vector<Ref<Button>> PressableButtons()
    {
        Frame::Draw();
        std::vector<Ref<Button>> found;
        for (const Ref<Button>& button : SceneObject::FindAll<Button>())
            if (button->IsEnabled() && button->IsInteractable() && IsTouchable(button->Owner()) &&
                !QuitsTheGame(*button))
                found.push_back(button);
        return found;
    }

    /// For a game that stands still: why the buttons that are there cannot be pressed, with a count of each reason.
    static std::string WhyNoButtonCanBePressed()
    {
        std::map<std::string, int> reasons;
        for (const Ref<Button>& button : SceneObject::FindAll<Button>()) {
            if (!button->IsEnabled() || !button->Owner()->IsActive())
                continue;
            if (!button->IsInteractable())
                ++reasons["are not interactable"];
            else if (const std::string why = WhyUntouchable(button->Owner()); !why.empty())
                ++reasons[why];
        }
        std::string text;
        for (const auto& [reason, count] : reasons)
            text += fmt::format("\n{} buttons {}", count, reason);
        return text;
    }

    void PressButton()
    {
        const auto buttons = PressableButtons();
        if (buttons.empty())
            return;
        Did("buttons");
        const Vec2 point = MiddleOf(*buttons.at(random.Range(0, static_cast<int>(buttons.size())))->Owner());
        Note("button", point);
        Tap(point);
    }

    static bool HasBoard()
    {
        return SessionAssistant::main && SessionAssistant::logic && Match3Engine::FieldAssistant::main &&
               SceneLoader::HasInstance() && SceneLoader::Instance()->CurrentSceneName == SceneLoader::Level;
    }

    /// A level that has not ended, whatever is over its board.
    static bool LevelInPlay()
    {
        return HasBoard() && SessionAssistant::main->isPlaying && !SessionAssistant::logic->IsFinished();
    }

    /// Whether the board would take a move now, a lesson's among them.
    static bool BoardTakesInput()
    {
        using namespace Match3Engine;
        return HasBoard() && SessionAssistant::main->isPlaying && !SessionAssistant::logic->IsFinished() &&
               ControlAssistant::main && !ControlAssistant::IsLocked();
    }

    /// A handler that acts on a tapped cell, other than those of normal play and of the oven mitten, which take taps
    /// as well but move by swipes.
    static bool BoosterInHand()
    {
        using namespace Match3Engine;
        if (!ControlAssistant::main)
            return false;
        const IHandlerVisitor& handler = ControlAssistant::main->Visitor();
        return dynamic_cast<const CellTapHandler*>(&handler) && !dynamic_cast<const DefaultHandlerVisitor*>(&handler);
    }

    /// The step of the lesson that is running; the last step is kept after its lesson.
    static const Match3Engine::FUEAction* RunningLessonStep()
    {
        using Match3Engine::FUEController;
        return HasBoard() && FUEController::fueInProgress ? FUEController::actionCurrent.get() : nullptr;
    }

    /// The cells that a running lesson points at: those it leaves open to touch, whatever kind of step it is, as it
    /// switches the touch of the others off. When the whole board or none of it is open, as when a window over the
    /// lesson opened and closed, those that its step names, or for a step that names none the specials and their
    /// neighbours.
    static std::vector<Ref<Match3Engine::Slot>> LessonCells()
    {
        using namespace Match3Engine;
        std::vector<Ref<Slot>> cells;
        const FUEAction* step = RunningLessonStep();
        if (!step)
            return cells;
        const auto& slots = FieldAssistant::main->allSlots;
        for (const Ref<Slot>& slot : slots)
            if (const auto collider = slot->GetComponent<Collider2D>(); collider && collider->IsEnabled())
                cells.push_back(slot);
        if (!cells.empty() && cells.size() < slots.size())
            return cells;
        cells.clear();
        // A lock step has no data.
        const auto* named = dynamic_cast<const FUELockAction*>(step)
                                ? nullptr
                                : dynamic_cast<const FUESlotStepData*>(&step->GetActionData());
        if (!named) {
            // A step that finds its cells as it runs, such as the rainbow's: the specials and their neighbours.
            for (const Ref<Slot>& slot : slots)
                if (const Ref<Chip> chip = slot->GetChip(); chip && chip->powerup != Chip::PowerupType::None)
                    for (const Ref<Slot>& near : slots)
                        if (std::abs(near->x - slot->x) + std::abs(near->y - slot->y) <= 1 &&
                            std::ranges::find(cells, near) == cells.end())
                            cells.push_back(near);
            return cells;
        }
        std::vector<Vec2> places = named->availSlots;
        places.push_back(named->centerSlot);
        places.push_back(named->nearSlot);
        for (const Vec2& at : places)
            if (const Ref<Slot> slot = FieldAssistant::main->GetSlot(int(at.x), int(at.y));
                slot && std::ranges::find(cells, slot) == cells.end())
                cells.push_back(slot);
        return cells;
    }

    /// The buttons that a running lesson's mask lets touches through to, such as that of the booster it teaches; its
    /// own window's are not among them.
    static std::vector<Ref<Button>> LessonButtons()
    {
        using namespace Match3Engine;
        std::vector<Ref<Button>> buttons;
        const auto masks = SceneObject::FindAll<UIFUEMaskController>();
        if (!RunningLessonStep() || std::ranges::none_of(masks, [](const Ref<UIFUEMaskController>& mask) {
                return mask->IsActiveAndEnabled() && mask->FinalHole();
            }))
            return buttons;
        for (const Ref<Button>& button : PressableButtons())
            if (!button->Owner()->GetComponentInParent<UIMatch3FUEWindow>())
                buttons.push_back(button);
        return buttons;
    }

    /// The swaps and taps that the board offers, with a match or a blast.
    static std::vector<SessionAssistant::Move> LegalMoves()
    {
        std::vector<SessionAssistant::Move> legal;
        auto& session = *SessionAssistant::main;
        for (const auto& moves :
             {session.FindMoves(), session.FindBombMoves(), session.FindRainbowMoves(), session.FindSplashMoves()})
            std::ranges::copy_if(moves, std::back_inserter(legal),
                                 [](const SessionAssistant::Move& move) { return move.solution.has_value(); });
        return legal;
    }

    /// Of the legal moves, those that start on a cell that the lesson leaves open, each turned to start there.
    static std::vector<SessionAssistant::Move> MovesFrom(const std::vector<Ref<Match3Engine::Slot>>& cells)
    {
        const auto isOpen = [&](int x, int y) {
            return std::ranges::any_of(
                cells, [&](const Ref<Match3Engine::Slot>& cell) { return cell->x == x && cell->y == y; });
        };
        std::vector<SessionAssistant::Move> open;
        for (SessionAssistant::Move move : LegalMoves()) {
            if (!isOpen(move.fromX, move.fromY)) {
                std::swap(move.fromX, move.toX);
                std::swap(move.fromY, move.toY);
            }
            if (isOpen(move.fromX, move.fromY))
                open.push_back(move);
        }
        return open;
    }

    /// Which step of a running lesson is current, and where it points.
    static std::string LessonStep()
    {
        const Match3Engine::FUEAction* step = RunningLessonStep();
        if (!step)
            return "";
        std::string text = fmt::format("lesson step {}", static_cast<const void*>(step));
        // A lock step has no data.
        if (dynamic_cast<const Match3Engine::FUELockAction*>(step))
            return text + " (a lock)";
        const auto& data = step->GetActionData();
        text += fmt::format(" \"{}\"", data.popupTextKey);
        if (const auto* slots = dynamic_cast<const Match3Engine::FUESlotStepData*>(&data))
            text += fmt::format(" at {:.0f},{:.0f}", slots->centerSlot.x, slots->centerSlot.y);
        return text;
    }

    /// For a game that shows nothing new: what could still take input, and why the other buttons cannot.
    static std::string WhyNothingAnswers()
    {
        std::string text = fmt::format("\n{} buttons can be pressed", PressableButtons().size());
        if (HasBoard())
            text += BoardTakesInput() ? "\nthe board takes moves" : "\nthe board takes no move";
        if (const std::string step = LessonStep(); !step.empty()) {
            text += "\nthe " + step + " stays; it points at these cells:";
            for (const Ref<Match3Engine::Slot>& cell : LessonCells())
                text += fmt::format(" {},{}", cell->x, cell->y);
        }
        return text + WhyNoButtonCanBePressed();
    }

    /// A match that the board offers, the step that a lesson asks for, or any touch of a cell.
    void MoveOnBoard()
    {
        using namespace Match3Engine;
        if (!HasBoard())
            return;
        // The cells lie under whatever window is over the board.
        if (QuitWithinReach())
            return PressButton();
        Did("moves");
        last = "a move on the board";
        // As a person follows the hand, most moves go where a running lesson points: at the button that it opens,
        // or else at its cells, with a tap where it has put a booster in hand, and with a match that starts there
        // where it waits for any move.
        if (const auto buttons = LessonButtons(); !buttons.empty() && random.Range(0, 3) > 0) {
            const Vec2 point = MiddleOf(*buttons.at(random.Range(0, static_cast<int>(buttons.size())))->Owner());
            Note("lesson button", point);
            return Tap(point);
        }
        if (const auto cells = LessonCells(); !cells.empty() && random.Range(0, 3) > 0) {
            if (const auto open = MovesFrom(cells); !open.empty() && !BoosterInHand() && random.Range(0, 2) == 0) {
                const auto& move = open.at(random.Range(0, static_cast<int>(open.size())));
                const Position from{move.fromX, move.fromY}, to{move.toX, move.toY};
                return from == to ? TapCell(from) : SwapCells(from, to);
            }
            const Ref<Slot>& cell = cells.at(random.Range(0, static_cast<int>(cells.size())));
            std::vector<Position> partners;
            for (const Ref<Slot>& other : cells)
                if (std::abs(other->x - cell->x) + std::abs(other->y - cell->y) == 1)
                    partners.push_back({other->x, other->y});
            if (partners.empty() || BoosterInHand() || random.Range(0, 3) == 0)
                return TapCell({cell->x, cell->y});
            return SwapCells({cell->x, cell->y}, partners.at(random.Range(0, static_cast<int>(partners.size()))));
        }
        // A booster in hand takes a tap on a cell, as its tip says, and no swap.
        if (BoardTakesInput() && BoosterInHand() && random.Range(0, 3) > 0) {
            const auto& slots = FieldAssistant::main->allSlots;
            if (!slots.empty()) {
                const Ref<Slot>& slot = slots.at(random.Range(0, static_cast<int>(slots.size())));
                return TapCell({slot->x, slot->y});
            }
        }
        if (const auto legal = LegalMoves(); !legal.empty() && random.Range(0, 4) > 0) {
            const auto& move = legal.at(random.Range(0, static_cast<int>(legal.size())));
            return SwapCells({move.fromX, move.fromY}, {move.toX, move.toY});
        }
        const auto& slots = FieldAssistant::main->allSlots;
        if (slots.empty())
            return;
        const Ref<Match3Engine::Slot> slot = slots.at(random.Range(0, static_cast<int>(slots.size())));
        const Position from{slot->x, slot->y};
        // One time in five the side is none, which makes it a tap.
        const Position to = from + Utils::SideOffset(static_cast<Match3Engine::Side>(random.Range(0, 5)));
        from == to ? TapCell(from) : SwapCells(from, to);
    }

    void LeaveAndComeBack()
    {
        Did("focus");
        Application::SetFocus(false);
        Wait(random.Range(0.1f, 3.f));
        Application::SetFocus(true);
    }

    /// Mostly hours or days on, now and then a few minutes back.
    void WindClock()
    {
        Did("clock");
        const int seconds = random.Range(0, 8) == 0 ? -random.Range(60, 900) : random.Range(600, 3 * 24 * 3600);
        Clock::Jump(TimeSpan::FromSeconds(seconds));
    }

    static void CheckBalance()
    {
        if (!GameController::HasInstance() || !GameController::IsProgressLoaded())
            return;
        const auto game = GameController::Instance();
        ProgressData& progress = GameController::GetProgress();
        for (const auto& [type, amount] : progress.Currency())
            if (amount < 0)
                throw Failure("the player has {} {}", amount, EnumName(type));
        for (const BoosterType type : EnumValues<BoosterType>())
            if (const int count = game->GetBoosterCount(type); count < 0)
                throw Failure("the player has {} {}", count, EnumName(type));
        if (game->GetHearts() < 0)
            throw Failure("the player has {} lives", game->GetHearts());
    }

    static bool CanBeChanged() { return !PressableButtons().empty() || BoardTakesInput(); }

    /// What a person would see change: the scene, the windows, the wallet, the level, its board and its lesson's step,
    /// and what can be pressed.
    static std::string Fingerprint()
    {
        std::string print;
        if (SceneLoader::HasInstance())
            print += SceneLoader::Instance()->CurrentSceneName;
        if (UIMainController::HasInstance())
            print += " windows: " + UIMainController::Instance()->GetAllActiveWindowNameId();
        if (GameController::HasInstance() && GameController::IsProgressLoaded()) {
            const auto game = GameController::Instance();
            print += fmt::format(" level {}/{} coins {} stars {} lives {}", game->GetMatch3Level(),
                                 game->GetMaxMatch3Level(), game->GetCoins(), game->GetStars(), game->GetHearts());
        }
        if (HasBoard())
            print += "\n" + DescribeBoard();
        if (const std::string step = LessonStep(); !step.empty())
            print += "\n" + step;
        for (const Ref<Button>& button : PressableButtons())
            print += "\n" + button->Owner()->Path();
        return print;
    }

    void Count()
    {
        for (const auto& [what, count] : counts)
            figures.Set(what, count);
        if (GameController::HasInstance() && GameController::IsProgressLoaded())
            figures.Set("level", GameController::Instance()->GetMatch3Level());
        if (const auto* network =
                dynamic_cast<const platform::DesktopAdvertising*>(&platform::Advertising::Current())) {
            figures.Set("videos", network->ShownCount());
            figures.Set("videos watched", network->WatchedCount());
        }
        CountStory();
    }

    /// How far random play took the story: quests started and finished, and town tutorials seen through.
    void CountStory()
    {
        if (!QuestSystem::HasInstance())
            return;
        int started = 0;
        int finished = 0;
        for (const auto& [id, quest] : QuestSystem::Instance()->AllQuests) {
            started += quest->Status >= Quest::State::Building;
            finished += quest->Status == Quest::State::Complete;
        }
        figures.Set("quests started", started);
        figures.Set("quests finished", finished);
        if (StorageController::HasInstance())
            figures.Set("tutorials done", StorageController::Instance()->Data().fueData.match3FUEs.size());
    }

    RandomGenerator random;
    Figures& figures;
    std::unique_ptr<LocalServer> server;
    std::map<std::string, int> counts;
    std::string last = "no gesture";
    /// Where the longest time without anything new was spent.
    std::string longestOn;
    bool inClan = false;
    /// Where a picture of a game that stands still goes.
    std::string shot;
    bool askedToJoin = false;
    std::string clanTag;
    std::unique_ptr<ServerPlayer> founder, member;
};

void RunMonkey(Arguments& arguments, Figures& figures)
{
    const double minutes = arguments.NumberOption("minutes", 30);
    if (minutes <= 0)
        throw Failure("--minutes must be above 0");
    if (const auto ads = arguments.Option("ads"))
        UseAdvertising(*ads);
    Monkey(Sandbox::Seed(), arguments.Flag("clan"), arguments.Option("shot").value_or(""), figures).Play(minutes);
}

const Registered<Subcommand> subcommands{
    {"monkey", "[--seed N] [--minutes M] [--ads MODE] [--clan] [--shot FILE.png]",
     "Plays the whole game for M game minutes (30) with random taps, swipes, back keys, focus changes and clock "
     "jumps, with a server of its own, and videos as MODE says (as the script command `ads`); with --clan the player "
     "is put into a clan of three once clans open. With --data it goes on from that folder's save, such as one that a "
     "script with `reach` left. Fails on an engine "
     "error, a negative balance, a minute in which a level in play shows nothing new (a window, its board, a lesson's "
     "step, the wallet, what can be pressed) whatever can be pressed, three minutes of that in the town and the "
     "windows "
     "between levels, or a minute in which nothing changes and nothing can be pressed; --shot saves the screen then.",
     RunMonkey},
};

} // namespace
} // namespace gametool
