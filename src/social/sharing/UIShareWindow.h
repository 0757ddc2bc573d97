#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"
#include <memory>

namespace engine {
class Sprite;
}

namespace platform {
struct FacebookResult;
}

/// Base of the windows that show a picture with its share texts and hand them to the sharing service: to the share
/// sheet, or as a post to the player's Facebook photos. Either share ends with the window closing.
class UIShareWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIShareWindow>& type);

    void OpenWindow() override;
    void TryCloseWindowByEscapeButton() override;

    /// `path` names the picture file in the data folder.
    virtual void SetData(const std::string& title, const std::string& subject, const std::string& body,
                         const std::string& path, std::shared_ptr<engine::Sprite> texture);
    virtual void OnOpenWindow() {}
    virtual void OnCloseWindow() {}
    virtual void OnShareButtonAction();
    virtual void OnPostToFacebookButtonAction();
    virtual void OnShareCallback() { OnCloseWindow(); }
    virtual void OnPostToFacebookCallback(const platform::FacebookResult& /*result*/) { OnCloseWindow(); }

    /// Just before the picture is taken.
    Event<> onCaptureScreenShot;

protected:
    /// The whole picture, with its pivot at the centre.
    void ShowTexture();

    Ref<engine::Image> mainImage;
    std::string title;
    std::string subject;
    std::string body;
    std::string path;
    std::shared_ptr<engine::Sprite> texture;
};
