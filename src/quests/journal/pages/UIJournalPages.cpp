/*
 * Fills the journal's picture pages from the entries that JournalController holds. Each page
 * container asks for its entries and passes them to Fill, which adds missing rows and has every
 * entry's row redraw itself from the entry's current state. Rows keep no unlock state of their
 * own, so a page shows a newly unlocked entry only after its next update. Old photos go one level
 * deeper, with a container of fragments inside each row.
 */
#include "quests/journal/pages/UIJournalPages.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "quests/journal/JournalController.h"

using namespace engine;

ENGINE_TYPE(UIPhotoFragment, Component);
ENGINE_TYPE(UIPhotoFragmentsContainer, Component);
ENGINE_TYPE(UIHistoricalPhoto, Component);
ENGINE_TYPE(UIHistoricalPhotosContainer, Component);
ENGINE_TYPE(UIStoryPhoto, Component);
ENGINE_TYPE(UIStoryPhotosContainer, Component);
ENGINE_TYPE(UIJournalFriend, Component);
ENGINE_TYPE(UIJournalFriendsContainer, Component);

namespace {

constexpr char HistoricalPhotos[] = "HistoricalPhotos";
constexpr char StoryPhotos[] = "StoryPhotos";
constexpr char JournalFriends[] = "JournalFriends";
constexpr char JournalSheet[] = "Journal";

/// None when the picture is missing, which leaves its image empty.
Asset<Sprite> JournalPicture(const std::string& folder, const std::string& name)
{
    return AssetBundlesLoader::GetResourceAsset<Sprite>(KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, folder, name,
                                                        "png", true);
}

std::shared_ptr<JournalController> Journal()
{
    const Ref<GameController> game = GameController::Instance();
    // Null while there is no game, and the pages then skip their update and keep the rows they
    // have.
    return game ? game->Journal() : nullptr;
}

/// Adds a row for each entry that has none and refreshes every entry's row.
template <class Container, class Entry>
void Fill(Container& container, const std::vector<std::shared_ptr<Entry>>& entries)
{
    // With three entries and rows for two of them, one row is added and all three are refreshed.
    // The refresh also covers new rows, which UIHistoricalPhoto needs because it does not override
    // OnOriginSet as the story photo and friend rows do.
    for (const std::shared_ptr<Entry>& entry : entries) {
        if (!container.Contains(entry))
            container.Add(entry);
        container.GetByOrigin(entry)->UpdateImage();
    }
}

} // namespace

void UIPhotoFragment::Describe(TypeBuilder<UIPhotoFragment>& type)
{
    ENGINE_REQUIRED(type, fragmentImage);
}

void UIPhotoFragment::UpdateFragment()
{
    // The fragment's size and turn are in its picture already.
    RectTransform::Of(Owner()).SetAnchoredPosition({_origin->PointX, _origin->PointY});
    fragmentImage->SetSprite(_origin->Sprite());
    // Has to follow SetSprite, since the size is taken from the sprite just set.
    fragmentImage->SetNativeSize();
}

void UIPhotoFragmentsContainer::Describe(TypeBuilder<UIPhotoFragmentsContainer>& type)
{
    DescribeContainer(type);
}

void UIPhotoFragmentsContainer::UpdateContainer(const std::vector<std::shared_ptr<PhotoFragment>>& fragments)
{
    for (const auto& fragment : fragments)
        if (!Contains(fragment))
            Add(fragment);
    Foreach([](const Ref<UIPhotoFragment>& row) { row->UpdateFragment(); });
}

void UIHistoricalPhoto::Describe(TypeBuilder<UIHistoricalPhoto>& type)
{
    ENGINE_REQUIRED(type, goLock, imageUnlocked, fragmentsContainer);
}

void UIHistoricalPhoto::UpdateImage()
{
    const HistoricalPhoto& photo = *_origin;
    // The locked state is settled first and wins if both checks say true, so exactly one of lock,
    // fragments and whole picture shows. Of five fragments, none found gives the lock, three give
    // the fragments and five the whole picture.
    const bool none = photo.IsAllFragmentsLocked();
    const bool all = !none && photo.IsAllFragmentsUnlocked();
    goLock->SetActive(none);
    imageUnlocked->Owner()->SetActive(all);
    // The whole picture is asked for only once it is shown. It lies in a folder named after the
    // photo, so an Id of mill gives the name mill/mill under HistoricalPhotos.
    if (all)
        imageUnlocked->SetSprite(JournalPicture(HistoricalPhotos, photo.Id + "/" + photo.Id));
    fragmentsContainer->elementsRoot->SetActive(!none && !all);
    // The fragment rows are updated only while the photo is partly found; in the other two states
    // their root is hidden and the rows stay as they were.
    if (!none && !all)
        fragmentsContainer->UpdateContainer(photo.GetUnlockedFragments());
}

void UIHistoricalPhotosContainer::Describe(TypeBuilder<UIHistoricalPhotosContainer>& type)
{
    DescribeContainer(type);
}

void UIHistoricalPhotosContainer::UpdateContainer()
{
    if (const auto journal = Journal())
        Fill(*this, journal->GetAllHistoricalPhotos());
}

void UIStoryPhoto::Describe(TypeBuilder<UIStoryPhoto>& type)
{
    ENGINE_REQUIRED(type, photoImage, goLocked);
    ENGINE_FIELDS(type, textElement);
}

void UIStoryPhoto::UpdateImage()
{
    const StoryPhoto& photo = *_origin;
    // Only the image component is switched off for a locked photo, and its picture is not
    // requested until the photo is unlocked.
    photoImage->SetEnabled(photo.Unlocked);
    if (photo.Unlocked)
        photoImage->SetSprite(JournalPicture(StoryPhotos, photo.SpriteName()));
    goLocked->SetActive(!photo.Unlocked);
    // The caption is looked up again on each refresh, so an update after a change of language
    // brings the new text.
    if (textElement)
        textElement->SetText(Language::Get(photo.TextKey, JournalSheet));
}

void UIStoryPhotosContainer::Describe(TypeBuilder<UIStoryPhotosContainer>& type)
{
    DescribeContainer(type);
}

void UIStoryPhotosContainer::UpdateContainer()
{
    if (const auto journal = Journal())
        Fill(*this, journal->GetAllStoryPhotos());
}

void UIJournalFriend::Describe(TypeBuilder<UIJournalFriend>& type)
{
    ENGINE_REQUIRED(type, photoImage, textElement);
}

void UIJournalFriend::UpdateImage()
{
    const JournalFriend& person = *_origin;
    // The entry itself names the picture for its current state, so only the name below needs a
    // branch on Unlocked.
    photoImage->SetSprite(JournalPicture(JournalFriends, person.CurrentSpriteName()));
    textElement->SetText(person.Unlocked ? person.LocalizedName() : JournalFriend::UnavailableName());
}

void UIJournalFriendsContainer::Describe(TypeBuilder<UIJournalFriendsContainer>& type)
{
    DescribeContainer(type);
}

void UIJournalFriendsContainer::UpdateContainer()
{
    if (const auto journal = Journal())
        Fill(*this, journal->GetAllJournalFriends());
}
