/*
 * Shows the player's place on a level in a table of drawn scores under friends' names, and
 * animates the climb to a better place. SetData only stores its arguments; OpenWindow draws or
 * reloads the table, saves it, and either reports Denied or Skip or builds the rows and calls
 * Present. Present starts ScrollToItem, which hands a climb to Climb and Travel and unlocks the
 * buttons at the end. `preRank` and `myRank` count from 1, while the routines work with indexes
 * from 0. CloseWindow stops whatever still runs and reports Accepted.
 */
#include "match3/screens/endings/UIPlayerLevelRankPopup.h"

#include "audio/AudioManager.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "match3/level/LevelLoadController.h"
#include "social/KelpSocialController.h"
#include "social/ranking/RankFriendItem.h"
#include "social/sharing/UISysSharePopup.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// Marks the player's own entry in a table. Rivals have ids from 0 up, so the two cannot collide,
// and GetPlayerDataByIndex finds no friend for it.
constexpr int Me = -1;
constexpr int LastPlaceShownUnasked = 3;
/// The row itself moves over this many places; beyond that the list scrolls under it.
constexpr int PlacesInView = 5;
constexpr float SecondsPerPlace = 0.08f;
constexpr float LiftSeconds = 0.25f;
constexpr float DimSeconds = 0.15f;

// Each star fewer moves the draw ten places down: three stars draw between 1 and 9, two between 10
// and 19, one between 20 and 29. For three stars `best` comes out as 0, which is no place, so 1
// stands in.
int DrawPlace(int stars)
{
    const int best = 10 * (3 - stars);
    return Random::Range(best == 0 ? 1 : best, best + 9);
}

/// `count` scores, highest first: `given`, and draws from [low, high).
std::vector<int> DrawScores(int count, int given, int low, int high)
{
    std::vector<int> scores;
    // `given` is always among the scores when `count` is above 0. A count of 0 gives an empty
    // list, which is what the first place needs for the scores above it.
    for (int i = 0; i < count; ++i)
        scores.push_back(i == 0 ? given : Random::Range(low, high));
    std::ranges::sort(scores, std::greater());
    return scores;
}

int FirstStarScore()
{
    // Without a balance or star thresholds the answer is 0, and the scores below the player may
    // then start from 0.
    const auto& balance = Match3Engine::LevelLoadController::currLevelBalance;
    return balance && !balance->stars.empty() ? balance->stars.front() : 0;
}

} // namespace

ENGINE_TYPE(UIPlayerLevelRankPopup, UIBaseWindow);

void UIPlayerLevelRankPopup::Describe(TypeBuilder<UIPlayerLevelRankPopup>& type)
{
    ENGINE_REQUIRED(type, RankItemRoot, friendPanelRectTransform, myRankItem, itemAniContainer, maskContainer,
                    itemRoseFX, blackScreen, continueBtn, closeBtn);
    ENGINE_FIELDS(type, scaleUpItemCurve, scaleDownItemCurve);
    ENGINE_METHODS(type, OnClickCloseWindow, SpeedUpAni, DebugAni);
}

void UIPlayerLevelRankPopup::SetData(int score, int level, int currentStarCount, PopupCallback callback, bool clicked,
                                     bool noShare)
{
    currentLevelScore = score;
    currentLevel = level;
    curStarCount = currentStarCount;
    _callback = std::move(callback);
    isClicked = clicked;
    disableSysShare = noShare;
    Log("disableSysShare = {}", noShare);
}

void UIPlayerLevelRankPopup::Report(PopupCallbackType result) const
{
    if (_callback)
        _callback({result, {}});
}

void UIPlayerLevelRankPopup::OpenWindow()
{
    const auto game = GameController::Instance();
    preSpeed = game->GameSpeed;
    Log("prespeed = {}", preSpeed);
    EnaleBtns(false);
    // The list is tested again just below: if this call has not filled it by then, the opening
    // ends as Denied.
    if (!game->fbPlayerDataListFromLocal)
        game->CheckIfNeedToGetFBPlayerDataFromServer();
    fbPlayerData.clear();
    if (game->fbPlayerDataListFromLocal)
        fbPlayerData = game->fbPlayerDataListFromLocal->fbPlayerData;
    if (fbPlayerData.empty())
        return Report(PopupCallbackType::Denied);

    // This draw matters only for a level without a stored table; UpdateTable replaces it with the
    // place found in the table.
    myRank = DrawPlace(curStarCount);
    Log("myrank: {} star count = {}", myRank, curStarCount);
    const Table table = GetPlayerScoreWithFacebookInfo();
    // Saved before the check for skipping, so a ranking that is not shown now is still the one
    // that the next opening updates.
    game->SaveLevelDataToLocal({currentLevel, table});
    Log("myrank: {} star count = {}", myRank, curStarCount);
    if (!isClicked && myRank > LastPlaceShownUnasked)
        return Report(PopupCallbackType::Skip);

    const auto social = KelpSocialController::Instance();
    const UserProfileS me = social ? social->MyProfileInfo.value_or(UserProfileS()) : UserProfileS();
    SetPlayerInfoToUIItem(table, me.nick, me.fbavatarurl);
    RankItemRoot->SetAnchoredY(0);
    if (!myRankInListItem)
        return;
    maskContainer->SetActive(true);
    // A player who asked for the ranking sees it at once; otherwise it waits a second.
    if (isClicked)
        Present();
    else
        CallLater(1, [this] { Present(); });
}

UIPlayerLevelRankPopup::Table UIPlayerLevelRankPopup::GetPlayerScoreWithFacebookInfo()
{
    // Without an earlier table the player starts from the last place, so the first showing is a
    // climb from there.
    preRank = Places;
    const FBPlayerLevelData* stored = GameController::Instance()->GetLevelDataFromLocal(currentLevel);
    // A level whose place could not be drawn keeps its empty table, and shows no ranking.
    if (stored) {
        Log("本关已经生成过分数数据了");
        return UpdateTable(stored->playerScoreDataList);
    }
    // The last place is refused too, so a new table always has at least one rival below the
    // player.
    if (myRank < 1 || myRank >= Places) {
        Log("生成的排名有问题，检查一下： {}", myRank);
        return {};
    }
    Log("正在生成本关数据");
    const std::vector<int> scores = GeneratePlayerScoreList(myRank);
    // One id for each place but the player's own. GetRandomFBPlayerId removes what it draws, so no
    // rival appears twice in a table.
    randomIndex.resize(Places - 1);
    std::iota(randomIndex.begin(), randomIndex.end(), 0);
    Table table;
    for (int place = 1; place <= Places; ++place)
        table.push_back({.score = scores[place - 1], .fbId = place == myRank ? Me : GetRandomFBPlayerId()});
    return table;
}

// Finds the player's old place, raises the stored score if the new one is higher, sorts and finds
// the place again. A lower score leaves the table as it was.
UIPlayerLevelRankPopup::Table UIPlayerLevelRankPopup::UpdateTable(Table table)
{
    const auto myPlace = [&] {
        const auto me = std::ranges::find(table, Me, &FBPlayerScoreData::fbId);
        return me == table.end() ? 0 : static_cast<int>(me - table.begin()) + 1;
    };
    if (myPlace() > 0) {
        preRank = myPlace();
        Log("该玩家之前的排名 {}", preRank);
        if (int& best = table[preRank - 1].score; best < currentLevelScore) {
            Log("检测到玩家分数变高了，替换原来的分数");
            best = currentLevelScore;
        }
    }
    // Being stable, the sort keeps tied entries in order, so the player must beat a rival to pass.
    // With 1300, 1200 and 1000 ahead, a rise from 900 to 1200 passes only the 1000.
    std::ranges::stable_sort(table, std::greater(), &FBPlayerScoreData::score);
    myRank = myPlace();
    Log("该玩家现在的排名 {}", myRank);
    return table;
}

// Builds the scores in three runs that are already in descending order: those above the player,
// the player's own, and those below. The player's score therefore lands at index `rank` - 1.
std::vector<int> UIPlayerLevelRankPopup::GeneratePlayerScoreList(int rank) const
{
    const int mine = currentLevelScore;
    const float high = rank == 1 ? 0 : curStarCount == 3 ? Random::Range(0.5f, 0.7f) : Random::Range(0.8f, 1.2f);
    // A tiny score leaves no room to draw from, so the bounds make way for the order.
    const int top = std::max(static_cast<int>((1 + high) * mine), mine + rank - 1);
    const int bottom = std::min(static_cast<int>((1 + Random::Range(0.f, 0.2f)) * FirstStarScore()), mine);

    std::vector<int> scores = DrawScores(rank - 1, top, mine + 1, top);
    scores.push_back(mine);
    // The lowest rival gets `bottom` itself. The maximum keeps the upper bound from dropping below
    // the lower one when the player's score is no higher than `bottom`.
    std::ranges::copy(DrawScores(Places - rank, bottom, bottom, std::max(bottom, mine - 1)),
                      std::back_inserter(scores));
    return scores;
}

int UIPlayerLevelRankPopup::GetRandomFBPlayerId()
{
    const auto drawn = randomIndex.begin() + Random::Range(0, static_cast<int>(randomIndex.size()) - 1);
    const int id = *drawn;
    randomIndex.erase(drawn);
    return id;
}

// Null for the player's own id and for ids beyond the friends that were loaded. The pointer leads
// into `fbPlayerData`, so it must not be kept past the next OpenWindow, which refills that list.
const FacebookPlayerSimpleData* UIPlayerLevelRankPopup::GetPlayerDataByIndex(int index) const
{
    return index >= 0 && index < std::ssize(fbPlayerData) ? &fbPlayerData[index] : nullptr;
}

Ref<RankFriendItem> UIPlayerLevelRankPopup::AddRankItem()
{
    // `myRankItem` is the template for every row, not only for the player's.
    return rankItemList.emplace_back(Instantiate(myRankItem, RankItemRoot->Owner()));
}

void UIPlayerLevelRankPopup::SetPlayerInfoToUIItem(const Table& table, const std::string& myName,
                                                   const std::string& myPicUrl)
{
    // The rows of the last opening stayed to be seen while it closed.
    RankItemRoot->Owner()->DestroyChildren();
    // A window closed in the middle of a climb leaves the player's row in this container, not in
    // the list, so both are emptied.
    itemAniContainer->DestroyChildren();
    rankItemList.clear();
    myRankInListItem = nullptr;
    for (int place = 1; place <= std::ssize(table); ++place) {
        const FBPlayerScoreData& entry = table[place - 1];
        const Ref<RankFriendItem> row = AddRankItem();
        if (place == myRank) {
            // The row is made at its new place but shows the old rank, which the routines then
            // count towards the new one.
            row->SetData(preRank, myName, currentLevelScore, myPicUrl, true);
            myRankInListItem = row;
        } else if (const auto* player = GetPlayerDataByIndex(entry.fbId)) {
            row->SetData(place, player->fbname, entry.score, player->fbpic, false);
        } else {
            Log("找不到该玩家： {}", entry.fbId);
            row->SetData(place, "Anonymous", entry.score, "", false);
        }
    }
}

void UIPlayerLevelRankPopup::Present()
{
    UIBaseWindow::OpenWindow();
    // A climb that was cut short may have left the screen dimmed.
    blackScreen->color.a = 0;
    ItemImageLoading();
    StartRoutine(ScrollToItem(preRank - 1, myRank - 1));
}

void UIPlayerLevelRankPopup::ItemImageLoading()
{
    for (const auto& row : rankItemList)
        row->StartRoutine(row->TryLoadPlayerIcon());
}

float UIPlayerLevelRankPopup::RowPitch() const
{
    return myRankItem->GetComponent<RectTransform>()->Height() +
           RankItemRoot->GetComponent<VerticalLayout>()->Spacing();
}

// The scroll at which the lower edge of row `index` meets the lower edge of the panel. With a top
// padding of 10, rows of 90, a spacing of 10 and a panel of 600, index 9 gives 10 + 1000 - 10 -
// 600 = 400. Rows near the top give negative values, which Limited turns into 0.
float UIPlayerLevelRankPopup::BottomScroll(int index) const
{
    const auto layout = RankItemRoot->GetComponent<VerticalLayout>();
    return layout->GetPadding().top + RowPitch() * (index + 1) - layout->Spacing() - friendPanelRectTransform->Height();
}

float UIPlayerLevelRankPopup::Limited(float scroll) const
{
    // The outer maximum wins, so a list shorter than the panel stays at 0.
    return std::max(std::min(scroll, BottomScroll(static_cast<int>(rankItemList.size()) - 1)), 0.f);
}

Routine UIPlayerLevelRankPopup::ScrollToItem(int preIndex, int newIndex)
{
    Log("之前的index {} 现在的 {}", preIndex, newIndex);
    if (preIndex < 0) {
        EnaleBtns(true);
        co_return;
    }
    RankItemRoot->SetAnchoredY(0);
    // The stale rows leave at the end of the frame.
    co_await Seconds(0);
    if (newIndex < preIndex) {
        co_await Climb(preIndex, newIndex);
        // Only a climb to first place offers the card; a player who was already first takes the
        // other branch.
        if (newIndex == 0 && !disableSysShare) {
            Log("玩家第一名且本关不会弹出分享弹窗，显示第一名的分享弹窗");
            ShareFirstPlace();
        }
    } else {
        Log("直接打开，显示在中间");
        myRankInListItem->SetRank(myRank);
        // Half a panel more than BottomScroll brings the row's lower edge to the middle of the
        // panel: 400 + 300 = 700 in a panel of 600. Limited stops this at the end of the list.
        RankItemRoot->SetAnchoredY(
            newIndex <= PlacesInView ? 0 : Limited(BottomScroll(newIndex) + friendPanelRectTransform->Height() / 2));
    }
    maskContainer->SetActive(false);
    EnaleBtns(true);
    if (isClicked || newIndex == 0)
        co_return;
    co_await Seconds(1);
    // This must stay the last step, because CloseWindow stops all routines, this one included.
    CloseWindow();
}

Routine UIPlayerLevelRankPopup::Climb(int preIndex, int newIndex)
{
    const Ref<SceneObject> row = myRankInListItem->Owner();
    // The rows were built in their new order, so the player's row first goes back to its old index
    // to show the list as it was.
    row->SetSiblingIndex(preIndex);
    Log("preIndexPos: {}", BottomScroll(preIndex));
    RankItemRoot->SetAnchoredY(Limited(BottomScroll(preIndex)));
    Log("POS: {}", RankItemRoot->AnchoredPosition().y);
    itemAniContainer->SetLocalPosition(Vec3(0));
    co_await Seconds(0.5f);

    myRankInListItem->EnableItemOutline(true);
    co_await Tweens::Scale(row, Vec3(1.1f, 1.1f, 1), LiftSeconds).SetEase(scaleUpItemCurve);

    // A gap keeps the row's new place free while it is on its way.
    row->SetParent(itemAniContainer);
    const Ref<SceneObject> gap = SceneObject::Create("Gap", RankItemRoot->Owner());
    RectTransform::Of(gap).SetSize(RectTransform::Of(row).Size());
    gap->SetSiblingIndex(newIndex);
    // Not awaited, so the screen darkens while the row is already travelling.
    Tweens::Fade(blackScreen, 0.3f, DimSeconds);
    co_await Travel(preIndex, newIndex);

    Tweens::Fade(blackScreen, 0, DimSeconds).SetDelay(0.3f);
    co_await Tweens::Scale(row, 1.f, LiftSeconds).SetEase(scaleDownItemCurve);

    // The gap has to be gone at once: otherwise it would still take up a place beside the row that
    // returns to the same index.
    DestroyImmediately(gap);
    row->SetParent(RankItemRoot->Owner());
    row->SetSiblingIndex(newIndex);
    myRankInListItem->EnableItemOutline(false);
    PlayUiSound("star_win");
    Destroy(Instantiate(itemRoseFX, row), 0.5f);
    co_await Seconds(0.5f);
}

// Splits the climb in two: the row itself rises over the first places, up to five, and then the
// list scrolls for the rest. From index 19 to 2, `near` is 5 and `far` is 12. Climb runs only for
// a better place, so `near` is at least 1.
Routine UIPlayerLevelRankPopup::Travel(int preIndex, int newIndex)
{
    const Ref<SceneObject> row = myRankInListItem->Owner();
    const int near = std::min(preIndex - newIndex, PlacesInView);
    const int far = preIndex - newIndex - near;
    const float scroll = Limited(RankItemRoot->AnchoredPosition().y - RowPitch() * far);
    // The row makes up for what the list cannot scroll. With a pitch of 100, `far` at 12 and a
    // scroll of 1400, the list moves 1200 and the row 500; from a scroll of 1000 the list stops at
    // 0 after 1000, and the row rises 700.
    const float rise = RowPitch() * (near + far) - (RankItemRoot->AnchoredPosition().y - scroll);

    const float nearSeconds = far > 0 ? 0.35f : near * SecondsPerPlace;
    CountPlaces(preIndex, preIndex - near, nearSeconds);
    Tweens::LocalMoveY(row, row->LocalPosition().y + rise, near * SecondsPerPlace);
    // Five places take the row 0.4 seconds, so 0.5 covers a short climb. In a long one the
    // scrolling sets in after 0.35, just before the row comes to rest.
    co_await Seconds(far > 0 ? nearSeconds : 0.5f);
    if (far == 0)
        co_return;
    CountPlaces(preIndex - near, newIndex, far * SecondsPerPlace);
    co_await Tweens::AnchoredMoveY(RankItemRoot, scroll, far * SecondsPerPlace);
}

void UIPlayerLevelRankPopup::CountPlaces(int fromIndex, int toIndex, float seconds)
{
    // Ends the count of the previous stretch first, so that two counts never write to the same
    // row.
    Tweens::Kill(myRankInListItem);
    Tweens::Count(myRankInListItem, fromIndex, toIndex, seconds,
                  [row = myRankInListItem](int index) { row->SetRank(index + 1); });
}

void UIPlayerLevelRankPopup::ShareFirstPlace()
{
    if (const auto card = UIMainController::Instance()->GetWindow<UISysSharePopup>("SysSharePopup")) {
        card->SetData(SysShareType::GotFirstPlace, 0, 0);
        card->OpenPopup();
    }
}

void UIPlayerLevelRankPopup::SpeedUpAni(bool isSpeedUp)
{
    if (isSpeedUp)
        Log("isSpeedUp");
    // The fast speed is a fixed 2, not a multiple of the old one. `preSpeed` is read in
    // OpenWindow, so it is the speed from before the popup that comes back.
    AppUtils::SetTimeScale(isSpeedUp ? 2 : preSpeed);
}

void UIPlayerLevelRankPopup::EnaleBtns(bool enable)
{
    closeBtn->interactable = continueBtn->interactable = enable;
}

void UIPlayerLevelRankPopup::CloseWindow()
{
    // Keeps a second call from reporting Accepted again.
    if (!IsWindowVisible())
        return;
    SpeedUpAni(false);
    StopAllRoutines();
    // The scrolling is a tween of its own and is stopped separately from the routine that waits
    // for it.
    Tweens::Kill(RankItemRoot);
    UIBaseWindow::CloseWindow();
    // Reported last, so that the callback runs with the speed restored and the popup already
    // closed.
    Report(PopupCallbackType::Accepted);
}
