#pragma once

#include "ui/windows/UIBaseWindow.h"

struct BaseServerResponce;

namespace engine {
class InputField;
}

/// Deletes the player's data, on the server and then on the device, once the player has typed "confirm".
class UIDataRemovePopup : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIDataRemovePopup>& type);

    void OpenWindow() override;
    void OnValueChanged(const std::string& text);
    void OnConfirmClick();
    void OnCloseButtonClick() { CloseWindow(); }

private:
    void OnRemovalAnswered(const BaseServerResponce& answer);
    /// Says why nothing was removed; its button tries again.
    void OfferToTryAgain(bool serverFailed);
    Routine ConfirmAfterNotice();

    Ref<engine::InputField> inputField;
    Ref<SceneObject> GrayButton;
    Ref<SceneObject> OkButton;
    /// A removal is on its way to the server.
    bool removing = false;
};
