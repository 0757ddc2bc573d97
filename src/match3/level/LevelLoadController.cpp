/*
 * Turns a level number into a running session and keeps track of which level is current. SoftStart
 * picks the number, LoadLevel reads its data, and the overload that takes the data seeds the
 * draws, sets up the colors, has the field built and starts the session. LoadCurrLevel goes the
 * same way again for the number loaded last. The state is static, so the number, type and key can
 * be set before an instance exists.
 */
#include "match3/level/LevelLoadController.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/RandFuncs.h"
#include "devtools/bot/Bot.h"
#include "devtools/replay/ReplayController.h"
#include "engine/data/Clock.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/LevelTPLLoadController.h"
#include "match3/refill/ChipSet.h"
#include "match3/refill/DodController.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "player/StorageController.h"
#include "ui/popups/UIServicePopup.h"
#include "ui/windows/UIMainController.h"

namespace Match3Engine {
namespace {

using namespace engine;

bool IsReplaying()
{
    const Ref<ReplayController> replay = ReplayController::Instance();
    return replay && replay->isReplayMode;
}

// A replay's seed beats the level's own, which beats the clock; 0 means that none is set. With 42
// in the level and 7 in the replay the result is 7, and with 0 in the replay it is 42.
int ChooseSeed(const FieldData& level)
{
    int seed = static_cast<int>(Clock::UtcNow().UnixSeconds());
    if (level.seed != 0) {
        seed = level.seed;
        Log("Preset:: fieldData.seed = {}", seed);
    }
    if (IsReplaying() && ReplayController::Instance()->LogLevelSeed != 0) {
        seed = ReplayController::Instance()->LogLevelSeed;
        Log("replay:: 关卡回放模式，设置seed为录像seed = {}", seed);
    }
    return seed;
}

void SeedDraws(int seed)
{
    Random::Seed(seed);
    // This draw is part of the sequence: the state stored next is the one after it, so leaving it
    // out would shift the draws that follow. The logged value helps to compare two runs with the
    // same seed.
    const float value = Random::Value();
    RandFuncs::oldRndState = Random::State();
    if (const Ref<HUDController> hud = HUDController::Instance(); hud && hud->InputSeed)
        hud->InputSeed->SetText(std::to_string(seed));
    Log("设置随机数种子 seed 为 = {}, value = {}", seed, value);
}

void SetUpColors(const FieldData& level, DodController& refill)
{
    // These lists outlive a level, so they are emptied even when the new level brings no ratios.
    ChipSet::Clear();
    LevelLoadController::LevelDefaultChipSetList.clear();
    refill.defaultLevelDropLists.clear();
    if (!level.tRatio)
        return;

    // Indexed by color, with 0 for a color the level does not use: ratios of 3 for color 0 and 5
    // for color 2 give 3, 0, 5 and zeros after that.
    std::vector<float> weights(ColorCount);
    for (const auto& [color, weight] : *level.tRatio) {
        if (weight <= 0)
            continue;
        // The color is used as an index into the weights below, so one outside the simple colors
        // must not get past this check.
        if (!IsSimpleColor(color)) {
            Log("越界，普通棋子只有 0-5,没有大于6的");
            continue;
        }
        ChipSet::AddChip(color, weight);
        weights[color] = static_cast<float>(weight);
        LevelLoadController::AddChipToLevelDefaultList(color, weight);
    }
    refill.defaultLevelDropLists[0] = weights;
}

void ShowInBotPanel(const DodController& refill)
{
    const Ref<Bot> bot = Bot::Instance();
    if (!bot)
        return;
    bot->TextCurrentP->SetText(ToString(refill.currentP));
    bot->UpdateBotText();
    Log("currentP = {}", refill.currentP);
    const auto& balance = LevelLoadController::currLevelBalance;
    const auto& progress = StorageController::Instance()->Progress();
    bot->levelDiffWinLost->SetText(Format("diff:{0} diffFix:{1} cWin:{2} CLost:{3}",
                                          balance ? balance->difficulty.value_or(0) : 0, refill.LevelDiff,
                                          progress.ChainWin, progress.ChainLost));
}

int NumberOf(const FieldData& level)
{
    // Skips the first two characters of the id: two letters followed by 12 give 12. A shorter id,
    // or a rest that is not a number, gives 0.
    return level.LevelId.size() > 2 ? TryParseInt(level.LevelId.substr(2)).value_or(0) : 0;
}

/// A level whose file is missing or refused builds no board: the player is told so and goes back to the town, and
/// no life is taken, since no move was made.
void LeaveUnreadableLevel(int levelNum)
{
    LogError("The level {} cannot be opened", levelNum);
    HUDController::HideHUD();
    const Ref<GameController> game = GameController::Instance();
    const Ref<UIMainController> windows = UIMainController::Instance();
    if (!game || !windows)
        return;
    windows->GetWindow<UIServicePopup>("ServicePopup")
        ->OpenPopup(
            [](PopupCallbackParameters) {
                // The player may answer much later, so the controller is looked up again instead
                // of being held by the callback.
                if (const Ref<GameController> game = GameController::Instance())
                    game->QuitMatch3Level();
            },
            Language::Get("LevelUnreadable.Message"), Language::Get("LevelUnreadable.Back"), "");
}

} // namespace

ENGINE_TYPE(LevelLoadController, Component);

void LevelLoadController::Describe(TypeBuilder<LevelLoadController>& type)
{
    ENGINE_FIELDS(type, AutoLoad);
}

void LevelLoadController::SoftStart()
{
    Log("092411 关卡加载 step 1: LevelLoadController Start()");
    if (const Ref<HUDController> hud = HUDController::Instance())
        hud->UnBlurGridForMixRainbow();
    if (!AutoLoad)
        return;

    const int progressLevel = StorageController::Instance()->Progress().Match3Level;
    // Without a game controller level 1 is loaded, whatever the stored progress says.
    const int number = GameController::Instance() ? progressLevel : 1;
    if (number == 1)
        CurrentLevel = progressLevel;
    Log("092411 关卡加载 step 1.0:");
    LoadLevel(number);
    LevelTPLLoadController::Instance()->LoadLevelTPL(number);
    FieldCamera::Instance()->SetInitField();
}

void LevelLoadController::LoadLevel(int levelNum)
{
    Log("092411 关卡加载 step 2:  [调用GetFieldData]LoadLevel  - levelNum = {} cached = false", levelNum);
    // Stored before the read, so that LoadCurrLevel tries the same number again even after a
    // failure.
    loadedLevelNum = levelNum;
    const std::shared_ptr<FieldData> level = GetFieldData(levelNum);
    if (!level)
        LeaveUnreadableLevel(levelNum);
    // A null level is passed on as well; the overload returns at once and leaves the previous
    // level in place.
    LoadLevel(level);
}

void LevelLoadController::LoadCurrLevel()
{
    // Tells afterwards whether a level was taken: a failed read leaves the pointer unchanged, and
    // then the camera is left alone. Holding the old data also keeps its address from being reused
    // by the new one.
    const std::shared_ptr<FieldData> before = intialFieldDataFromLevelXML;
    LoadLevel(loadedLevelNum);
    if (intialFieldDataFromLevelXML == before)
        return;
    // Built again in place, the level is shown anew, since the camera would take it as shown already: the entry
    // that follows the showing hands the new board to the player and starts its hints and its shuffle. Other loads
    // in place, such as the designer's pictures of one level after another, keep the board in view as it is.
    if (const Ref<FieldCamera> camera = FieldCamera::Instance()) {
        // This has to come first: it lowers the camera's onShow flag, without which ShowField
        // would take the board as shown already and do nothing.
        camera->SetInitField();
        camera->ShowField();
    }
}

// A replay depends on the order of these steps.
void LevelLoadController::LoadLevel(std::shared_ptr<FieldData> fieldData)
{
    if (!fieldData)
        return;
    intialFieldDataFromLevelXML = fieldData;
    // The session, the refill controller and the field assistant must all exist by now; none of
    // them is checked.
    SessionAssistant& session = *SessionAssistant::main;
    DodController& refill = *DodController::Instance();

    session.StopThreeCoroutines();
    if (const Ref<ReplayController> replay = ReplayController::Instance())
        replay->ResetManualMoves();
    // The seed is set before the colors, the drop list and the field are prepared, so that random
    // draws made from there on follow from it.
    session.LevelSeed = ChooseSeed(*fieldData);
    SeedDraws(session.LevelSeed);
    SetUpColors(*fieldData, refill);
    refill.InitRoundPhaseDropList();
    FieldAssistant::main->CreateField(std::make_shared<Field>(fieldData->width(), fieldData->height()), fieldData);
    session.StartSession();
    Completed = false;

    Log("replay:: DodController.Instance.currentP = {}", refill.currentP);
    ShowInBotPanel(refill);
    // Starts the record of moves with what identifies the game. Level 12 with seed 7 gives 12|7|
    // followed by currentP and a bar, with replay: in front during a replay.
    session.manualMoves = Format("{0}{1}|{2}|{3}|", IsReplaying() ? "replay:" : "", NumberOf(*fieldData),
                                 session.LevelSeed, refill.currentP);
}

void LevelLoadController::LoadNextLevel()
{
    ++CurrentLevel;
    SceneLoader::Instance()->TryStartMatch3(true, true, false);
}

void LevelLoadController::SetMatch3Type(::Match3Type type)
{
    // Stored before the event is raised, so that listeners who read the type see the new one.
    // SetKey keeps the same order.
    Match3Type = type;
    OnMatch3TypeChanged.Raise();
}

void LevelLoadController::SetKey(const std::string& key)
{
    LevelKey = key;
    OnMatch3KeyChenged.Raise();
}

void LevelLoadController::SetCurrentLevelNum(int level)
{
    Log("SetCurrentLevelNum:{}", level);
    CurrentLevel = level;
}

void LevelLoadController::SetCurrentLevelNum()
{
    const bool inArea = Match3Type == ::Match3Type::TPL && LevelPlace::ActiveAreaLevel();
    // A TPL level outside an active area keeps the number set earlier while a game controller
    // exists. Without a controller the number becomes 0, the fallback passed below.
    if (!GameController::Instance() || inArea || LevelPlace::IsSideTrack(Match3Type) ||
        Match3Type == ::Match3Type::Default)
        CurrentLevel = GetCurrentLevelNum(0);
}

int LevelLoadController::GetCurrentLevelNum()
{
    const int lastLevel = ResourceManager::GetGameSettings()->GetMaxMatch3Level(::Match3Type::Default, "");
    // The limit is written back: with a last level of 100, a CurrentLevel of 120 becomes 100 and
    // stays so. In debug mode numbers past the end are let through.
    if (!ResourceManager::GetGeneralSettings()->DebugMode())
        CurrentLevel = std::min(CurrentLevel, lastLevel);
    return CurrentLevel;
}

int LevelLoadController::GetCurrentLevelNum(int level)
{
    const Ref<GameController> game = GameController::Instance();
    if (!game)
        return level;
    // A side track is asked first and counts by key and type. An active area matters only for the
    // TPL type; everything else follows the main progress.
    if (LevelPlace::IsSideTrack(Match3Type))
        return game->GetMatch3Level(LevelKey, Match3Type);
    if (const auto area = LevelPlace::ActiveAreaLevel(); area && Match3Type == ::Match3Type::TPL)
        return area->level;
    return StorageController::Instance()->Progress().Match3Level;
}

int LevelLoadController::Width()
{
    return intialFieldDataFromLevelXML ? intialFieldDataFromLevelXML->width() : 0;
}

int LevelLoadController::Height()
{
    return intialFieldDataFromLevelXML ? intialFieldDataFromLevelXML->height() : 0;
}

void LevelLoadController::AddChipToLevelDefaultList(int num, int weight)
{
    // Each color has one entry, so a repeated color replaces the weight: 5 and then 8 for color 2
    // leaves 8, not 13.
    const auto found = std::ranges::find(LevelDefaultChipSetList, num, &ChipsetItem::colorid);
    if (found == LevelDefaultChipSetList.end())
        LevelDefaultChipSetList.push_back({num, weight});
    else
        found->weight = weight;
}

} // namespace Match3Engine
