/*
 * Builds one toggle button per code in Language::languageFilter and passes a choice on to
 * Language. The outcome comes back through the abort or success event, to which the panel listens
 * while it is enabled. The list of buttons, lastIndex and currentIndex all count places in
 * languageFilter, so the buttons must keep its order.
 */
#include "content/localization/menu/UIChangeLanguageMenu.h"

#include "content/localization/Language.h"
#include "content/localization/LocalizationSettings.h"
#include "content/localization/menu/LanguageIconSettings.h"
#include "content/localization/menu/UILanguageButton.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/containers/InstantiateExtension.h"

ENGINE_TYPE(UIChangeLanguageMenu, Component);

void UIChangeLanguageMenu::Describe(TypeBuilder<UIChangeLanguageMenu>& type)
{
    ENGINE_REQUIRED(type, languageBtnTmplate, languageRoot);
    ENGINE_FIELDS(type, settings);
    ENGINE_METHODS(type, SwitchLanguage, CloseWindow);
}

void UIChangeLanguageMenu::CreateButtons()
{
    for (const std::string& code : Language::languageFilter) {
        // Counts on from the buttons already there, so this must run only once: a second run would
        // give places past the end of languageFilter.
        const int index = static_cast<int>(languageButtons.size());
        const Ref<UILanguageButton> button =
            InstantiateExtension::InstantiateClone(languageBtnTmplate, languageRoot, Sibling::SetAsLastSibling);
        button->Owner()->SetName(code);
        for (const LanguageStringToTextImage& name : Language::Settings()->availableLanguageTextImage)
            if (name.lanString == code)
                button->textImage->SetSprite(name.textImage);
        const bool current = code == engine::EnumName(Language::CurrentLanguage());
        // Set silently, and before the handler below is added, so that marking the current
        // language does not start a switch.
        button->toggle->SetOnSilently(current);
        if (current)
            currentIndex = index;
        // The handler is also told when a toggle goes off, which must not switch anything.
        button->toggle->onValueChanged.Add(this, [this, index](bool on) {
            if (on)
                SwitchLanguage(index);
        });
        languageButtons.push_back(button);
    }
}

void UIChangeLanguageMenu::SwitchLanguage(int languageIndex)
{
    // Going from place 0 to 2 leaves lastIndex 0 and currentIndex 2. This comes before the switch
    // starts, because an abort reads lastIndex to find the button to turn back on.
    lastIndex = std::exchange(currentIndex, languageIndex);
    Language::SwitchLanguage(Language::languageFilter.at(languageIndex));
}

void UIChangeLanguageMenu::OnEnable()
{
    Language::OnAbortSwitch.Add(this, &UIChangeLanguageMenu::OnAbortSwitchLanguage);
    Language::OnSuccessSwitch.Add(this, &UIChangeLanguageMenu::OnSuccessSwitchLanguage);
}

void UIChangeLanguageMenu::OnDisable()
{
    // Closing the settings window closes the panel too.
    CloseWindow();
    // The events belong to Language, not to the panel; handlers left here would be added a second
    // time by the next OnEnable.
    Language::OnAbortSwitch.RemoveAll(this);
    Language::OnSuccessSwitch.RemoveAll(this);
}

void UIChangeLanguageMenu::OnAbortSwitchLanguage()
{
    languageButtons.at(lastIndex)->toggle->SetOn(true);
}

void UIChangeLanguageMenu::OnSuccessSwitchLanguage()
{
    Language::OnLanguageSwitch();
}
