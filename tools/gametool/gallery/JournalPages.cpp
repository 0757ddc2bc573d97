// The journal's picture pages over sample entries: the old square half put together and a photo still to find, the
// story's fountain and a photo to come, the mayor met and the others not yet; and the fitting of a found fragment.
#include "game/GameController.h"
#include "gametool/Stage.h"
#include "gametool/gallery/WindowSamples.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/pages/UIFragmentFixPopup.h"
#include "quests/journal/pages/UIJournalPages.h"

namespace gametool {
namespace {

constexpr char SampleJournal[] = R"(<journal>
  <story>
    <photo id="fountain" unlocked="true" textkey="StoryPhoto.fountain"/>
    <photo id="fair" textkey="StoryPhoto.fountain"/>
  </story>
  <friends>
    <photo id="mayor" unlocked="true" lockedsprite="friends#unknown" unlockedsprite="friends#mayor"/>
    <photo id="baker" lockedsprite="friends#unknown" unlockedsprite="friends#baker"/>
    <photo id="helper" lockedsprite="friends#unknown" unlockedsprite="friends#helper"/>
  </friends>
  <historicalphotos>
    <photo id="old_square">
      <fragment id="nw" spritename="fragments#nw" width="2" height="1" pointx="-180" pointy="135" unlocked="{0}"/>
      <fragment id="ne" spritename="fragments#ne" width="2" height="1" pointx="180" pointy="135" unlocked="true"/>
      <fragment id="sw" spritename="fragments#sw" width="2" height="1" pointx="-180" pointy="-135" unlocked="{0}"/>
      <fragment id="se" spritename="fragments#se" width="2" height="1" pointx="180" pointy="-135" unlocked="true"/>
    </photo>
    <photo id="harbour"><fragment id="h1" spritename="fragments#h1" width="2" height="2"/></photo>
  </historicalphotos>
</journal>)";

/// Shows the page of that template with the sample journal, in which all fragments are found or only some.
template <class Container>
void ShowPage(const std::string& page, bool allFound)
{
    StageWindows();
    GameController::Instance()->Journal()->ReadXml(fmt::format(fmt::runtime(SampleJournal), allFound));
    const Ref<Container> list = Instantiate(RequireTemplate("quests/photos/Pages#" + page), StageWindows()->windowsRoot)
                                    ->GetComponent<Container>();
    Step();
    list->UpdateContainer();
    Wait(0.5);
}

/// A fragment in the middle of its fitting.
void FitFragment(UIFragmentFixPopup& popup)
{
    popup.OpenPopup("sw", [] {});
    Wait(0.6);
}

const Registered<GalleryEntry> entries{
    {"journal/HistoricalPhotos", [] { ShowPage<UIHistoricalPhotosContainer>("HistoricalPhotos", false); }},
    {"journal/HistoricalPhotos-found", [] { ShowPage<UIHistoricalPhotosContainer>("HistoricalPhotos", true); }},
    {"journal/StoryPhotos", [] { ShowPage<UIStoryPhotosContainer>("StoryPhotos", false); }},
    {"journal/Friends", [] { ShowPage<UIJournalFriendsContainer>("Friends", false); }},
    WindowSample<UIFragmentFixPopup>(UIFragmentFixPopup::NameId, FitFragment, 0),
};

} // namespace
} // namespace gametool
