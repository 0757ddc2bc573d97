/*
 * Fills and places the confirmation popup for one of two saves. A caller activates the panel of
 * the chosen side, which also moves the window to that side's marker, and hooks selectButton;
 * closing undoes the texts, panels and handlers.
 */
#include "player/conflict/UIAskForSavesResolvePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

ENGINE_TYPE(UIAskForSavesResolvePopup, UIPopupWindow);

void UIAskForSavesResolvePopup::Describe(engine::TypeBuilder<UIAskForSavesResolvePopup>& type)
{
    ENGINE_REQUIRED(type, selectButton, SavePanelServer, SavePanelLocal, askedQuestion, localLevelText, localCoinsText,
                    serverLevelText, serverCoinsText, window_base, posLocal, posServer);
}

void UIAskForSavesResolvePopup::ActivateSavePanelLocal(bool state, const std::string& coinsText,
                                                       const std::string& levelText)
{
    SavePanelLocal->SetActive(state);
    localCoinsText->SetText(coinsText);
    localLevelText->SetText(levelText);
    window_base->SetLocalPosition(posLocal->LocalPosition());
}

void UIAskForSavesResolvePopup::ActivateSavePanelServer(bool state, const std::string& coinsText,
                                                        const std::string& levelText)
{
    SavePanelServer->SetActive(state);
    serverCoinsText->SetText(coinsText);
    serverLevelText->SetText(levelText);
    window_base->SetLocalPosition(posServer->LocalPosition());
}

void UIAskForSavesResolvePopup::CloseWindow()
{
    UIPopupWindow::CloseWindow();
    // Handlers belong to one question only; left in place, they would answer the next one too.
    selectButton->onClick.Clear();
    // Either side may have been shown, so both are hidden and emptied. The window ends up at
    // posServer until a panel is activated again.
    ActivateSavePanelLocal(false, "", "");
    ActivateSavePanelServer(false, "", "");
}
