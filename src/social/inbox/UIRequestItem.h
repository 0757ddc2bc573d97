#pragma once

#include "social/inbox/RequestInfo.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

#include <memory>

class UILivesInboxContainer;

namespace engine {
class CanvasGroup;
}

/// A row of the lives inbox: who sent or asks for a life, and a button that takes it or sends one.
class UIRequestItem : public UIObject<std::shared_ptr<RequestInfo>> {
public:
    static constexpr float NOT_INTERACTABLE_ALPHA = 0.5f;

    static void Describe(TypeBuilder<UIRequestItem>& type);

    /// Calls the entry's `OnItemClick` with this row.
    virtual void OnButtonClick();
    /// A row that waits for the server's answer is faded, takes no clicks and shows its wait sign.
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }

    Ref<UILivesInboxContainer> InboxContainer;
    Ref<engine::Image> iconImage;
    Ref<engine::Image> arrowIconImage;
    Ref<engine::Text> MailSubject;
    Ref<engine::Text> SenderName;
    Ref<engine::Text> MailBody;
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<SceneObject> waitIcon;

protected:
    void OnOriginSet() override;
    /// Writes a text that the row's entry decides, which the template's localizer then leaves alone.
    static void ShowText(const Ref<engine::Text>& text, const std::string& value);

private:
    bool interactable = true;
};
