#pragma once

#include "core/MonoSingleton.h"
#include "social/sharing/SharingSettings.h"
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class Sprite;
} // namespace engine

namespace platform {
struct FacebookResult;
}

/// The one way the game shares: links to the player's Facebook feed, pictures to their Facebook photos, screenshots
/// to the phone's share sheet. It owns the share texts per kind of content and the link templates, and it stays
/// across scenes once the game controller has made it.
class SharingManager : public MonoSingleton<SharingManager> {
public:
    /// Receives a Facebook answer.
    using FacebookCallback = std::function<void(const platform::FacebookResult&)>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    static void Describe(engine::TypeBuilder<SharingManager>& type);

    void Init() override;
    void OnApplicationFocus(bool focused) override { isFocus = focused; }

    /// Offers the picture at `path` (in the data folder) with `body` on the share sheet, and calls `onFocusBack`
    /// once the app has the focus again.
    void Share(const std::string& title, const std::string& subject, const std::string& body, const std::string& path,
               Action onFocusBack);
    /// Shares a web address to the player's feed. A later share takes over the callback of one still under way.
    void ShareToFaceBook(const std::string& link, FacebookCallback onResult);
    void HandleResult(const platform::FacebookResult& result);
    /// Posts the picture, named `path`, with `contentDescription` and the game's store page to the player's photos,
    /// after a login that may post. `contentTitle` is not sent.
    void PostToFaceBook(const std::string& contentTitle, const std::string& contentDescription, const std::string& path,
                        std::shared_ptr<engine::Sprite> texture, FacebookCallback onResult);

    /// `path` in the data folder.
    static std::string GetFullPath(const std::string& path);
    /// Draws what `camera` sees at the screen's size into the file `path` of the data folder, replacing one that is
    /// there, and hands the picture read back from it to `onTexture`.
    Routine GetScreenShot(std::string path, Ref<engine::Camera> camera, bool enableCamera, TextureCallback onTexture);
    /// Reads a picture file; nothing reaches `onTexture` from a file that holds none.
    static Routine GetTexture(std::string path, TextureCallback onTexture);

    Asset<SharingSettings> settings;
    Asset<OpenGraphSharingSettings> ogSettings;
    /// Whether the app has the focus; the engine's focus notices keep it.
    bool isFocus = true;
    FacebookCallback callback;

private:
    Routine ShareRoutine(std::string body, std::string path, Action onFocusBack);
    Routine PostRoutine(std::string contentDescription, std::string path, std::shared_ptr<engine::Sprite> texture,
                        FacebookCallback onResult);
};
