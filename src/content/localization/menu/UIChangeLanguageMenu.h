#pragma once

#include "core/Basics.h"

class LanguageIconSettings;
class UILanguageButton;

/// The panel of the settings window that lists the languages on offer. Its template is "windows/settings/LanguageMenu".
class UIChangeLanguageMenu : public Component {
public:
    static void Describe(TypeBuilder<UIChangeLanguageMenu>& type);

    /// By its place in `Language::languageFilter`.
    void SwitchLanguage(int languageIndex);
    void CloseWindow() { Owner()->SetActive(false); }

    void OnStart() override { CreateButtons(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateButtons();
    void OnAbortSwitchLanguage();
    void OnSuccessSwitchLanguage();

    Ref<UILanguageButton> languageBtnTmplate;
    int lastIndex = 0;
    int currentIndex = 0;
    Asset<LanguageIconSettings> settings;
    std::vector<Ref<UILanguageButton>> languageButtons;
    /// The buttons' parent.
    Ref<SceneObject> languageRoot;
};
