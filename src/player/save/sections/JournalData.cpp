/*
 * Carries the journal's unlocked entries to and from the save as lists of ids. Update merges into
 * the lists instead of rebuilding them, so an id already recorded stays even if the journal
 * doesn't report it now. Apply hands the lists to the journal in one go. Both do nothing while
 * there is no journal.
 */
#include "player/save/sections/JournalData.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "quests/journal/JournalController.h"

#include <algorithm>
#include <map>

namespace {

// Adds an id unless it is there already, which lets Update run at every save without the lists
// growing.
void Include(std::vector<std::string>& ids, const std::string& id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

// Null without a game controller, and also when the controller has no journal to give.
std::shared_ptr<JournalController> Journal()
{
    return GameController::HasInstance() ? GameController::Instance()->Journal() : nullptr;
}

} // namespace

void JournalData::SPhoto::Describe(engine::TypeBuilder<SPhoto>& type)
{
    ENGINE_FIELDS(type, id, fragments);
}

void JournalData::Describe(engine::TypeBuilder<JournalData>& type)
{
    ENGINE_FIELDS(type, storyPhotos, friends, areas, photos);
}

void JournalData::Update()
{
    const auto journal = Journal();
    if (!journal)
        return;
    for (const auto& photo : journal->GetUnlockedStoryPhotos())
        Include(storyPhotos, photo->Id);
    for (const auto& person : journal->GetAllJournalFriends()) {
        if (person->Unlocked)
            Include(friends, person->Id);
    }
    for (const auto& area : journal->GetAllJournalAnimalAreas()) {
        if (area->Unlocked)
            Include(areas, area->Id);
    }
    for (const auto& photo : journal->GetAllHistoricalPhotos()) {
        const auto unlocked = photo->GetUnlockedFragments();
        // A photo without unlocked fragments gets no record of its own.
        if (unlocked.empty())
            continue;
        auto record = std::ranges::find(photos, photo->Id, &SPhoto::id);
        // The insertion may move the list's storage, so the record is taken from what it returns
        // and not from the earlier search.
        if (record == photos.end())
            record = photos.insert(photos.end(), SPhoto{.id = photo->Id, .fragments = {}});
        for (const auto& fragment : unlocked)
            Include(record->fragments, fragment->Id);
    }
}

void JournalData::Apply()
{
    const auto journal = Journal();
    if (!journal)
        return;
    // Gathers the fragments by photo: two records of one photo, with fragments a and b, become a
    // single entry with both.
    std::map<std::string, std::vector<std::string>> fragments;
    for (const SPhoto& photo : photos)
        std::ranges::copy(photo.fragments, std::back_inserter(fragments[photo.id]));
    journal->ApplyProgress(storyPhotos, friends, fragments);
    journal->ApplyAreaProgress(areas);
}
