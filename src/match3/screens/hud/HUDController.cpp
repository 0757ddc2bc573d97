// The HUD's life, the entry of a level, and what shows the level's progress.
#include "match3/screens/hud/HUDController.h"

#include "analytics/AnalyticsController.h"
#include "core/InvokeHelper.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/input/boosters/BoosterButton.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/FieldTPLAssistant.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "match3/screens/hud/EnergyBar.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/screens/hud/UILevelProgressPanel.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "player/StorageController.h"
#include "ui/animation/UIExplosionChainPopupTween.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

namespace {

// Holds the number of HUD starts so far, which CountHudStart reads and raises.
constexpr char HudStartsKey[] = "NewUserEnter";
constexpr int FirstLevelFunnelStep = 11;

// The static operations go through here. The result is null both without a HUD and with an unset
// ProgressPanel, so one test at the caller covers both.
Ref<UILevelProgressPanel> Panel()
{
    const auto hud = HUDController::Instance();
    return hud ? hud->ProgressPanel : nullptr;
}

Ref<EnergyBar> Bar()
{
    const auto hud = HUDController::Instance();
    return hud ? hud->SkillEnergyBar : nullptr;
}

// Follows LevelLoadController's current level, not the static `level`. SetDiffIcon uses the result
// as an index into the sprite lists, so it has to lie within them.
int CurrentDifficulty()
{
    return LevelMapAssistant::getkvLevelBalanceLevelDiffcult(LevelLoadController::GetCurrentLevelNum());
}

// The event depends on the count before it is raised: the first start reads 0, sends the event and
// stores 1, the second reads 1, only logs and stores 2.
void CountHudStart()
{
    const int starts = KeyValueStore::GetInt(HudStartsKey);
    if (starts <= 0 && AnalyticsController::Instance())
        AnalyticsController::Instance()->NewUserEvent("Level1Splash", FirstLevelFunnelStep);
    else
        Log("HUDController 存在 NewUserEnter");
    KeyValueStore::SetInt(HudStartsKey, starts + 1);
    Log("set NewUserEnter = {}", starts + 1);
    KeyValueStore::Save();
}

} // namespace

ENGINE_TYPE(HUDController, Component);

void HUDController::Describe(TypeBuilder<HUDController>& type)
{
    ENGINE_REQUIRED(type, ProgressPanel, ProgressPanelTrans, collectPanelSlotTransform, BottomBusterPanelTrans,
                    BottomBusterPanelTransBG, BlackCarpet, fueBoosterIcon, fueBoosterName, fueBoosterDesc,
                    SettingsPanelTrans, PauseButton, MusicButton, VibrateButton, UserPanelTrans, currencyController,
                    heartsCountTextElement, heartsTimerTextElement, infinityLivesIcon, timerUpdater, SkillEnergyBar,
                    NPCContainer, NPCFrameContainer, NPCFrameContainerParent, CoverSlotGridsBlackMask, ShufflePopup,
                    PartyTimePopupSkeletonArt, ExplosionChainPopup, DiffSr_TopBG, DiffSr_BottomBG, DiffSr_settingsicon);
    ENGINE_FIELDS(type, boosterButtons, boosterImageArray, firework, DiffSprite_BG, DiffSprite_settingsicon,
                  Diff_ribbon, targetmovesRibbon, currentBoosterRate, InputSeed);
    ENGINE_METHODS(type, OnRainbowFartEnabled);
}

// Without a GameController nothing below happens: no wallet events are attached and m_GameWindow
// stays null, which OnDestroy allows for.
void HUDController::OnStart()
{
    const auto game = GameController::Instance();
    if (!game)
        return;
    game->NPCSlideInCloud();
    // A starting value from the saved progress; SetLevelNum replaces it with the number it is
    // given.
    level = StorageController::Instance()->Progress().Match3Level;
    const auto ui = UIMainController::Instance();
    m_GameWindow = ui->GetWindow<UIGameWindow>("GameUI");
    // The game window's own elements stay hidden for as long as this HUD lives; OnDestroy shows
    // them again through the same reference.
    if (m_GameWindow)
        m_GameWindow->HideHUDElements();
    WatchWallet();
    CountHudStart();
    // The reference is static and the popup hangs under windowsRoot rather than under the HUD, so
    // a later HUD that finds it set makes no second copy.
    if (!explosionChainAni)
        explosionChainAni =
            Instantiate(ExplosionChainPopup, ui->windowsRoot)->GetComponent<UIExplosionChainPopupTween>();
}

// What follows the base call uses only this object's members and GameController, so it does not
// depend on the HUD's own Instance() still being there.
void HUDController::OnDestroy()
{
    MonoSingleton::OnDestroy();
    StopWatchingWallet();
    if (m_GameWindow)
        m_GameWindow->ShowHUDElements();
}

// Only queues the camera's move. Unlike the later phases, it does not call the next one itself.
void HUDController::StageZoomInPhase()
{
    Log("{}0923 -- PHASE:: StageZoomInPhase + 启动SessionAssistant 协程", Type().Name());
    // The lambda captures nothing and looks the camera up when it runs, so a camera that has gone
    // by then is simply skipped.
    InvokeHelper::Invoke(
        [] {
            if (const auto camera = FieldCamera::Instance())
                camera->ShowField();
        },
        0.f);
}

void HUDController::NpcEnterStagePhase()
{
    FUEHowToPlayPhase();
}

// The tutorial gets the next phase as a callback, so the boosters wait until StartFUE calls back.
// The callback holds a Ref and tests it, because the HUD may be gone by then.
void HUDController::FUEHowToPlayPhase()
{
    Log("{}0923 -- PHASE:: FUEHowToPlayPhase；若存在FUE，则解除屏幕触摸限制", Type().Name());
    SessionAssistant::main->StartFUE([hud = Ref(this)] {
        if (hud)
            hud->BoostersUserBoughtEnteringPhase();
    });
}

void HUDController::BoostersUserBoughtEnteringPhase()
{
    Log("0924.22 BoostersUserBoughtEnteringPhase");
    // The routine is hosted by this HUD, so ResetToInitialState, which stops all the HUD's
    // routines, also cuts this one short.
    StartRoutine(SessionAssistant::main->SetBoostersCoroutine(SessionAssistant::logic));
}

void HUDController::BoostersFromMatch3SceneWatchAd()
{
    Log("0924.22 BoostersFromMatch3SceneWatchAd");
    StartRoutine(SessionAssistant::main->SetBoostersCoroutineFromMatch3SceneWatchAdSlot(SessionAssistant::logic));
}

void HUDController::OnRainbowFartEnabled()
{
    FieldTPLAssistant::main->RainbowFartTPLindex = 0;
    Log("lvltpl: {}", FieldTPLAssistant::main->RainbowFartTPLindex);
}

// Only the panel's number comes from `levelNum`. SetDiffIcon asks LevelLoadController for the
// difficulty and the goals, so the loader must already be on the right level.
void HUDController::SetLevelNum(int levelNum)
{
    level = levelNum;
    ProgressPanel->SetLevelNum(levelNum);
    SetDiffIcon();
}

// Dresses the goal slots and the frames for the level's difficulty. It adds no slots: those must
// already be in the panel, through AddSlotToCollectPanel, or their goals are logged and passed
// over. The difficulty follows the current level number even when the goals come from the loaded
// field data.
void HUDController::SetDiffIcon()
{
    const int difficulty = CurrentDifficulty();
    // The level on the board is not always the numbered one of the main track: a side track, or a
    // level read from a file, has goals of its own.
    const auto& played = LevelLoadController::intialFieldDataFromLevelXML;
    const LevelLoadController::LevelTasks tasks =
        played ? LevelLoadController::GetLevelTasks(*played)
               : LevelLoadController::GetLevelTasks(LevelLoadController::GetCurrentLevelNum());
    for (const auto& [id, need] : tasks) {
        if (const auto slot = ProgressPanel->GetSlot(id)) {
            slot->SetTaskPanelFontDiff(difficulty);
            slot->SetIcon(id);
            // Sets the single number to the full need: a goal of 20 starts by showing 20.
            slot->SetData(need, false);
        } else {
            Log("WARNING ---  检查关卡文件 可能存在冗余的元素配置");
        }
    }
    // One list serves both the top and the bottom background. A difficulty of 2 needs at least
    // three entries in each list used here, since at() throws beyond the end.
    DiffSr_TopBG->SetSprite(DiffSprite_BG.at(difficulty));
    DiffSr_BottomBG->SetSprite(DiffSprite_BG.at(difficulty));
    DiffSr_settingsicon->SetSprite(DiffSprite_settingsicon.at(difficulty));
    for (const Ref<Image>& ribbon : targetmovesRibbon)
        ribbon->SetSprite(Diff_ribbon.at(difficulty));
}

void HUDController::SetMovesCount(int count)
{
    // Stored before the panel is looked up, so GetMovesCount() gives the latest count even when
    // there is no HUD to show it.
    moves = count;
    if (const auto panel = Panel())
        panel->SetMovesCount(count);
}

void HUDController::SetTimeLeft(float time)
{
    // Kept even without a HUD, like the moves.
    timeLeft = time;
    if (const auto panel = Panel())
        panel->SetTimeLeft(time);
}

void HUDController::SetTimeLimitMode(bool enabled)
{
    if (const auto panel = Panel())
        panel->SetTimeLimitMode(enabled);
}

// The number is an amount to add, not a new total. The panel keeps the score, and GetScore reads
// it back from there.
void HUDController::SetScoreNum(int num)
{
    if (const auto panel = Panel())
        panel->AddScoreCount(num);
}

void HUDController::ResetScore()
{
    if (const auto panel = Panel())
        panel->ResetScoreAndStar();
}

// Without a panel the score reads as 0, which a caller cannot tell from a real score of 0.
int HUDController::GetScore()
{
    return Panel() ? Panel()->ScoreCount() : 0;
}

void HUDController::StopMovesAnimatior()
{
    if (const auto panel = Panel())
        panel->StopMovesAnimator();
}

void HUDController::PlayMovesHittedAni()
{
    if (const auto panel = Panel())
        panel->PlayMovesHittedAni();
}

// The routines stop first, so that a booster routine from the level's entry does not run on over a
// panel that is being cleared. The static level, moves and timeLeft keep their values.
// ResetProgress clears the panel alone and leaves the routines running.
void HUDController::ResetToInitialState()
{
    if (const auto hud = Instance()) {
        hud->StopAllRoutines();
        hud->ProgressPanel->SetLevelNum(0);
        hud->ProgressPanel->ResetAll();
    }
}

void HUDController::ResetProgress()
{
    if (const auto panel = Panel())
        panel->ResetAll();
}

Ref<SceneObject> HUDController::GetScoreLabelTans()
{
    return Panel() ? Panel()->scoreNumLabel->Owner() : nullptr;
}

Ref<SceneObject> HUDController::GetPanelTrans() const
{
    return ProgressPanelTrans->Owner();
}

// The moves are granted through the level's logic, as goods. The static `moves` is not changed
// here; it follows when SetMovesCount is called.
void HUDController::AddCapsMove(int count)
{
    ExtraMoves goods;
    goods.Count = count;
    SessionAssistant::logic->ApplyGoods(goods);
}

// For a goal shown as a pair of numbers: a need of 20 starts as 0 and 20.
void HUDController::AddSlotToCollectPanel(int chipId, int needChips)
{
    if (const auto panel = Panel())
        panel->AddSlot(chipId)->SetData(0, needChips, false);
}

// For a goal shown as one number. It starts at 0, and SetDiffIcon puts in the real need when it
// goes through the level's tasks.
void HUDController::AddSlotToCollectPanel(int chipId)
{
    if (const auto panel = Panel()) {
        const auto slot = panel->AddSlot(chipId);
        slot->SetTaskPanelFontDiff(CurrentDifficulty());
        slot->SetData(0, false);
    }
}

// May be null, so the setters and position getters below test the result and ignore an id that has
// no slot.
Ref<UICollectTaskInfo> HUDController::GetCollectPanelSlotInfo(int id)
{
    return Panel() ? Panel()->GetSlot(id) : nullptr;
}

void HUDController::SetCollectPanelSlotData(int id, int count, int need)
{
    if (const auto slot = GetCollectPanelSlotInfo(id))
        slot->SetData(count, need, false);
}

void HUDController::SetCollectPanelSlotData(int id, int count)
{
    if (const auto slot = GetCollectPanelSlotInfo(id))
        slot->SetData(count, false);
}

std::optional<Vec3> HUDController::GetCollectPanelSlotPos(int id)
{
    const auto slot = GetCollectPanelSlotInfo(id);
    return slot ? std::optional(slot->GetPos()) : std::nullopt;
}

// Gives the middle of the label's object, where the overload without `cap` asks the slot for its
// own position.
std::optional<Vec3> HUDController::GetCollectPanelSlotPos(int id, bool cap)
{
    const auto label = Panel() ? Panel()->GetSlot(id, cap) : nullptr;
    return label ? std::optional(CenterOf(label->Owner())) : std::nullopt;
}

// Needs only the anchor object, so it gives a position even before any goal has a slot.
std::optional<Vec3> HUDController::CollectPanelSlotPos()
{
    const auto anchor = Instance() ? Instance()->collectPanelSlotTransform : nullptr;
    return anchor ? std::optional(anchor->WorldPosition()) : std::nullopt;
}

// Reads the slots under the container rather than the level's tasks, so the list is empty until
// slots have been added, and also without a panel.
std::vector<Asset<Sprite>> HUDController::GetCollectTaskImage()
{
    std::vector<Asset<Sprite>> icons;
    if (const auto panel = Panel())
        for (const auto& slot : panel->CollectSlotsContainer->GetComponentsInChildren<UICollectTaskInfo>())
            icons.push_back(slot->Icon->GetSprite());
    return icons;
}

// Starts the slot at 0 of `needChips`, as the goal panel's pair form does.
void HUDController::AddSlotToSkillEnergyCollectPanel(int chipId, int needChips)
{
    if (const auto bar = Bar())
        bar->AddSlot(chipId)->SetData("withslash", 0, needChips);
}

Ref<UICollectTaskInfo> HUDController::GetSkillEnergyCollectPanelSlotInfo(int id)
{
    return Bar() ? Bar()->GetSlot(id) : nullptr;
}

void HUDController::SetSkillEnergyCollectPanelSlotData(int id)
{
    if (const auto bar = Bar())
        bar->SetSlot(id);
}

void HUDController::SetSkillEnergyProgress(float progress)
{
    if (const auto bar = Bar())
        bar->SetFilled(progress);
}
