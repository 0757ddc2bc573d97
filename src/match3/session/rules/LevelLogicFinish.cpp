// The end of a won level: party time, what is left of the limit going off as bombs, and the settlement.
#include "match3/session/rules/LevelLogic.h"

#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "core/RandFuncs.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "events/daily/DailyQuestController.h"
#include "events/pass/ZephyPassController.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/endings/UILevelCompleteWindow.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/starFxController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/chips/Splash.h"
#include "match3/tutorial/FUEController.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "social/Achievements.h"
#include "social/KelpSocialController.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {
namespace {

// By these names the tap-to-skip stops the conversions.
constexpr char MovesConversion[] = "ConvertLastMovesToPowerups";
constexpr char TimeConversion[] = "ConvertLeftTimeToPowerups";

constexpr int CoinsPerMoveLeft = 2;
constexpr float PartySeconds = 3.2f;
// Moves are turned into bombs in rounds, and each round goes off before the next begins. 100 moves
// make rounds of 40, 40 and 20.
constexpr int MovesPerRound = 40;
constexpr float SecondsBetweenMoves = 0.16f;
constexpr float MoveFlightSeconds = 0.35f;
// The spark outlives its flight by 0.1 s, so it is still there when the bomb appears at 0.35 s.
constexpr float MoveTrailSeconds = 0.45f;
constexpr float SecondsPerBomb = 5;
constexpr float SecondsBetweenTimeBombs = 0.1f;
constexpr float BombGlowSeconds = 2.2f;
constexpr float QuietBetweenWaves = 0.2f;
constexpr float SkipSpeed = 2;
/// How the analytics name leaving a level by winning it.
constexpr int ExitByWin = 2;

Routine WaitFor(SessionAssistant::Gate gate, float seconds)
{
    return SessionAssistant::WaitFor(gate, seconds);
}

// A chip that is held, covered or already being destroyed doesn't count. The loops that run while
// `HavePowerups` is true rely on this: a chip that is counted but can't go off would keep them
// running.
bool IsFree(Ref<Chip> chip)
{
    if (!chip || chip->IsDestroing() || chip->HasAbilities())
        return false;
    const Ref<Slot> slot = chip->GetSlot();
    return slot && !slot->GetLock() && !slot->GetBlock() && !slot->IsCovered() && !slot->GetShell();
}

// Collects the kinds in the order they are named. The result is a list of its own, so the caller
// can destroy chips while it walks through it.
template <class... Kinds>
std::vector<Ref<Chip>> FreeChipsOf()
{
    std::vector<Ref<Chip>> chips;
    const auto add = [&](const auto& behaviours) {
        for (const auto& behaviour : behaviours)
            if (behaviour && IsFree(behaviour->GetChip()))
                chips.push_back(behaviour->GetChip());
    };
    (add(FieldAssistant::GetCachedItems<Kinds>()), ...);
    return chips;
}

/// The side tracks count their levels by themselves.
bool AdvancesMainTrack(Match3Type type)
{
    using enum Match3Type;
    return type != TPL && type != Additional && type != Event && type != Training && type != Business;
}

void RemovePartyBanner()
{
    // The tap-to-skip calls this as well, because it may stop the party while the banner is still
    // up.
    HUDController::Instance()->PartyTimePopupSkeletonArt->Owner()->SetActive(false);
}

void EnrolInStarTournament()
{
    const auto storage = StorageController::Instance();
    if (!storage)
        return;
    const auto& progress = storage->Progress();
    const int leastLevel = ResourceManager::GetGameSettings()->StarTourAttendLevelLeast;
    Log("MAXMATCH3 = {} STAR TOUR = {} cur = {}", progress.MaxMatch3Level, leastLevel, progress.Match3Level);
    // The highest level reached decides, not the present one, and a player exactly at the least
    // level qualifies.
    if (progress.MaxMatch3Level < leastLevel)
        return;
    Log("玩家正在检查是否可以参加星星锦标赛");
    const auto social = KelpSocialController::Instance();
    if (!social || social->StarTourEventState != SocialEventState::Opening) {
        Log("星星锦标赛还未开启或者已经参加了");
    } else if (const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>("GameUI")) {
        // On the main track `BankWin` has already moved the player on, so this is the level after
        // the one just won.
        GameController::Instance()->enrollLevel = progress.Match3Level;
        Log("开始准备enroll curLevel = {}", progress.Match3Level);
        town->OnStarTourPreWarmPopupClosed({PopupCallbackType::Accepted});
    }
}

} // namespace

void LevelLogic::FinishLevel()
{
    StartRoutine(FinishLevelRoutine());
}

// The order is fixed: count the coins, bank them, run the show, settle. Counting and banking come
// before the show and without a wait between them, so that the win is saved before anything can
// interrupt it.
Routine LevelLogic::FinishLevelRoutine()
{
    Log("coin::1201 -- IEnumerator FinishLevelRoutine())");
    // Later calls end here. The flag also stops the counting of chains and the collecting of skill
    // energy.
    if (std::exchange(_finished, true))
        co_return;
    const auto session = SessionAssistant::main;
    session->showHint = session->enableShuffle = false;
    SessionAssistant::CountEvent();
    Destroy(SessionAssistant::fue);

    // A bot's run that leaves out the end of the level returns from here, with no coins counted,
    // nothing banked and no window.
    if (__debugMode && !__showStageComplete) {
        co_await WaitFor(&SessionAssistant::CanIFinish, 1);
        Log("coin::Bot 模式，不进入结算阶段。 等待一秒 yield break;");
        co_await Seconds(5);
        co_return;
    }

    ControlAssistant::LockInput();
    HUDController::StopMovesAnimatior();
    HUDController::HideBoosterButtonPanel();
    const auto game = GameController::Instance();
    const auto storage = StorageController::Instance();
    if (game)
        game->Match3LevelStarted(false);
    // Must come before the show, which uses up the very moves and bombs that are counted here, and
    // before the coin slot and the bank, which read the sums.
    CountCoins();
    if (!IsGoldCoinLevelFlag) {
        PlayUiSound("coinappear");
        ShowCoinSlot();
        // Read before `BankWin` raises the level, so a player still at level 0 gets no skip
        // button.
        if (storage && storage->Progress().Match3Level > 0)
            HUDController::ShowTapToSkipButton();
    }
    BankWin();

    co_await Until([session] { return session->CanIFinish(); });
    // A coin level has no show: its leftover moves are paid in the count but don't turn into
    // bombs.
    if (!IsGoldCoinLevelFlag) {
        StopWatchingLimit();
        // A skip that came first has started the settlement already.
        if (!_afterTapToSkip && _timerSession)
            co_await StartRoutine(ConvertLeftTimeToPowerups(), TimeConversion);
        else if (!_afterTapToSkip)
            co_await StartRoutine(ConvertLastMovesToPowerups(), MovesConversion);
    }
    // If a tap has started the settlement already, this call returns at once.
    co_await AfterTapToSkipProcedure(false);
}

// The rewards must hold an entry for coins; without one `at` throws. The reference points into
// `rewards` and doesn't outlive a change of its size.
LevelReward& LevelLogic::CoinReward()
{
    const auto found = std::ranges::find(rewards, SoftCurrencyType::Coins, &LevelReward::type);
    return rewards.at(found - rewards.begin());
}

// Sets two sums. The panel's sum starts at the bare reward and grows with each coin that lands,
// while the other is the level's worth in advance. A reward of 50, one bomb of type 0 and 10 moves
// left give 50 on the panel and 50 + 2 + 20 = 72 in advance.
void LevelLogic::CountCoins()
{
    _collectedCoinsCountForLeftPanelDisplay = _rewardForLevelComplete = CoinReward().count;
    _collectedCoinsCount = _rewardForLevelComplete + CountBombToCoins();
    // A timed level's endless moves pay nothing, and no count of moves may take the sum past what an int holds.
    if (!_timerSession)
        _collectedCoinsCount = static_cast<int>(
            std::min<int64_t>(_collectedCoinsCount + int64_t{CoinsPerMoveLeft} * std::max(MovesCount(), 0),
                              std::numeric_limits<int>::max()));
    // What the goal holds now is remembered, so that `SettleWin` can add only the coins that
    // arrive later.
    if (IsGoldCoinLevelFlag)
        _collectedCoinsCount += _goalCoinsCounted = GoalCoins();
}

void LevelLogic::BankWin()
{
    const auto game = GameController::Instance();
    const auto storage = StorageController::Instance();
    if (!storage)
        return;
    // Whatever the win has earned by now comes in the save that ends the level, so that a game ended during the show
    // keeps it all with the level; the settlement adds only what the show earns beyond it. That save also says that
    // the level has ended, or a start after a kill would take a heart for a won level.
    if (game) {
        // The guard's scope ends before the `SaveAll` below, so the level, the pass and the coins
        // are changed under it and then written together.
        HeldSaves held(*storage);
        // A win on a side track leaves the main level and the pass as they are, but its rewards
        // are banked all the same.
        if (AdvancesMainTrack(_levelType)) {
            game->SetMatch3Level(storage->Progress().Match3Level + 1);
            if (ZephyPassController::HasInstance())
                ZephyPassController::Instance()->CountWonLevel(LevelLoadController::GetCurrentLevelNum());
        }
        // Works on a copy: `rewards` keeps the bare coin reward until `SettleWin` writes the final
        // sum into it.
        std::vector<LevelReward> earned = rewards;
        for (LevelReward& reward : earned)
            if (reward.type == SoftCurrencyType::Coins)
                reward.count = std::max(_collectedCoinsCountForLeftPanelDisplay, _collectedCoinsCount);
        game->BankMatch3Win(earned);
        if (const auto quests = DailyQuestController::Instance())
            quests->GetQuestCollectedLastLevel();
    }
    // Runs without a game controller too.
    storage->SaveAll(true);
}

// The coins of the bombs need this slot as their target; without it `CollectCoinsFromBombs` sends
// none.
void LevelLogic::ShowCoinSlot()
{
    HUDController::ResetProgress();
    HUDController::AddSlotToCollectPanel(ChipType::Coin);
    HUDController::SetCollectPanelSlotData(ChipType::Coin, _collectedCoinsCountForLeftPanelDisplay);
    Log("coin::1201 面板金币数 _collectedCoinsCountForLeftPanelDisplay={}", _collectedCoinsCountForLeftPanelDisplay);
}

// A tap may stop this at any of its waits. Whatever it turns on, here the blur and the banner,
// `OnClickTapToSkip` must therefore turn off again.
Routine LevelLogic::ShowPartyTime()
{
    const auto hud = HUDController::Instance();
    const auto banner = hud->PartyTimePopupSkeletonArt->Owner();
    hud->BlurGridForMixRainbow();
    banner->SetActive(true);
    co_await EndOfFrame();
    banner->SetLocalPosition(Vec3(0));
    HUDController::ShowPartyTimePopup();
    co_await Seconds(PartySeconds);
    RemovePartyBanner();
    co_await Seconds(0.1);
    hud->UnBlurGridForMixRainbow();
}

Routine LevelLogic::ConvertLastMovesToPowerups()
{
    co_await ShowPartyTime();
    // Where the moves counter stands depends on the shape of the screen.
    if (const auto counter = HUDController::GetCollectPanelSlotPos(ChipType::Cap, true))
        SessionAssistant::main->MoveFlyPos->SetWorldPosition(*counter);
    while (MovesCount() >= 1) {
        for (int left = std::min(MovesCount(), MovesPerRound); left > 0; --left) {
            // The move is spent before a slot is looked for. A board with no slot to offer then
            // still brings the count to zero, and the loop ends.
            SetMovesCount(MovesCount() - 1);
            if (const Ref<Slot> slot = FieldAssistant::main->GetRandomSlotToReplaceChip(true)) {
                ConvertMoveAt(slot);
                co_await Seconds(SecondsBetweenMoves);
            }
        }
        co_await Seconds(0.2);
        // Setting the round off clears the board, which makes room for the bombs of the next
        // round.
        co_await CollapseAllPowerups();
    }
    // With no moves left the loop above never runs, and this alone sets off the bombs that were
    // already on the board.
    while (HavePowerups())
        co_await CollapseAllPowerups();
}

// The slot must hold a chip, whose id is handed on as the colour of the bomb.
void LevelLogic::ConvertMoveAt(Ref<Slot> slot)
{
    ContentAssistant::main->GetItem(Constants::BOMB_APPEAR_EFFECT, slot->WorldPosition());
    // The draw is weighted, and the index drawn is the `BombType`.
    const int bombType = RandFuncs::Sample(_bombWeightForConvertMoves);
    PlayUiSound("movestobombs");
    const auto spark = ContentAssistant::main->GetItem("MoveToBomb2");
    UIAnimationAssistant::SetParentZero(spark, SessionAssistant::main->MoveFlyPos);
    Tweens::Move(spark, slot->WorldPosition(), MoveFlightSeconds);
    Destroy(spark, MoveTrailSeconds);
    // The delay equals the spark's flight, so the bomb appears as the spark arrives.
    StartRoutine(AddPowerupWithDelay(slot->x, slot->y, 0, bombType, slot->GetChip()->id, MoveFlightSeconds));
}

Routine LevelLogic::ConvertLeftTimeToPowerups()
{
    co_await ShowPartyTime();
    ShowCoinSlot();
    // Bombs left from play go off first, before the time is turned into new ones.
    co_await CollapseAllPowerups();
    // Whole seconds only: 12.7 becomes 12. Unless the cap is lower, that makes three bombs, the
    // time going 12, 7, 2 and then 0.
    SetTimeLeft(std::trunc(TimeLeft()));
    while (TimeLeft() > 0) {
        const int bombs =
            std::min(CeilToInt(TimeLeft() / SecondsPerBomb), Constants::CONVERT_TO_POWERUP_MAX_BOMBS_COUNT);
        for (int i = 0; i < bombs; ++i) {
            const float left = TimeLeft() - SecondsPerBomb;
            // A rest below one second is dropped, so the time never turns negative and the outer
            // loop ends.
            SetTimeLeft(left < 1 ? 0 : left);
            const Ref<Slot> slot = FieldAssistant::main->GetRandomSlotToReplaceChip(true);
            const auto appear = ContentAssistant::main->GetItem(Constants::BOMB_APPEAR_EFFECT);
            // Without a free slot there is no bomb, but its five seconds are gone already, so the
            // loop can't get stuck.
            if (slot) {
                appear->SetWorldPosition(slot->WorldPosition());
                const BombType kind = Random::Value() < 0.5f ? BombType::Bomb_V : BombType::Bomb_H;
                StartRoutine(AddPowerupWithDelay(slot->x, slot->y, 0, static_cast<int>(kind), slot->GetChip()->id,
                                                 Constants::WAIT_BOMB_APPEAR_EFFECT));
            }
            co_await Seconds(SecondsBetweenTimeBombs);
        }
        co_await Seconds(0.6);
        co_await CollapseAllPowerups();
    }
}

// Takes coordinates and not the chip, because the chip in that place may be another one once the
// delay is over.
Routine LevelLogic::AddPowerupWithDelay(int x, int y, int radius, int bombType, int chipColor, float delay)
{
    co_await Seconds(delay);
    const Ref<Chip> bomb =
        FieldAssistant::main->AddPowerup(x, y, radius, static_cast<BombType>(bombType), chipColor, 0, 0, false);
    // The field may return no bomb, and then there is nothing for the glow to hang on.
    if (!bomb)
        co_return;
    const auto glow = ContentAssistant::main->GetItem("Combine_ overall", bomb->WorldPosition());
    UIAnimationAssistant::SetParentZero(glow, bomb->Owner());
    Destroy(glow, BombGlowSeconds);
}

// Sets the special chips off in waves. An explosion can make or uncover further ones, so the board
// is searched anew after each wave until none is left.
Routine LevelLogic::CollapseAllPowerups()
{
    co_await WaitFor(&SessionAssistant::CanIWait, QuietBetweenWaves);
    while (HavePowerups()) {
        // These kinds must match those that `HavePowerups` looks for. A kind that is found there
        // but missing here would never go off, and the loop would not end.
        std::vector<Ref<Chip>> wave = FreeChipsOf<Bomb, FlyFishBomb, Rainbow>();
        SessionAssistant::CountEvent();
        // From left to right; chips in the same column keep the order in which they were found.
        std::ranges::stable_sort(wave, {}, &Chip::X);
        // A chip may be gone before its turn, taken by the explosion of an earlier one in the same
        // wave.
        for (const Ref<Chip>& chip : wave)
            if (chip)
                chip->DestroyChip();
        co_await WaitFor(&SessionAssistant::CanIWait, QuietBetweenWaves);
        co_await Seconds(0.1);
    }
}

std::vector<Ref<Chip>> LevelLogic::FindBombs()
{
    return FreeChipsOf<Bomb, FlyFishBomb>();
}

std::vector<Ref<Chip>> LevelLogic::FindRainbows()
{
    return FreeChipsOf<Rainbow>();
}

std::vector<Ref<Chip>> LevelLogic::FindSplashs()
{
    return FreeChipsOf<Splash>();
}

// Splashes are left out on purpose of the loops above, which don't set them off and would wait for
// them forever.
bool LevelLogic::HavePowerups()
{
    return !FindBombs().empty() || !FindRainbows().empty();
}

// The factor is drawn anew on each call, so the same arguments give different results: 10 moves
// and 5 powerups pay between 18 and 30.
int LevelLogic::GetCoinsCount(int movesCount, int powerupCount)
{
    return RoundToInt(Random::Range(1.2f, 2.f) * static_cast<float>(movesCount + powerupCount));
}

// Cuts the show short. The conversions are stopped first, so that neither can raise the banner or
// the blur again after they are cleared here. The doubled speed lasts until the settlement sets it
// back to 1.
void LevelLogic::OnClickTapToSkip()
{
    Log("1201 OnClickTapToSkip");
    Time::SetScale(SkipSpeed);
    HUDController::HideTapToSkipButton();
    StopRoutine(MovesConversion);
    StopRoutine(TimeConversion);
    RemovePartyBanner();
    HUDController::Instance()->UnBlurGridForMixRainbow();
    StartRoutine(AfterTapToSkipProcedure(true));
}

// Both the tap and the regular end of the show come here, and whichever is first does the work.
// Only the tap asks for the extra pause.
Routine LevelLogic::AfterTapToSkipProcedure(bool wait)
{
    Log("Start After Tap To Skip Procedure. THIS STEP IS IMPORTANT TO UPDATE DATA!");
    Log("AfterTapToSkipProcedure");
    // A second run would settle the same win twice.
    if (std::exchange(_afterTapToSkip, true)) {
        Log("coin::1201 重复调用 AfterTapToSkipProcess   --  stopped ");
        co_return;
    }
    const auto session = SessionAssistant::main;
    _fieldremoved = true;
    HUDController::HideTapToSkipButton();
    HUDController::DisableButtons(true);
    ControlAssistant::LockInput();
    session->StopThreeCoroutinesForLevelFinish();
    EnrolInStarTournament();

    if (wait)
        co_await Seconds(0.5);
    // What is still exploding or falling must come to rest first, since its coins count until
    // `SettleWin` closes the sum.
    co_await WaitFor(&SessionAssistant::CanIFinish, 0.5f);
    HUDController::DisableButtons(true);
    co_await WaitFor(&SessionAssistant::NoFallenChips, 1);

    session->StopThreeCoroutines();
    FieldCamera::Instance()->HideField();
    HUDController::HideHUD();
    session->EndSession(true, false);
    // Must come before the window opens, because the window is given `rewards` and needs the final
    // coins in it.
    SettleWin();
    HUDController::HideBoosterButtonPanel();
    Time::SetScale(1);
    OpenCompleteLevelWindow(_share && ResourceManager::GetGameSettings()->sharingSettings.enableMatch3Share);
}

void LevelLogic::SettleWin()
{
    // From here on `CollectCoins` pays nothing.
    _isCoinsFinalCalculated = true;
    // The coins that the goal took after the level's end count too.
    if (IsGoldCoinLevelFlag)
        _collectedCoinsCount += GoalCoins() - _goalCoinsCounted;
    // The larger sum wins, so a skipped show costs the player nothing. If 72 were counted in
    // advance and the panel stands at 56 after a tap, 72 are paid; if the full show brought the
    // panel to 80, 80 are paid.
    CoinReward().count = coinsFinal = std::max(_collectedCoinsCountForLeftPanelDisplay, _collectedCoinsCount);
    Log("coins 检查是否改写成功：{}", coinsFinal);

    const auto game = GameController::Instance();
    Match3AnalyiticsController::OnGetCurrency(rewards);
    Match3AnalyiticsController::OnSetLevelStars(game && game->IsInfiniteDoubleStar() ? 2 : 1);
    Match3AnalyiticsController::OnLevelScore(HUDController::GetScore());
    Match3AnalyiticsController::EndMatch3(true, ExitByWin);
    AppTrackerController::TrackLevelCompleteOnRegDayEvents();

    // What the show has gathered for the daily quest is counted into the same save as its coins.
    if (const auto quests = DailyQuestController::Instance())
        quests->GetQuestCollectedLastLevel();
    if (game) {
        // Gets the full final sum, although `BankWin` has banked a part of it before the show.
        game->CompleteMatch3Level(rewards);
        StorageController::Instance()->SaveAll(true);
    }
    Achievements::LevelComleted(LevelLoadController::GetCurrentLevelNum());
    Log("//todo 临时屏蔽 SocialServices.PostLevelToLeaderBoard");
}

void LevelLogic::OpenCompleteLevelWindow(bool share)
{
    // The star effects may not exist, and the window opens either way.
    if (starFxController::myStarFxController)
        starFxController::myStarFxController->HideStars();
    else
        Log("star fx controller not exists");
    StartRoutine(levelCompleteCoroutine(share));
}

Routine LevelLogic::levelCompleteCoroutine(bool share)
{
    const int level = LevelLoadController::GetCurrentLevelNum();
    if (const auto quests = DailyQuestController::Instance())
        quests->GetQuestCollectedLastLevel();
    if (const auto window = UIMainController::Instance()->GetWindow<UILevelCompleteWindow>("LevelComplete")) {
        window->SetData(rewards, share, _levelKey, _levelType, level, HUDController::GetScore(), _timerSession);
        window->OpenWindow();
    }
    // The chips go even when the window could not be had.
    SessionAssistant::main->DestoryActiveChips();
    co_return;
}

} // namespace Match3Engine
