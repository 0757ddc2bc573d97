/*
 * Presents a won level's score, coins, stars and difficulty dress, then takes the player out of
 * the level or into a replay. SetData has to run before OpenWindow, which reads the level, score
 * and star count that it stored. OpenWindow keeps the buttons off and leaves it to delayed calls
 * to start the star effect and wake the buttons. The ways out go through CloseWindow, which
 * cancels those calls if they are still pending.
 */
#include "match3/screens/endings/UILevelCompleteWindow.h"

#include "content/localization/Language.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "content/localization/styles/TextStyleBase.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/chefgift/GiftWin.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/endings/UIPlayerLevelRankPopup.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/starFxController.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "social/ranking/LevelStatsController.h"
#include "social/sharing/UISysSharePopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

// Shorter than StarDelay, so the buttons work before the star effect starts and the player may
// leave without seeing it.
constexpr float ButtonDelay = 0.5f;
constexpr float StarDelay = 0.7f;
constexpr int HighestGift = 3;
// Indexed by hardlveltype, 0 to 2; an ordinary level has no title.
constexpr const char* DifficultyTitles[] = {"", "Hard", "Super Hard"};

const GameSettings& Settings()
{
    return *GameController::Instance()->GameSettings();
}

bool IsRankingOpen()
{
    // The player has to be past the opening level: with a setting of 20, the ranking opens at 21.
    return GameController::Instance()->GetMaxMatch3Level() > Settings().LevelPlayerRankOpenLevel;
}

void OnRankingResult(const PopupCallbackParameters& result)
{
    // Only a denied result reaches the player, as the lost-connection popup; the others are just
    // logged.
    if (result.CallbackType == PopupCallbackType::Denied) {
        Log("没有获取到fb数据，无法打开关卡排行榜");
        GameController::Instance()->OnOpenLostConnectionPopup();
    } else {
        Log("{}",
            result.CallbackType == PopupCallbackType::Skip ? "排名条件不足，不显示关卡排行榜" : "正常显示关卡排行榜");
    }
}

} // namespace

ENGINE_TYPE(UILevelCompleteWindow, UIBaseWindow);

void UILevelCompleteWindow::Describe(TypeBuilder<UILevelCompleteWindow>& type)
{
    ENGINE_REQUIRED(type, starContainer, BtnContinue, BtnClose, BtnShare, BtnPlayerRank, maxlevelQuitButton, ChefGift,
                    backgroundEffect);
    ENGINE_REQUIRED(type, DiffBgUpSp, DiffBgDownSp, DiffBgBottomAdlist, DiffTitleBgSpL, DiffTitleBgSpR,
                    LocalizedTextStyleComponentCurrentScore, DiffTitle, LevelNum, currentScoreNum, rewardCoinsText);
    ENGINE_FIELDS(type, DiffBgUpSprite, DiffBgDownSprite, DiffTitleBgSprite, textStyleArr, sysSharePopupWillShow,
                  sysShareWindow);
    ENGINE_METHODS(type, OnClickContinueButton, OnClickCloseButton, OnClickPlayerLevelRankButton, OnClickSysShareButton,
                   QuitMatch3, ReplayPostProcess);
}

void UILevelCompleteWindow::SetData(const std::vector<LevelReward>& rewards, bool shareAllowed, const std::string& key,
                                    Match3Type levelType, int level, int score, bool)
{
    // Tweens left from an earlier showing must not go on over the new values.
    StopAllTweens();
    Log("coin: 1201 SetData  rewardsData ={}", rewards.size());
    currentLevel = level;
    oldstarsCount = 0;
    share = shareAllowed;
    match3Type = levelType;
    levelKey = key;
    currentLevelScore = score;
    // Set before SetDiffcultTemplate, which picks pictures, title and text style by it.
    hardlveltype = LevelMapAssistant::getkvLevelBalanceLevelDiffcult(level);
    CheckMaxLevel();
    rewardsData = rewards;
    // Appended last, and CreateUIRewards keeps the count of the last Stars entry, so starCounts
    // ends up as 1 whatever the given rewards hold.
    rewardsData.push_back({SoftCurrencyType::Stars, 1});
    CreateUIRewards();
    SetDiffcultTemplate();
    ShowLevelLine();
}

void UILevelCompleteWindow::CheckMaxLevel()
{
    const int last = Settings().GetMaxMatch3Level(LevelLoadController::Match3Type, LevelLoadController::LevelKey);
    // Needs both the setting and the last level: if that is 50, the button shows at 50 and beyond,
    // but not at 49.
    maxlevelQuitButton->SetActive(Settings().useNextButtonInMatch3 && LevelLoadController::CurrentLevel >= last);
}

void UILevelCompleteWindow::CreateUIRewards()
{
    for (const LevelReward& reward : rewardsData)
        if (reward.type == SoftCurrencyType::Stars)
            GameController::Instance()->StarAscendLastLevel = starCounts = reward.count;
    // Only the first Coins entry is shown, and 0 when there is none.
    const auto coins = std::ranges::find(rewardsData, SoftCurrencyType::Coins, &LevelReward::type);
    rewardCoinsText->SetNumber(coins == rewardsData.end() ? 0 : coins->count);
}

void UILevelCompleteWindow::SetDiffcultTemplate()
{
    // Each picture list needs an entry for every difficulty that can occur, as at() throws on a
    // missing one.
    DiffBgUpSp->SetSprite(DiffBgUpSprite.at(hardlveltype));
    for (const auto& picture : {DiffBgDownSp, DiffBgBottomAdlist})
        picture->SetSprite(DiffBgDownSprite.at(hardlveltype));
    for (const auto& picture : {DiffTitleBgSpL, DiffTitleBgSpR})
        picture->SetSprite(DiffTitleBgSprite.at(hardlveltype));
    DiffTitle->SetText(DifficultyTitles[hardlveltype]);
    LocalizedTextStyleComponentCurrentScore->textStyle = textStyleArr.at(hardlveltype);
    LocalizedTextStyleComponentCurrentScore->ApplyStyle();
}

void UILevelCompleteWindow::ShowLevelLine()
{
    const int level = LevelLoadController::GetCurrentLevelNum();
    // These two types show a plain level number. The others show a step and a total, which is one
    // less than the maximum in the settings: 11 gives 10.
    if (match3Type == Match3Type::Default || match3Type == Match3Type::Additional)
        LevelNum->SetText(fmt::format("{} {}", Language::Get("TasksForLevelWindow.TitleFmt", "Common"), level));
    else
        LevelNum->SetText(Format(Language::Get("PopupTitle.LevelStep"), level,
                                 Settings().GetMaxMatch3Level(match3Type, levelKey) - 1));
}

void UILevelCompleteWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    HUDController::DisableButtons(true);
    // Off until the delayed EnableClick, so that a tap left over from play does not close the
    // window at once.
    EnableButtons(false);
    BtnPlayerRank->Owner()->SetActive(IsRankingOpen());
    UIMainController::Instance()->skip->SetActive(false);
    UpdateStarAndScores();
    AudioAssistant::ShotWithFadeSoundFX("YouWin", 0.5f, 3, -3);
    // Index 1 makes the effect the second child instead of the last.
    Instantiate(backgroundEffect, Owner())->SetSiblingIndex(1);
    CallLater(StarDelay, [this] { PlayStarFX(); });
    CallLater(ButtonDelay, [this] { EnableClick(); });
    CheckChefGift();
}

void UILevelCompleteWindow::EnableButtons(bool enabled)
{
    for (const auto& button : {BtnContinue, BtnClose, BtnShare, BtnPlayerRank})
        button->interactable = enabled;
}

void UILevelCompleteWindow::UpdateStarAndScores()
{
    // Without a stats controller only the record is skipped; the score is still shown.
    if (const auto stats = LevelStatsController::Instance()) {
        stats->GetlevelStatsItem(currentLevel);
        stats->UpdateLevelStars(currentLevel, oldstarsCount + starCounts, currentLevelScore);
    }
    Log("star::上传分数：初次 上传{} {} {} currentLevelScore {} star count = {}", EnumName(match3Type), levelKey,
        currentLevel, currentLevelScore, starCounts);
    currentScoreNum->SetText(Language::Get("LevelComplete.Score", "Common") + NumberTexts::Amount(currentLevelScore));
}

void UILevelCompleteWindow::PlayStarFX() const
{
    const auto stars = starFxController::myStarFxController;
    // The effect is an extra: without its controller the window carries on and only logs.
    if (!stars)
        return Log("PlayStarFX fatal error ");
    stars->ea = starCounts;
    stars->Reset();
}

void UILevelCompleteWindow::CheckChefGift()
{
    const auto game = GameController::Instance();
    // Past the opening level, as with the ranking: a setting of 30 opens the gift at 31.
    const bool open = game->GetMaxMatch3Level() > Settings().ChefsGiftOpenLevel;
    DiffBgBottomAdlist->Owner()->SetActive(open);
    ChefGift->SetActive(open);
    if (!open || !GiftWin::instance)
        return;
    const int streak = game->GetWinningStreakValue();
    // The streak becomes an index from 0 to 3: 0 and 1 give 0, 3 gives 2, and 4 or more give 3.
    // ToLevel below gets the streak itself, unclamped.
    GiftWin::instance->SetDate(std::clamp(streak - 1, 0, HighestGift));
    GiftWin::instance->ToLevel(streak);
}

void UILevelCompleteWindow::OnClickCloseButton()
{
    // Buttons and the escape key both lead here, so a second press after closing must not quit the
    // level again.
    if (!IsWindowVisible())
        return;
    CloseWindow();
    GameController::Instance()->QuitMatch3Level();
}

void UILevelCompleteWindow::OnClickPlayerLevelRankButton()
{
    if (!IsWindowVisible() || !IsRankingOpen())
        return;
    const auto ranking = UIMainController::Instance()->GetWindow<UIPlayerLevelRankPopup>("PlayerLevelRank");
    // A second press while the ranking is up must not set its data and open it anew.
    if (!ranking || ranking->IsWindowVisible())
        return;
    Log("打开关卡排行榜，分享弹窗 = {} true则为后面有分享，false则为后面没有分享", sysSharePopupWillShow);
    ranking->SetData(currentLevelScore, currentLevel, oldstarsCount + starCounts, OnRankingResult, true,
                     sysSharePopupWillShow);
    ranking->OpenWindow();
}

void UILevelCompleteWindow::QuitMatch3()
{
    // Switched off before anything else, so no other button can start a second way out.
    EnableButtons(false);
    if (!IsWindowVisible())
        return;
    CloseWindow();
    // Captures nothing from this window, so it can run after the window has closed, either at once
    // or when the share window calls it.
    const Action leave = [] {
        Character::PoseCurrent(CharacterSkeletonPose::idle);
        GameController::Instance()->QuitMatch3Level();
    };
    // The share window has to exist as well as be due; otherwise the player leaves straight away
    // instead of waiting for a callback that would not come.
    if (sysSharePopupWillShow && sysShareWindow) {
        sysShareWindow->SetCallback(leave);
        return sysShareWindow->OpenWindow();
    }
    Log("{}", sysSharePopupWillShow ? "分享弹窗还没有初始化" : "不显示分享弹窗");
    leave();
}

void UILevelCompleteWindow::ReplayPostProcess()
{
    if (!IsWindowVisible())
        return;
    // Without a heart there is nothing to replay with, so this becomes an ordinary close.
    if (!LevelEnding::CanPlayAgain())
        return OnClickCloseButton();
    const auto tryAgain =
        UIMainController::Instance()->GetWindow<UITryLevelAgainWindow>(UIConstants::WINDOW_TRY_LEVEL_AGAIN);
    tryAgain->SetData(LevelLoadController::loadedLevelNum, true);
    tryAgain->OpenWindow();
    CloseWindow();
    AudioAssistant::main->PlayMusic("Match3SceneMusic");
    // Comes after PlayMusic, so that the player's music setting has the last word over the track
    // just started.
    LevelEnding::RestoreMusic();
}

void UILevelCompleteWindow::StopAllTweens()
{
    Log("StopAllTweens");
    Tweens::Kill(this);
}

void UILevelCompleteWindow::DestroyStarFX()
{
    // Searches by tag, not by owner, so it removes whatever objects carry "Effects", including
    // ones this window did not create.
    for (const Ref<SceneObject>& effect : SceneObject::FindWithTag("Effects"))
        Destroy(effect);
}

void UILevelCompleteWindow::CloseWindow()
{
    // Clears pending work before the base class closes the window: closing after 0.6 would
    // otherwise still let the star effect start at 0.7.
    StopAllRoutines();
    StopAllTweens();
    CancelCalls();
    DestroyStarFX();
    UIBaseWindow::CloseWindow();
}
