/*
 * Checks how the journal is read from XML, how its entries are unlocked and how saved progress is
 * put back. The controller tests read a text held in memory and compare the ids that result. The
 * XML sets the entries and their first state; unlocking and restoring then change that state on
 * the same shared entries. The last test uses the game's own journal, where an unlock also reaches
 * the player's storage and has to survive a restart.
 */
#include "quests/journal/JournalController.h"

#include "player/save/SaveUserData.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>
#include <set>
#include <tuple>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Puts a plus after the id of an unlocked entry, so pond becomes "pond+", and one comparison
// covers both order and state. The choice is made at compile time: a type without an Unlocked
// member gives its id alone.
template <class T>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& entries)
{
    std::vector<std::string> ids;
    for (const auto& entry : entries)
        if constexpr (requires { entry->Unlocked; })
            ids.push_back(entry->Id + (entry->Unlocked ? "+" : ""));
        else
            ids.push_back(entry->Id);
    return ids;
}

// A macro, because the restoring test joins this text to the literals around it, which the
// compiler does only with literals and not with a std::string. The data holds the edge cases: a
// repeated photo, a photo without fragments, a number with a plus sign and a flag with spaces and
// capitals.
#define PHOTOS                                                                                                         \
    R"(<historicalphotos>
  <photo id="harbour">
    <fragment id="h1" spritename="left" width="2" height="3" pointx="-40" pointy="+12" rotated=" TRUE "/>
    <fragment id="h2" unlocked="true"/>
  </photo>
  <photo id="mill"><fragment id="m1" width="1" height="1"/></photo>
  <photo id="harbour"><fragment id="h9"/></photo>
  <photo id="empty"/>
</historicalphotos>)"
const std::string Photos = "<journal>" PHOTOS "</journal>";

TEST(JournalControllerTest, SectionsAreFoundAnywhereAndTheFirstEntryAndTheLastSectionWin)
{
    JournalController journal;
    // There are two story sections, one of them nested in a box. The later one replaces the
    // earlier, so "old" is gone. Inside it "wedding" comes twice and the first is kept, which is
    // why it stays locked although the repeat is unlocked.
    EXPECT_TRUE(journal.ReadXml(R"(<root>
      <animalareas><area id="meadow"/><area id="pond" unlocked="True"/></animalareas>
      <story><photo id="old"/></story>
      <box><story><photo id="wedding" textkey="Story.Wedding"/><photo id="fair"/><photo id="wedding" unlocked="true"/></story></box>
      <friends><group><photo id="baker" unlocked="true " lockedsprite="grey" unlockedsprite="smile"/></group></friends>
    </root>)"));
    EXPECT_THAT(Ids(journal.GetAllStoryPhotos()), ElementsAre("wedding", "fair"));
    EXPECT_EQ(journal.GetAllStoryPhotos()[0]->TextKey, "Story.Wedding");
    // The XML names no sprite for this photo, and the id serves in its place.
    EXPECT_EQ(journal.GetAllStoryPhotos()[0]->SpriteName(), "wedding");
    EXPECT_THAT(Ids(journal.GetAllJournalAnimalAreas()), ElementsAre("meadow", "pond+"));
    // The friend is found although a group lies between it and its section, and its flag counts
    // although a space follows the word.
    EXPECT_THAT(Ids(journal.GetAllJournalFriends()), ElementsAre("baker+"));
    EXPECT_EQ(journal.GetAllJournalFriends()[0]->CurrentSpriteName(), "smile");
    EXPECT_EQ(journal.GetAnimalArea("pond"), journal.GetAllJournalAnimalAreas()[1]);
    EXPECT_EQ(journal.GetAnimalArea("desert"), nullptr);
    // Despite its name this only asks whether some area is unlocked. With pond open and meadow
    // closed, both questions are answered with yes.
    EXPECT_TRUE(journal.UnlockAnyAnimalArea());
    EXPECT_TRUE(journal.AnyLockedAnimalArea());
}

TEST(JournalControllerTest, FragmentsBelongToTheirPhotoAndLackingNumbersAreZero)
{
    JournalController journal;
    ASSERT_TRUE(journal.ReadXml(Photos));
    const auto photos = journal.GetAllHistoricalPhotos();
    ASSERT_THAT(Ids(photos), ElementsAre("harbour", "mill", "empty"));
    // The fragments are h1 and h2. The h9 of the repeated harbour is dropped together with that
    // photo and not merged into the first.
    ASSERT_EQ(photos[0]->fragments.size(), 2u);
    const PhotoFragment& first = *photos[0]->fragments[0];
    EXPECT_EQ(first.SpriteName, "left");
    EXPECT_EQ(first.Size.FragmentType(), 501);
    EXPECT_EQ(first.PointX, -40);
    EXPECT_EQ(first.PointY, 12);
    EXPECT_TRUE(first.Rotated);
    EXPECT_FALSE(first.Unlocked);
    EXPECT_EQ(first.HistoricalPhotoId, "harbour");
    const PhotoFragment& second = *photos[0]->fragments[1];
    EXPECT_EQ(second.Size.Width + second.Size.Height + second.PointX + second.PointY, 0);
    EXPECT_FALSE(second.Rotated);
    EXPECT_THAT(Ids(photos[0]->GetUnlockedFragments()), ElementsAre("h2+"));
    EXPECT_FALSE(photos[0]->IsAllFragmentsLocked());
    // With no fragments, nothing speaks against either answer, so both are true. One must not be
    // taken as the opposite of the other.
    EXPECT_TRUE(photos[2]->IsAllFragmentsLocked());
    EXPECT_TRUE(photos[2]->IsAllFragmentsUnlocked());

    // The values follow a pattern: a hundred times the sum of width and height, plus one if the
    // two differ. So 2 by 2 gives 400, while 1 by 2 and 2 by 1 both give 301.
    for (const auto& [width, height, type] :
         {std::tuple{1, 1, 200}, {1, 2, 301}, {2, 1, 301}, {3, 3, 600}, {2, 2, 400}})
        EXPECT_EQ((FragmentSize{width, height}.FragmentType()), type) << width << " x " << height;
}

TEST(JournalControllerTest, AFaultStopsTheReadingAndKeepsWhatCameBefore)
{
    // The faults are, in turn, a flag written as "1", a photo without an id, a width that is no
    // number and a width one above the largest 32-bit int. The entry at fault is not kept, nor is
    // the photo around a faulty fragment, and nothing after it is read.
    for (
        const char* document : {
            R"(<j><friends><photo id="baker"/><photo id="mayor" unlocked="1"/><photo id="late"/></friends></j>)",
            R"(<j><friends><photo id="baker"/><photo unlocked="true"/><photo id="late"/></friends></j>)",
            R"(<j><friends><photo id="baker"/></friends><historicalphotos><photo id="p"><fragment width="x"/>)"
            R"(</photo></historicalphotos></j>)",
            R"(<j><friends><photo id="baker"/></friends><historicalphotos><photo id="p"><fragment width="2147483648"/>)"
            R"(</photo></historicalphotos></j>)",
        }) {
        JournalController journal;
        EXPECT_FALSE(journal.ReadXml(document)) << document;
        EXPECT_THAT(Ids(journal.GetAllJournalFriends()), ElementsAre("baker")) << document;
        EXPECT_THAT(journal.GetAllHistoricalPhotos(), IsEmpty()) << document;
    }
    JournalController broken;
    EXPECT_FALSE(broken.ReadXml("<j><story>"));
    EXPECT_THAT(broken.GetAllStoryPhotos(), IsEmpty());
}

TEST(JournalControllerTest, FoundFragmentsLeaveThePoolUntilNoneIsLeft)
{
    JournalController journal;
    ASSERT_TRUE(journal.ReadXml(Photos));
    std::set<std::string> drawn;
    // Only h1 and m1 are locked at the start. If both are equally likely, 200 draws miss one of
    // them with a chance of about 1 in 2 to the power of 199, so the check does not hang on luck.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(journal.GetRandomPhotoFragment()->Id);
    EXPECT_EQ(drawn, (std::set<std::string>{"h1", "m1"}));

    const auto mill = journal.GetAllHistoricalPhotos()[1];
    journal.UnlockPhotoFragments(mill->fragments);
    EXPECT_TRUE(mill->IsAllFragmentsUnlocked());
    EXPECT_EQ(journal.GetRandomPhotoFragment()->Id, "h1");
    journal.UnlockPhotoFragment(journal.GetRandomPhotoFragment());
    // An empty pool gives null, so a caller has to check the result before using it.
    EXPECT_EQ(journal.GetRandomPhotoFragment(), nullptr);
    for (const auto& photo : journal.GetAllHistoricalPhotos())
        EXPECT_TRUE(photo->IsAllFragmentsUnlocked()) << photo->Id;
}

TEST(JournalControllerTest, RestoringUnlocksOnlyWhatTheJournalKnows)
{
    JournalController journal;
    ASSERT_TRUE(journal.ReadXml(R"(<j><story><photo id="fair"/><photo id="wedding"/></story>
      <friends><photo id="baker"/></friends><animalareas><area id="meadow"/><area id="pond"/></animalareas>)" PHOTOS
                                "</j>"));
    // No area is unlocked yet, so the answer is no, and asking changes nothing: meadow is still
    // locked at the end.
    EXPECT_FALSE(journal.UnlockAnyAnimalArea());
    // The names "gone", "stranger", "nowhere" and "desert" are not in the XML. They are passed
    // over without adding entries.
    journal.ApplyProgress({"wedding", "gone"}, {"stranger"}, {{"harbour", {"h1", "m1"}}, {"nowhere", {"x"}}});
    journal.ApplyAreaProgress({"pond", "desert"});
    EXPECT_THAT(Ids(journal.GetUnlockedStoryPhotos()), ElementsAre("wedding+"));
    EXPECT_THAT(Ids(journal.GetAllJournalFriends()), ElementsAre("baker"));
    EXPECT_THAT(Ids(journal.GetAllJournalAnimalAreas()), ElementsAre("meadow", "pond+"));
}

class JournalSaveTest : public PlayerTest {};

TEST_F(JournalSaveTest, UnlockedEntriesAreSavedAndComeBackAfterARestart)
{
    const auto journal = Game().Journal();
    ASSERT_THAT(Ids(journal->GetAllJournalFriends()), ElementsAre("mayor", "baker", "helper"));
    journal->UnlockJournalFriend("baker");
    EXPECT_THAT(Storage().Data().journalData.friends, ElementsAre("baker"));
    // An unknown friend is not saved, and an animal area does not end up among the friends.
    journal->UnlockJournalFriend("stranger");
    journal->UnlockAnimalArea("meadow");
    EXPECT_THAT(Storage().Data().journalData.friends, ElementsAre("baker"));

    Restart();
    EXPECT_NE(Game().Journal(), journal);
    EXPECT_THAT(Ids(Game().Journal()->GetAllJournalFriends()), ElementsAre("mayor", "baker+", "helper"));
    // The restored names must still be in the saved list when a new one is added, or this unlock
    // would push out "baker".
    Game().Journal()->UnlockJournalFriend("helper");
    EXPECT_THAT(Storage().Data().journalData.friends, ElementsAre("baker", "helper"));
}

} // namespace
