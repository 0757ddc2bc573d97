/*
 * Feeds the journal short XML texts and checks what its pages show for them. A page test makes the
 * page from its template, lets a frame pass and then updates the container, which holds a row for
 * each entry and finds it by that entry. After an entry changes, the container is updated again to
 * bring its row up to date. The last test covers the popup that fits a found fragment, which must
 * run its course before it hands control back.
 */
#include "quests/journal/pages/UIJournalPages.h"

#include "content/localization/Language.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/pages/UIFragmentFixPopup.h"
#include "support/WindowTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class JournalPagesTest : public WindowTest {
protected:
    // This is the game's own journal, so a text read into it here is what the pages under test
    // show.
    static JournalController& Journal() { return *GameController::Instance()->Journal(); }
    template <class Container>
    Ref<Container> Page(const std::string& name) const
    {
        return Instantiate(LoadTemplate("quests/photos/Pages#" + name), manager->windowsRoot)
            ->GetComponent<Container>();
    }
    static std::string Fragment(const char* id, int x, int y, bool found)
    {
        // The id serves twice, so "ne" also names the sprite "fragments#ne". The library fmt
        // writes a bool as "true" or "false", the words the journal reads as a flag.
        return fmt::format(R"(<fragment id="{}" spritename="fragments#{}" pointx="{}" pointy="{}" unlocked="{}"/>)", id,
                           id, x, y, found);
    }
};

TEST_F(JournalPagesTest, AnOldPhotoShowsALockItsFoundFragmentsAtTheirPlacesOrTheWholePicture)
{
    ASSERT_TRUE(Journal().ReadXml("<journal><historicalphotos>"
                                  R"(<photo id="old_square">)" +
                                  Fragment("nw", -180, 135, false) + Fragment("ne", 180, 135, true) +
                                  Fragment("sw", -180, -135, false) +
                                  R"(</photo><photo id="bare"/></historicalphotos></journal>)"));
    const auto page = Page<UIHistoricalPhotosContainer>("HistoricalPhotos");
    // The objects of the page have only just been made; a frame passes before the first update so
    // that they can start.
    RunFrames(1);
    page->UpdateContainer();
    const auto photo = Journal().GetAllHistoricalPhotos().front();
    const Ref<UIHistoricalPhoto> row = page->GetByOrigin(photo);
    // One fragment of three is found, so the photo is in between: neither the lock nor the whole
    // picture shows, and only the found fragment gets a row.
    EXPECT_FALSE(row->goLock->IsActiveSelf());
    EXPECT_FALSE(row->imageUnlocked->Owner()->IsActiveSelf());
    ASSERT_EQ(row->fragmentsContainer->Count(), 1);
    const Ref<UIPhotoFragment> found = row->fragmentsContainer->GetAllItems().begin()->second;
    // The point from the XML is taken as the anchored position as it stands, without scaling.
    EXPECT_EQ(RectTransform::Of(found->Owner()).AnchoredPosition(), Vec2(180, 135));
    EXPECT_TRUE(found->fragmentImage->GetSprite());
    // A photo without fragments counts as all locked and as all unlocked at once, so the row has
    // to let the lock win over the whole picture.
    EXPECT_TRUE(page->GetByOrigin(Journal().GetAllHistoricalPhotos().back())->goLock->IsActiveSelf())
        << "a photo without fragments counts as not found";

    // The flags are set on the journal's own entries. The row fetched before is kept and checked
    // again, so the update must change that row and not replace it.
    for (const auto& fragment : photo->fragments)
        fragment->Unlocked = true;
    page->UpdateContainer();
    EXPECT_TRUE(row->imageUnlocked->Owner()->IsActiveSelf());
    EXPECT_TRUE(row->imageUnlocked->GetSprite());
    EXPECT_FALSE(row->fragmentsContainer->Owner()->IsActiveSelf());
    EXPECT_FALSE(row->goLock->IsActiveSelf());
}

TEST_F(JournalPagesTest, FragmentRowsOfAnEarlierLargerSetStay)
{
    ASSERT_TRUE(Journal().ReadXml(R"(<journal><historicalphotos><photo id="old_square">)" + Fragment("nw", 0, 0, true) +
                                  Fragment("ne", 10, 0, true) + "</photo></historicalphotos></journal>"));
    const auto page = Page<UIHistoricalPhotosContainer>("HistoricalPhotos");
    RunFrames(1);
    page->UpdateContainer();
    const auto photo = Journal().GetAllHistoricalPhotos().front();
    const Ref<UIPhotoFragmentsContainer> fragments = page->GetByOrigin(photo)->fragmentsContainer;
    ASSERT_EQ(fragments->Count(), 0) << "all found shows the whole picture";
    // The page leaves this container empty when all is found, so the test fills it directly, first
    // with two fragments and then with one.
    fragments->UpdateContainer(photo->fragments);
    fragments->UpdateContainer({photo->fragments.front()});
    // An update does not remove rows that are missing from the new set. Count therefore tells how
    // many rows exist, not how many fragments came last.
    EXPECT_EQ(fragments->Count(), 2);
}

TEST_F(JournalPagesTest, StoryPhotosAndFriendsShowWhatIsUnlockedAndCaptionsEitherWay)
{
    // Both story photos share one text key, so their captions must be equal while their locks
    // differ.
    ASSERT_TRUE(Journal().ReadXml(R"(<journal>
        <story><photo id="fountain" unlocked="true" textkey="StoryPhoto.fountain"/><photo id="fair" textkey="StoryPhoto.fountain"/></story>
        <friends><photo id="mayor" unlocked="true" lockedsprite="friends#unknown" unlockedsprite="friends#mayor"/>
          <photo id="baker" lockedsprite="friends#unknown" unlockedsprite="friends#baker"/></friends></journal>)"));
    const auto story = Page<UIStoryPhotosContainer>("StoryPhotos");
    const auto friends = Page<UIJournalFriendsContainer>("Friends");
    RunFrames(1);
    story->UpdateContainer();
    friends->UpdateContainer();

    const auto photos = Journal().GetAllStoryPhotos();
    const std::string caption = Language::Get("StoryPhoto.fountain", "Journal");
    for (const auto& photo : photos) {
        const Ref<UIStoryPhoto> row = story->GetByOrigin(photo);
        // The picture is hidden by disabling its image component, the lock by deactivating its
        // whole object, so the two are asked in different ways.
        EXPECT_EQ(row->photoImage->IsEnabled(), photo->Unlocked) << photo->Id;
        EXPECT_EQ(row->goLocked->IsActiveSelf(), !photo->Unlocked) << photo->Id;
        EXPECT_EQ(row->textElement->GetText(), caption) << photo->Id;
    }
    EXPECT_TRUE(story->GetByOrigin(photos.front())->photoImage->GetSprite());

    const auto people = Journal().GetAllJournalFriends();
    const Ref<UIJournalFriend> mayor = friends->GetByOrigin(people[0]);
    const Ref<UIJournalFriend> baker = friends->GetByOrigin(people[1]);
    EXPECT_EQ(mayor->textElement->GetText(), Language::Get("JournalFriends.mayor.Name"));
    // A locked friend gets a common text instead of their own name, so the page does not give away
    // who is missing.
    EXPECT_EQ(baker->textElement->GetText(), Language::Get("JournalFriends.Unavailable.Name"));
    // The XML holds the sprite name without its folder: "friends#unknown" is looked up under
    // Prefabs/ResBundles/JournalFriends.
    EXPECT_EQ(baker->photoImage->GetSprite(),
              Assets::Load<Sprite>("Prefabs/ResBundles/JournalFriends/friends#unknown"));
    EXPECT_EQ(mayor->photoImage->GetSprite(), Assets::Load<Sprite>("Prefabs/ResBundles/JournalFriends/friends#mayor"));
}

TEST_F(JournalPagesTest, TheFittingHandsBackOnlyOnceItHasPlayedAndOnlyOnce)
{
    const auto popup = manager->GetWindow<UIFragmentFixPopup>(UIFragmentFixPopup::NameId);
    int calls = 0;
    popup->OpenPopup("ne", [&] { ++calls; });
    RunSeconds(1);
    // One second after opening, the fitting is still playing, so this call has no effect. The next
    // wait brings the time to 2.6 seconds, which is past its end.
    popup->OnShowBlackCallback();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(popup->IsWindowVisible());
    RunSeconds(1.6);
    popup->OnShowBlackCallback();
    // No time passes between these two calls, so the popup cannot count on being closed already
    // and has to remember that it has handed back.
    popup->OnShowBlackCallback();
    EXPECT_EQ(calls, 1);
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    // The name given on opening picks the skin of the animation.
    EXPECT_EQ(popup->unlockSpine->Skin(), "ne");
}

} // namespace
