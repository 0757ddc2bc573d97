/*
 * Decides by local calendar day whether a daily bonus is due and takes it from the popup to the
 * applied reward. RefreshDailyBonusSystem counts the days since `lastTime`, restarts the circle
 * after a gap or at its end, and starts ReceiveBonus, which waits for the popup and marks the
 * bonus as pending. ApplyReward books it, moves on to the next day and raises onBonusReceived. The
 * optional `received` links these steps, because ApplyReward acts only while it holds false.
 * InitBoxGiftList stands apart and turns a box's pack into a list of gifts.
 */
#include "events/daily/DailyBonusController.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "core/collections/WeightedCollection.h"
#include "engine/base/Log.h"
#include "engine/data/Clock.h"
#include "engine/reflect/Describe.h"
#include "events/daily/UIDailyBonusPopup.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "player/gifts/WeightedGifts.h"
#include "server/GameServer.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(DailyBonusController, Component);
ENGINE_TYPE(DailyBonusSettings, Resource);

void DailyBonusSettings::Describe(TypeBuilder<DailyBonusSettings>& type)
{
    ENGINE_FIELDS(type, newDailyBonus, oldDailyBonus, circleSize, cutsceneName, offsetFixed, offset24,
                  minOffsetDifference, activateLocalBonusSystem);
}

namespace {

/// Appends `amount` gifts drawn by weight from the list's gifts.
template <class Gift>
void DrawGifts(const GiftsInBoxPack::List<Gift>& list, int amount, std::vector<Asset<WeightedGiftNode>>& into)
{
    // Null entries are left out before drawing. If nothing remains, no gift is added whatever the
    // amount.
    WeightedCollection<Asset<Gift>> gifts;
    for (const Asset<Gift>& gift : list)
        if (gift)
            gifts.Collection().push_back(gift);
    if (gifts.Collection().empty())
        return;
    for (int i = 0; i < amount; ++i) {
        int at = 0;
        into.push_back(gifts.GetRandomWeightedItem(at));
    }
}

bool HasPassedOpeningLevel()
{
    if (!StorageController::HasInstance() || !GameController::HasInstance() ||
        !GameController::Instance()->GameSettings())
        return false;
    // The comparison is strict: with an opening level of 10, the highest level must be 11 or more.
    return GameController::GetProgress().MaxMatch3Level >
           GameController::Instance()->GameSettings()->DailyBonusOpenMatch3Level;
}

} // namespace

void DailyBonusController::Init()
{
    // Loads the settings early because CheckServer is const and only looks at `m_settings`; while
    // that is empty it rejects even a reliable server time.
    Settings();
    MonoSingleton::Init();
}

void DailyBonusController::OnCreate()
{
    MonoSingleton::OnCreate();
    if (HasPassedOpeningLevel())
        isDailyBonusOpen = true;
}

const Asset<DailyBonusSettings>& DailyBonusController::Settings()
{
    if (!m_settings)
        m_settings = AssetBundlesLoader::GetSettingsFromSettingsBundles<DailyBonusSettings>("", "DailyBonusSettings");
    return m_settings;
}

Ref<UIDailyBonusPopup> DailyBonusController::Popup()
{
    if (!m_popup && UIMainController::HasInstance())
        m_popup = UIMainController::Instance()->GetWindow<UIDailyBonusPopup>(UIConstants::POPUP_DAILY_BONUS);
    return m_popup;
}

bool DailyBonusController::CheckServer(int& serverTime) const
{
    const GameServerTimerResult result = GameServer::Instance().GetServerTime();
    serverTime = result.value;
    if (result.status != GameServerTimerStatus::Reliable) {
        if (ResourceManager::GetGeneralSettings() && ResourceManager::GetGeneralSettings()->DebugMode())
            Log("GameServerTimerStatus: {0}", EnumName(result.status));
        return false;
    }
    return static_cast<bool>(m_settings);
}

void DailyBonusController::ComputeDays(int firstTimeOffset)
{
    int serverTime = 0;
    // Device time stands in when the server's time is not usable, so a day can still be counted
    // offline.
    const int now = CheckServer(serverTime) ? serverTime : DateTimeUtils::GetCurrentTime();
    const TimeSpan offset = Clock::UtcOffset();
    // The offset is added before the time of day is cut off. At UTC+2, 23:30 UTC on 1 May becomes
    // 01:30 on 2 May, and `today` is 2 May 00:00.
    const DateTime today = (DateTime::FromUnixSeconds(now) + offset).Date();
    m_newTime = static_cast<int>(today.UnixSeconds());
    // A first run has no last bonus to count from. An offset of minus one day makes `days` 1, so a
    // bonus is due; an offset of 0 makes it 0. The value is stored in `lastTime`, so whichever
    // caller comes first settles it.
    if (lastTime == 0)
        lastTime = m_newTime + firstTimeOffset;
    const DateTime last = DateTime::FromUnixSeconds(lastTime).Date();
    // A `lastTime` later than today, as after the clock was set back, gives a negative count,
    // which callers treat as not due.
    days = static_cast<int>(std::floor((today - last).TotalDays() + 0.5));
}

bool DailyBonusController::CheckOpen()
{
    if (HasPassedOpeningLevel())
        isDailyBonusOpen = true;
    return isDailyBonusOpen;
}

bool DailyBonusController::IsDailyBonusGiftBoxAvaiable()
{
    Log("db:: IsDailyBonusGiftBoxAvaiable");
    if (!CheckOpen()) {
        Log("db:: IsDailyBonusGiftBoxAvaiable isDailyBonusOpen = false");
        return false;
    }
    // A player who never had a bonus is due one today.
    ComputeDays(-DateTimeUtils::SECONDS_IN_DAY);
    const bool due = days >= 1;
    Log("db:: IsDailyBonusGiftBoxAvaiable {}", due);
    return due;
}

bool DailyBonusController::RefreshDailyBonusSystem()
{
    if (!CheckOpen()) {
        Log("db:: RefreshDailyBonusSystem false ");
        GameController::ShowNextStep = true;
        return false;
    }
    ComputeDays(0);
    if (days < 1) {
        received.reset();
        return true;
    }
    const int circle = Settings() ? Settings()->circleSize : 7;
    // With a circle of 7, the seventh bonus leaves `day` at 8 and the next one restarts. A gap
    // restarts it too: `days` 2 with `day` 4 goes back to 1. Day 0 is left for ReceiveBonus, which
    // also sets the popup's reward day.
    if (day > circle || (days != 1 && day != 0))
        RestartCircle();
    StartRoutine(ReceiveBonus(), "ReceiveBonus");
    return true;
}

void DailyBonusController::RestartCircle()
{
    day = 1;
    index = {};
}

Routine DailyBonusController::ReceiveBonus()
{
    Log("db:: ReceiveBonus ");
    while (!Popup())
        co_await NextFrame();
    if (day == 0) {
        day = 1;
        Popup()->rewardDay = 1;
    }
    received = false;
    ShowPopup();
}

void DailyBonusController::ShowPopup()
{
    const Ref<UIDailyBonusPopup> popup = Popup();
    if (!popup || !popup->IsWindowCompletelyClosed())
        return;
    if (GameController::HasInstance() && GameController::Instance()->GameUI)
        GameController::Instance()->GameUI->HideHUD(true);
    UIMainController::Instance()->OpenInQueue(popup);
}

void DailyBonusController::GiftBoxOpenedCallBack()
{
    const Ref<UIDailyBonusPopup> popup = Popup();
    if (popup && popup->IsWindowCompletelyClosed())
        UIMainController::Instance()->OpenInQueue(popup);
}

void DailyBonusController::ApplyReward()
{
    // An empty optional also differs from false, so this returns both when nothing is pending and
    // when the bonus was already applied. A second call on the same bonus therefore changes
    // nothing.
    if (received != false)
        return;
    index.push_back(m_popup ? m_popup->index : 0);
    day += 1;
    // `m_newTime` is the day start from the latest ComputeDays, so the next count on the same day
    // gives 0.
    lastTime = m_newTime;
    received = true;
    onBonusReceived.Raise();
}

const std::vector<Asset<WeightedGiftNode>>&
DailyBonusController::InitBoxGiftList(const UIDailyBonusGiftBox::GiftBoxConfigure& configure)
{
    currentboxConfigure = configure;
    weightedGiftNodesLists.clear();
    if (!configure.GiftsPack)
        return weightedGiftNodesLists;
    GiftsInBoxPack& pack = *configure.GiftsPack;
    if (!pack.GetSingleGiftNodeList().empty())
        return pack.GetSingleGiftNodeList();
    _currencyLists = pack.GetCurrencyList();
    _liveLists = pack.GetLiveList();
    _unlimitedLivesLists = pack.GetInfiniteLivesList();
    // A box without a list of its own holds what its amounts draw from its lists: coins, boosters and hours of
    // lives, then its lives.
    DrawGifts(_currencyLists, pack.currencyAmount, weightedGiftNodesLists);
    DrawGifts(pack.boosterLists, pack.boosterAmount, weightedGiftNodesLists);
    DrawGifts(_unlimitedLivesLists, pack.generatingUnlimitedLivesGift, weightedGiftNodesLists);
    // Lives are not drawn by weight: a `liveAmount` of 3 appends the first lives gift three times.
    if (pack.liveAmount >= 1 && !_liveLists.empty() && _liveLists.front())
        weightedGiftNodesLists.insert(weightedGiftNodesLists.end(), pack.liveAmount, _liveLists.front());
    return weightedGiftNodesLists;
}

Asset<WeightedLivesNode> DailyBonusController::GetOneLive(int at) const
{
    // Reads the lives list kept by the latest InitBoxGiftList call that got as far as copying the
    // pack's lists; an index outside it gives null.
    return at >= 0 && at < static_cast<int>(_liveLists.size()) ? _liveLists[at] : nullptr;
}
