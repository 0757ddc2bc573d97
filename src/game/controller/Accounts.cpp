// What the game does about logins, invitations, updates, clans and tournaments.
#include "game/GameController.h"

#include "analytics/AnalyticsController.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "cutscenes/actions/ActionShowGetFacebookAward.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Time.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/Rewards.h"
#include "player/save/SaveUserData.h"
#include "quests/Quest.h"
#include "quests/QuestSystem.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/inbox/RequestsManager.h"
#include "social/mail/MailManager.h"
#include "social/mail/Mails.h"
#include "social/mail/UIMailPopup.h"
#include "town/buildings/LocationController.h"
#include "town/characters/BaseCharacter.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int FirstLevelWithLoginReward = 50;
constexpr char MaterialsTrack[] = "Materials";
constexpr char UpdateMail[] = "UpdateApp";
constexpr char ProbeAddress[] = "";
constexpr double ProbeSeconds = 2;
constexpr double ClanReopenPause = 0.08;

// Callers must test the result, as the window may not be there.
template <class T>
Ref<T> Window(const std::string& nameId)
{
    return UIMainController::Instance()->GetWindow<T>(nameId);
}

Ref<KelpSocialController> Social()
{
    return KelpSocialController::Instance();
}

// Asks the server about a tournament once the player's highest level has reached `firstLevel`. The
// answer goes to RemoteTriggerCallback. The pointer to member lets the clan and the star
// tournament share this code, each with its own state field.
void CheckTournament(RemoteTriggerType trigger, int firstLevel, SocialEventState KelpSocialController::* state)
{
    if (GameController::GetProgress().MaxMatch3Level < firstLevel)
        return;
    // The answer may come after the controller has gone, so the reference is tested before use.
    const auto answer = [game = GameController::Instance()](const RemoteTriggerResponse& response) {
        if (game)
            game->RemoteTriggerCallback(response);
    };
    // When the trigger call returns false the state goes back to None, provided there is a social
    // controller to hold it.
    if (!GameServer::Instance().CommonRemoteTrigger(trigger, answer) && Social())
        (*Social()).*state = SocialEventState::None;
}

// Waits until the request is done or ProbeSeconds have passed, whichever comes first, and then
// calls back exactly once with the result.
Routine Probe(std::function<void(bool)> callback)
{
    const HttpRequest request = HttpRequest::Get(ProbeAddress).Send();
    const double deadline = Time::Now() + ProbeSeconds;
    // Capturing by reference works here because the request and the deadline live in the routine's
    // own frame, which lasts across the wait.
    co_await Until([&] { return request.IsDone() || Time::Now() >= deadline; });
    Log("CheckGoogleConnection error: {}, done: {}", request.Error(), request.IsDone());
    // A request that ran out of time may not have failed yet, so being done is tested too; a
    // timeout counts as no connection.
    callback(request.IsDone() && !request.Failed());
}

} // namespace

void GameController::OnFbLogin(bool succes)
{
    // Leaves before everything below, tracking included. At level 49 a login does nothing here;
    // from level 50 on it is handled, unless the setting puts the button on the loading screen.
    if (ResourceManager::GetGeneralSettings()->ShowButtonONLoadingScreen ||
        GetMatch3Level() < FirstLevelWithLoginReward)
        return;
    if (succes) {
        const Ref<UIBaseWindow> signIn = UIMainController::Instance()->GetWindow(UIConstants::POPUP_FB_LOGIN);
        if (signIn && signIn->IsWindowVisible())
            signIn->CloseWindow();
        // The flag is set by RewardFirstFacebookLogin itself, so the coins are paid for the first
        // successful login only.
        if (!GetProgress().EverLoginToFacebook)
            RewardFirstFacebookLogin();
        FacebookActions::GetMyFacebookProfile(true);
    }
    // Failed logins get here too and are tracked with `succes` false.
    FacebookActions::TrackConnection(FacebookActions::ResultPhase, succes, FBloginRef);
}

void GameController::RewardFirstFacebookLogin()
{
    {
        // The coins come in the save that marks the login, so that a game ended before the award has shown them
        // keeps both; the award and the welcome dialogue only show them.
        const HeldSaves held(*StorageController::Instance());
        GetProgress().EverLoginToFacebook = true;
        CoinsReward(gameSettings->facebook_login_reward_coins).ReceiveReward();
    }
    // Comes after the block, so `held` has been destroyed by the time this save is asked for.
    StorageController::Instance()->SaveAll(true);
    const ProgressData& progress = GetProgress();
    // The popup is queued at once when the dialogue has been shown or the player is past its last
    // level. With a limit of 8, a player at level 9 gets the popup, while one at level 8 who has
    // not seen the dialogue gets the award there.
    if (progress.EverShowInputDialog ||
        progress.MaxMatch3Level > ResourceManager::GetGeneralSettings()->DialogWelcomRepeatLevel)
        return ShowFacebookAwardInqueue();
    // The welcome dialogue is still to come, and shows the award itself.
    ActionShowGetFacebookAward::ReadyShowAction = true;
    SceneLoader::Instance()->StartRoutine(ActionManager::StartInputDialogStageLevel8(true));
}

void GameController::OnFbLogout()
{
    if (AnalyticsController::HasInstance())
        AnalyticsController::TrackDisconnectFacebook(GetMatch3Level(),
                                                     GetMatch3Level(MaterialsTrack, Match3Type::Additional));
}

void GameController::ShowFacebookAwardInqueue()
{
    const auto coins = std::make_shared<CoinsReward>(gameSettings->facebook_login_reward_coins);
    const auto popup = Window<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    // The login has paid the coins; without the popup they come unannounced.
    if (!popup)
        return;
    popup->SetData(
        {coins}, OpenBoxTitleType::reward, GiftBoxSpineType::BrownBoxSpine, AudioClipType::Reward, [] {}, "", false,
        true);
    popup->OpenWindowInQueue();
}

void GameController::ReceiveInviteAward()
{
    // The list is emptied before the loop starts, so a second call can't turn the same friends
    // into requests again, and the loop walks a list that nothing else can change.
    for (const InvitedListFriendInfo& invited : std::exchange(listInvitedFriendID, {})) {
        Log("ReceiveInviteAward: {}", invited.facebookID);
        const FriendInfo sender{.FacebookID = invited.facebookID,
                                .FirstName = invited.facebookFirstName,
                                .PictureUrl = invited.facebookIconUrl,
                                .UserTag = invited.userTag,
                                .UserNick = invited.gameName};
        RequestsManager::Instance()->AddRequest({sender, RequestInfo::RequestType::InviteGift, 0, "CommonReward"});
    }
}

// Puts the update mail before a player whose recorded build is older than the running one. With
// 120 recorded and build 125 running, the mail opens; with 125 recorded, nothing happens.
void GameController::CheckUpdateAward()
{
    const Asset<GeneralSettings> general = ResourceManager::GetGeneralSettings();
    if (general->DontCheckUpdateAward)
        return;
    // A reference into the progress, so the assignment below changes the player's data.
    int& acknowledged = GetProgress().LastSaveBuildNumber;
    // Zero means that no build has been recorded yet. Such a player takes the running build as the
    // starting point and so gets no update mail for it.
    if (acknowledged == 0)
        acknowledged = general->GetBuildNumber();
    if (acknowledged >= general->GetBuildNumber())
        return;

    const Ref<MailManager> inbox = MailManager::CreateInstance(true);
    // An older build number stays as it is in this method, so a later call may come here again;
    // the search keeps the mail from being added twice.
    if (std::ranges::find(inbox->mails, UpdateMail) == inbox->mails.end())
        inbox->AddMail(UpdateMail);
    const auto popup = Window<UIMailPopup>(UIConstants::POPUP_MAIL);
    // Leaves before the HUD is hidden, so that it isn't gone with no popup in its place. The mail
    // stays in the inbox.
    if (!popup)
        return;
    popup->OpenQueuedMail(inbox->mails.front());
    HideGameUIHud();
}

void GameController::InitClanTourEvent()
{
    CheckTournament(RemoteTriggerType::CheckClanTour, gameSettings->ClanTourAttendLevelLeast,
                    &KelpSocialController::ClanTourEventState);
}

void GameController::InitStarTourEvent()
{
    CheckTournament(RemoteTriggerType::CheckStarTour, gameSettings->StarTourAttendLevelLeast,
                    &KelpSocialController::StarTourEventState);
}

void GameController::DebugEndStarTour()
{
    Social()->StarTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime();
    Social()->StarTourEventState = SocialEventState::Finished;
    HideGameUIHud();
    const auto popup = Window<UIEventStarTournament>(UIEventStarTournament::NameId);
    // The HUD is already hidden, and without a popup no callback will bring it back, so it is done
    // here.
    if (!popup)
        return ShowGameUIHud();
    popup->SetData(SocialEventState::Finished);
    // The callback holds its own reference to the controller and brings back the HUD that was
    // hidden above.
    popup->OpenPopup([game = Ref(this)](PopupCallbackParameters) { game->ShowGameUIHud(); }, true);
}

void GameController::FinishStarTournament()
{
    Social()->StarTourEventState = SocialEventState::Finished;
    if (const auto popup = Window<UIEventStarTournament>(UIEventStarTournament::NameId))
        popup->FinishStar();
}

void GameController::FinishClanTournament()
{
    Social()->ClanTourEventState = SocialEventState::Finished;
}

// Closes the clan window if there is one, waits until it is fully closed, gives it the current
// clan and tabs, and then opens it the way a click in the town's interface does.
Routine GameController::ReopenMyClan(bool isMember)
{
    if (const auto popup = Window<UIMyClanPopup>("MyClanPopup")) {
        popup->CloseWindow();
        // The window may be destroyed during the wait. An empty reference ends the wait as well,
        // since otherwise the routine would never go on.
        co_await Until([popup] { return !popup || popup->IsWindowCompletelyClosed(); });
        co_await Seconds(ClanReopenPause);
        // Tested again, because the pause gives the window another chance to disappear.
        if (popup) {
            const Ref<KelpSocialController> social = Social();
            // An empty tag stands both for a player without a clan and for a missing social
            // controller.
            popup->SetData(social ? social->MyClanTag().value_or("") : std::string());
            popup->SetChatAndClanTabsActive(isMember);
        }
    }
    // The town's interface goes when the scene does; then there is nothing to reopen.
    if (GameUI)
        GameUI->OnClickMyClan();
}

// The location's assets are asked for and the chapter is written to the player's data before the
// event is raised, so listeners already find the new chapter there. No save is asked for here.
void GameController::OnChapterSwitch()
{
    const Ref<QuestSystem> story = QuestSystem::Instance();
    locations->LoadLocationAssets(story->GetCurrentChapter()->LocationIndex);
    StorageController::Instance()->Data().questData.currentChapter = story->CurrentChaperId;
    OnChapterSwitchEvent.Raise();
}

// Doesn't hold up the caller: the answer comes through the callback, about two seconds later at
// most.
void GameController::CheckGoogleConnection(std::function<void(bool)> callback)
{
    StartRoutine(Probe(std::move(callback)));
}

void GameController::LoadStartCharactersIdles()
{
    // Entries may hold no character; those are skipped.
    for (const auto& [name, character] : _characters)
        if (character)
            character->LoadStartGameActions();
}
