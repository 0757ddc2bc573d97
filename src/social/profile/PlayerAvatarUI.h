#pragma once

#include "core/Basics.h"
#include "platform/Facebook.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// Something that shows a player's picture once it is known.
class IAvatarLoader {
public:
    virtual ~IAvatarLoader() = default;
    virtual void ShowPicture() = 0;
};

/// The player's own Facebook picture, and name where it has a text for it. Screens only raise the fetch flag; on its
/// next frame while enabled, the avatar shows the cached picture or asks Facebook for it, with a wait sign meanwhile.
/// One fetch runs for each enabled period.
class PlayerAvatarUI : public Component, public IAvatarLoader {
public:
    static void Describe(TypeBuilder<PlayerAvatarUI>& type);

    void ShowPicture() override {}
    /// Makes it show the Facebook picture.
    void SetFBGetImageFlag(bool flag) { flagedToGetImage = flag; }
    /// Hides the wait sign when true.
    void SetInteractable(bool value);
    void ProfilePhotoCallback(const platform::FacebookResult& result);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine SetFBDataCorotine();
    /// True when the cache had the player's picture.
    bool ShowCachedPicture();

    Ref<engine::Image> iconImage;
    Ref<SceneObject> waitIcon;
    Ref<engine::Text> playerName;
    bool flagedToGetImage = false;
    bool istring = false;
};
