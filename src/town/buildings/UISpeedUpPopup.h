#pragma once

#include "ui/windows/UIPopupWindow.h"

class Quest;
class UIUpdater;

namespace engine {
class Text;
}

/// Offers to finish a quest's build timer at once, for coins: it names the work, counts the time down, shows the
/// price, which falls as the time passes, and may show a story character.
class UISpeedUpPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UISpeedUpPopup>& type);

    using UIPopupWindow::OpenPopup;
    /// With the quest's own texts, or else the common ones.
    void OpenPopup(PopupCallback callback, std::shared_ptr<Quest> targetQuest);
    void OpenPopup(PopupCallback callback, std::shared_ptr<Quest> targetQuest, const std::string& titleText,
                   const std::string& descriptionText, const std::string& buttonText);
    /// Pays and closes with `Accepted`; with too few coins the popup stays and the bank opens over it.
    void OnAcceptButtonClick();

    /// The time left and the price; every frame while it is open.
    void UpdateTimer();
    void UpdateCharacterImage();

    std::shared_ptr<Quest> TargetQuest() const { return _targetQuest; }

    Ref<engine::Text> titleTextElement;
    Ref<engine::Text> descriptionTextElement;
    Ref<engine::Text> buttonTextElement;
    Ref<engine::Text> timerTextElement;
    Ref<engine::Text> skipPriceTextElement;
    Ref<UIUpdater> timerUpdater;
    Ref<SceneObject> characterImageRoot;

private:
    std::shared_ptr<Quest> _targetQuest;
    Ref<SceneObject> _goCharacterImage;
};
