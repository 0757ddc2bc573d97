/*
 * Connects the widgets of a cheat panel to the game's controllers. OnStart fills the drop-downs; a
 * choice is then kept only as the text of a caption, which the handlers turn back into an enum, a
 * key or a file name when they run. SetLevel works in two stages: it starts loading the level's
 * bundles, and OnLevelBundlesLoaded applies the choice when they have arrived.
 */
#include "devtools/testpanel/TestPopup.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "content/ResourceManager.h"
#include "content/bundles/BackGroundBundlesLoader.h"
#include "content/bundles/UIBackGroundDownloadPopup.h"
#include "devtools/testpanel/TestDropDown.h"
#include "devtools/testpanel/TestLoadSave.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "town/map/CameraController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(TestPopup, Component);

namespace {

// Sorts by value, so the list doesn't depend on the order in which EnumValues returns them. The
// names must stay the ones ParseEnum understands, because the handlers parse the chosen caption.
template <class E>
std::vector<std::string> NamesOf()
{
    std::vector<E> values = EnumValues<E>();
    std::ranges::stable_sort(values);
    std::vector<std::string> names;
    std::ranges::transform(values, std::back_inserter(names), EnumName<E>);
    return names;
}

// Keeps the order of first appearance: A, B, A leaves A, B.
void AddOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::ranges::count(names, name) == 0)
        names.push_back(name);
}

// Text that isn't a number counts as 0. SetLevel turns that away, while SetCurrency and
// UseInfinityLives pass the 0 on.
int NumberIn(Ref<InputField> input)
{
    return TryParseInt(input->GetText()).value_or(0);
}

template <class T>
Ref<T> Window(const std::string& nameId)
{
    return UIMainController::Instance()->GetWindow<T>(nameId);
}

} // namespace

void TestPopup::Describe(TypeBuilder<TestPopup>& type)
{
    ENGINE_REQUIRED(type, match3TypeText, match3KeyText, currencyText, musicText, savesText, fueText,
                    match3TypeDropDown, match3KeyDropDown, currencyDropDown, musicDropDown, savesDropDown, fueDropDown);
    ENGINE_REQUIRED(type, match3LevelInput, currencyInput, abLevelStart, abPreVariant, maxZoomCameraInput, timeInput,
                    infiniteLives, KelpgamesLogsToggle, VadorazUdivLogsToggle, loadSaveButton);
    ENGINE_FIELDS(type, sceneFUENames);
    ENGINE_METHODS(type, SetLevel, SetCurrency, SetAbGroup, SetMusic, SetSceneFUE, ResetAllFUE, SetMaxCameraZoom,
                   ClearKey, OnInfiniteLivesToggleChanged, UseInfinityLives, SetKelpGamesLogs, SetVadorazUdivLogs,
                   Hide);
}

void TestPopup::OnStart()
{
    // The starting entries keep the main track available when there are no additional levels.
    // Types and keys are listed separately, so two tracks of one type with different keys give one
    // type and two keys, and a pair that belongs to no track can be chosen.
    std::vector<std::string> tracks{"Default"}, keys{""}, saves;
    for (const AdditionalMatch3Data& track : GameController::GetProgress().additionalMatch3Levels) {
        AddOnce(tracks, EnumName(track.type));
        AddOnce(keys, track.key);
    }
    for (const Asset<TextAsset>& save : TestLoadSave::PreparedSaves())
        AddOnce(saves, save->Name());

    match3TypeDropDown->SetOptions(tracks, match3TypeText);
    match3KeyDropDown->SetOptions(keys, match3KeyText);
    currencyDropDown->SetOptions(NamesOf<SoftCurrencyType>(), currencyText);
    musicDropDown->SetOptions(NamesOf<SimpleChipPlan>(), musicText);
    // The one list with a callback: the load button must receive the save as soon as it is chosen,
    // while the other captions are read later.
    savesDropDown->SetOptions(saves, savesText, [this] { SetSaveButton(); });
    fueDropDown->SetOptions(sceneFUENames, fueText);
    // The toggle takes its state from the game here; OnInfiniteLivesToggleChanged goes the other
    // way.
    infiniteLives->SetOnSilently(GameController::Instance()->IsInfiniteLives());
}

// Only the number is checked before loading starts; the track and the key are checked when it
// ends.
void TestPopup::SetLevel()
{
    const int level = NumberIn(match3LevelInput);
    if (level < 1)
        return;
    GameController::Instance()->SetMatch3LevelHacked(level);
    Window<UIBackGroundDownloadPopup>(UIBackGroundDownloadPopup::NameId)->OpenPopup(false);
    // Loading may outlast the panel, so the callback tests its reference before using it.
    GameController::Instance()->backGroundBundlesLoader()->LoadInitialBundles(
        level, {}, [self = Ref<TestPopup>(this)](bool success) {
            if (self)
                self->OnLevelBundlesLoaded(success);
        });
}

void TestPopup::OnLevelBundlesLoaded(bool success)
{
    // Comes before the checks below, so the download window also closes after a failed load.
    if (const auto download = Window<UIBackGroundDownloadPopup>(UIBackGroundDownloadPopup::NameId);
        download->IsWindowVisible())
        download->CloseWindow();
    // Reads the input again, so the text at this moment counts, not the number SetLevel saw.
    const int level = NumberIn(match3LevelInput);
    const std::optional<Match3Type> track = ParseEnum<Match3Type>(match3TypeText->GetText());
    const std::string key = match3KeyText->GetText();
    // No progress is changed unless the load succeeded, the level is at least 1, the caption names
    // a track and the key is something other than "Match3Key".
    if (!success || level < 1 || !track || key == "Match3Key")
        return;

    ProgressData& progress = GameController::GetProgress();
    // Type and key must both match. A matching entry takes the level even when its type is
    // Default; without one, Default sets the main level, and another track leaves progress alone
    // but is still passed to the loader below.
    const auto entry = std::ranges::find_if(progress.additionalMatch3Levels,
                                            [&](const auto& side) { return side.type == track && side.key == key; });
    if (entry != progress.additionalMatch3Levels.end())
        entry->level = level;
    else if (track == Match3Type::Default)
        progress.Match3Level = level;

    match3LevelInput->SetText("");
    // The loader gets key, track and number before the task window opens, so whatever is read from
    // it by then is the new choice.
    LevelLoadController::SetKey(key);
    LevelLoadController::SetMatch3Type(*track);
    LevelLoadController::SetCurrentLevelNum(level);
    StorageController::Instance()->SaveAll(false);
    const auto town = Window<UIGameWindow>("GameUI");
    town->UpdateElements();
    town->DoUpdatePlayBtnLevelUI();
    GameController::Instance()->OnOpenMatch3TaskWindow();
    Hide();
}

void TestPopup::SetCurrency()
{
    // A caption that names no currency changes nothing, whereas an amount that isn't a number is
    // sent as 0.
    if (const auto currency = ParseEnum<SoftCurrencyType>(currencyText->GetText()))
        GameController::Instance()->SetCurrency(NumberIn(currencyInput), *currency);
}

void TestPopup::SetAbGroup()
{
    // Needs a number for the level; the variant is put in lower case, so "B" and "b" ask for the
    // same group.
    if (const std::optional<int> level = TryParseInt(abLevelStart->GetText()))
        GameController::Instance()->TryGetABTestGroup(*level, ToLower(abPreVariant->GetText()));
}

void TestPopup::SetMusic()
{
    const auto plan = ParseEnum<SimpleChipPlan>(musicText->GetText());
    if (!plan)
        return;
    // Stored as the enum's number, so renumbering SimpleChipPlan would change what a stored choice
    // means. It is saved before the windows are looked at, and so is kept even when there is no
    // settings window.
    KeyValueStore::SetInt("SimpleChipPlan", static_cast<int>(*plan));
    KeyValueStore::Save();
    const Ref<UIBaseWindow> settings = UIMainController::Instance()->GetWindow("Settings");
    if (!settings)
        return;
    settings->CloseWindow();
    // Asks first, because the panel may be used where the game window doesn't exist.
    if (UIMainController::Instance()->HasWindow("GameUI"))
        Window<UIGameWindow>("GameUI")->ShowHUD(false);
}

// The caption is the file's name under "Saves/". If nothing is found there, the button keeps its
// previous save.
void TestPopup::SetSaveButton()
{
    if (const auto save = ResourceManager::GetResource<TextAsset>("Saves/" + savesText->GetText()))
        loadSaveButton->SetSave(save);
}

void TestPopup::SetSceneFUE()
{
    // The caption may hold other text until a choice is made, so only listed names reach LoadFUE.
    if (std::ranges::count(sceneFUENames, fueText->GetText()) == 0)
        return;
    const auto tutorial = Window<UIGameFUEWindow>("GameFUE");
    tutorial->LoadFUE(fueText->GetText());
    tutorial->OpenWindow();
    Window<UIBaseWindow>("Settings")->SwitchWindow("");
    Hide();
}

// Changes the loaded data only; unlike SetLevel, it doesn't call SaveAll.
void TestPopup::ResetAllFUE()
{
    StorageController::Instance()->Data().fueData.ResetAllFue();
}

void TestPopup::SetMaxCameraZoom()
{
    const std::optional<float> size = TryParseFloat(maxZoomCameraInput->GetText());
    // A rejected entry stays in the input, which is cleared only once the size has been applied.
    if (!size || !CameraController::HasInstance())
        return;
    CameraController::Instance()->maxOrthographicSize = *size;
    maxZoomCameraInput->SetText("");
}

void TestPopup::ClearKey()
{
    LocalStorage::ClearKeyChain();
}

void TestPopup::OnInfiniteLivesToggleChanged()
{
    // Copies the toggle's state instead of flipping the game's, so a repeated call changes
    // nothing.
    GameController::Instance()->SetIsInfiniteLives(infiniteLives->IsOn());
}

void TestPopup::UseInfinityLives()
{
    GameController::Instance()->UseInfinityLives(NumberIn(timeInput));
}

void TestPopup::SetKelpGamesLogs()
{
    // Without an instance of this system the toggle has no effect; the other log switch is a
    // static call and needs none.
    if (const auto system = KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem::Instance())
        system->SetLogEnable(KelpgamesLogsToggle->IsOn());
}

void TestPopup::SetVadorazUdivLogs()
{
    AppBackofficeAnalyticsController::SetLogEnable(VadorazUdivLogsToggle->IsOn());
}
