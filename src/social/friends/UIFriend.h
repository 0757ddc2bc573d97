#pragma once

// A small list of in-game friends from which the player picks some: each row shows a friend's nick and picture and a
// check mark that a tap of the row turns on or off. The rows are pooled by `UIFriendsContainer`, which the screen that
// shows the list fills with the server's records of those friends.

#include "social/records/SocialRecords.h"
#include "ui/containers/UIContainerWithPool.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace engine

/// One friend of the list.
struct Friend {
    /// The friend's user tag.
    std::string Key;
    std::string LocalizationName;
    FriendInfoS UserInfo;
};

/// A row of the friends list; selected from the start.
class UIFriend : public UIObject<Friend> {
public:
    static void Describe(TypeBuilder<UIFriend>& type);

    /// Greys the row out, with the wait icon, while it is not interactable.
    void SetInteractable(bool flag);
    void OnButtonClick();
    void Check(bool flag);
    /// Downloads the friend's picture and keeps it in the picture cache.
    Routine GetUserImage();

    void OnApplicationFocus(bool focused) override;

    /// A tap is ignored while it is set.
    bool waitForImage = false;
    bool Active = true;
    Ref<engine::Image> image;
    Ref<engine::Text> nameText;
    Ref<SceneObject> checkMark;
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<SceneObject> waitIcon;

protected:
    void OnOriginSet() override;

private:
    void RetryWithoutPicture();
};

/// The pooled rows of the friends list, one for each user tag.
class UIFriendsContainer : public UIContainerWithPool<UIFriend, Friend> {
public:
    static void Describe(TypeBuilder<UIFriendsContainer>& type);

    std::string GetKey(const Friend& origin) const override { return origin.UserInfo.usertag; }
    /// Rows for the records in order; a user tag listed again keeps its first row.
    void UpdateContainer(const std::vector<FriendInfoS>& friends);
    /// The row shows the default picture again before it goes back to the pool.
    void DestroyInstance(Ref<UIFriend> row) override;

    Asset<engine::Sprite> defaultPicture;
};
