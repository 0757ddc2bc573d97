/*
 * Declares a panel whose choices live in its widgets: handlers read captions, inputs and toggles
 * when they run, and no chosen value has a field of its own. Describe registers the public
 * handlers by name, except SetSaveButton, which the list of saves calls through its callback.
 */
#pragma once

#include "core/Basics.h"

class TestDropDown;
class TestLoadSaveButton;

namespace engine {
class InputField;
class Text;
class Toggle;
} // namespace engine

/// The developers' cheat panel of the town.
class TestPopup : public Component {
public:
    static void Describe(TypeBuilder<TestPopup>& type);

    void SetLevel();
    void SetCurrency();
    void SetAbGroup();
    /// Chooses the art of plain chips.
    void SetMusic();
    void SetSaveButton();
    void SetSceneFUE();
    void ResetAllFUE();
    void SetMaxCameraZoom();
    void ClearKey();
    void OnInfiniteLivesToggleChanged();
    void UseInfinityLives();
    void SetKelpGamesLogs();
    void SetVadorazUdivLogs();
    void Hide() { Owner()->SetActive(false); }

    void OnStart() override;

private:
    // The second half of SetLevel, called when loading ends, with success false if it failed.
    void OnLevelBundlesLoaded(bool success);

    // Each caption holds the choice made in the drop-down whose name begins alike.
    Ref<engine::Text> match3TypeText, match3KeyText, currencyText, musicText, savesText, fueText;
    Ref<TestDropDown> match3TypeDropDown, match3KeyDropDown, currencyDropDown, musicDropDown, savesDropDown,
        fueDropDown;
    Ref<engine::InputField> match3LevelInput, currencyInput, abLevelStart, abPreVariant, maxZoomCameraInput, timeInput;
    Ref<engine::Toggle> infiniteLives, KelpgamesLogsToggle, VadorazUdivLogsToggle;
    Ref<TestLoadSaveButton> loadSaveButton;
    std::vector<std::string> sceneFUENames;
};
