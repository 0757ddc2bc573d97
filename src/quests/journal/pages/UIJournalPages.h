#pragma once

#include "quests/journal/JournalEntries.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIContainer.h"
#include "ui/containers/UIContainerWithPool.h"

// The journal's picture pages: old photos of the town put together from the fragments found so far, the photos of the
// story with their captions, and the friends met, each page a list over the journal's entries in its settings' order.
// Pages never drop a row, so an entry that leaves the journal keeps its last look.

/// A fragment of an old photo, at its place in the photo and at its picture's own size.
class UIPhotoFragment : public UIObject<std::shared_ptr<PhotoFragment>> {
public:
    static void Describe(TypeBuilder<UIPhotoFragment>& type);

    void UpdateFragment();

    Ref<engine::Image> fragmentImage;
};

/// The fragments of one photo that have been found.
class UIPhotoFragmentsContainer : public UIContainer<UIPhotoFragment, std::shared_ptr<PhotoFragment>> {
public:
    static void Describe(TypeBuilder<UIPhotoFragmentsContainer>& type);

    std::string GetKey(const std::shared_ptr<PhotoFragment>& origin) const override { return origin->Id; }
    /// Adds a row for each new fragment, then refreshes every row, also those of earlier calls.
    void UpdateContainer(const std::vector<std::shared_ptr<PhotoFragment>>& fragments);
};

/// An old photo: a lock until a fragment is found, the fragments found so far, and the whole picture once all are.
class UIHistoricalPhoto : public UIObject<std::shared_ptr<HistoricalPhoto>> {
public:
    static void Describe(TypeBuilder<UIHistoricalPhoto>& type);

    void UpdateImage();

    Ref<SceneObject> goLock;
    Ref<engine::Image> imageUnlocked;
    Ref<UIPhotoFragmentsContainer> fragmentsContainer;
};

class UIHistoricalPhotosContainer : public UIContainerWithPool<UIHistoricalPhoto, std::shared_ptr<HistoricalPhoto>> {
public:
    static void Describe(TypeBuilder<UIHistoricalPhotosContainer>& type);

    std::string GetKey(const std::shared_ptr<HistoricalPhoto>& origin) const override { return origin->Id; }
    void UpdateContainer();
};

/// A photo of the story, shown once it is unlocked, with its caption either way.
class UIStoryPhoto : public UIObject<std::shared_ptr<StoryPhoto>> {
public:
    static void Describe(TypeBuilder<UIStoryPhoto>& type);

    void UpdateImage();

    Ref<engine::Image> photoImage;
    /// May be absent.
    Ref<engine::Text> textElement;
    Ref<SceneObject> goLocked;

protected:
    void OnOriginSet() override { UpdateImage(); }
};

class UIStoryPhotosContainer : public UIContainerWithPool<UIStoryPhoto, std::shared_ptr<StoryPhoto>> {
public:
    static void Describe(TypeBuilder<UIStoryPhotosContainer>& type);

    std::string GetKey(const std::shared_ptr<StoryPhoto>& origin) const override { return origin->Id; }
    void UpdateContainer();
};

/// A friend's portrait and name, or their shadow and a name that gives nothing away.
class UIJournalFriend : public UIObject<std::shared_ptr<JournalFriend>> {
public:
    static void Describe(TypeBuilder<UIJournalFriend>& type);

    void UpdateImage();

    Ref<engine::Image> photoImage;
    Ref<engine::Text> textElement;

protected:
    void OnOriginSet() override { UpdateImage(); }
};

class UIJournalFriendsContainer : public UIContainerWithPool<UIJournalFriend, std::shared_ptr<JournalFriend>> {
public:
    static void Describe(TypeBuilder<UIJournalFriendsContainer>& type);

    std::string GetKey(const std::shared_ptr<JournalFriend>& origin) const override { return origin->Id; }
    void UpdateContainer();
};
