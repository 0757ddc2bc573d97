#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"
#include "quests/journal/JournalAnimalArea.h"
#include "quests/journal/JournalEntries.h"

#include <map>

namespace engine {
struct XmlElement;
}

/// What the player's journal holds besides the quests: story photos, friends, animal areas and the historical photos
/// that are put together from fragments. Every entry keeps the order of the journal's settings file.
class JournalController {
public:
    template <class T>
    using Entries = engine::OrderedMap<std::string, std::shared_ptr<T>>;

    static constexpr char XML_NAME[] = "journal";

    /// Reads the journal from its settings file; false when the file is missing or cannot be read to its end, in
    /// which case the entries read before the fault stay.
    bool ReadXml();
    bool ReadXml(const std::string& document, const std::string& fileName = "SettingsBundles/journal.xml");

    std::vector<std::shared_ptr<HistoricalPhoto>> GetAllHistoricalPhotos() const;
    std::vector<std::shared_ptr<JournalFriend>> GetAllJournalFriends() const;
    std::vector<std::shared_ptr<JournalAnimalArea>> GetAllJournalAnimalAreas() const;
    std::vector<std::shared_ptr<StoryPhoto>> GetAllStoryPhotos() const;
    const Entries<JournalAnimalArea>& GetJournalAnimalAreas() const { return _animalAreas; }
    /// Null for an id that is not in the journal.
    std::shared_ptr<JournalAnimalArea> GetAnimalArea(const std::string& key) const;
    std::vector<std::shared_ptr<StoryPhoto>> GetUnlockedStoryPhotos() const;
    /// Whether any animal area is unlocked; it unlocks nothing.
    bool UnlockAnyAnimalArea() const;
    bool AnyLockedAnimalArea() const;
    /// Any fragment not found yet, drawn at random; null when all are found.
    std::shared_ptr<PhotoFragment> GetRandomPhotoFragment();

    /// Each unlocks the entry of that id, when the journal holds one, and saves.
    void UnlockStoryPhoto(const std::string& photoId);
    void UnlockJournalFriend(const std::string& friendId);
    void UnlockAnimalArea(const std::string& areaId);
    void UnlockPhotoFragment(const std::shared_ptr<PhotoFragment>& fragment);
    void UnlockPhotoFragments(const std::vector<std::shared_ptr<PhotoFragment>>& fragments);

    /// Unlocks what the save lists; unknown ids are passed over. Nothing is saved.
    void ApplyProgress(const std::vector<std::string>& storyProgress, const std::vector<std::string>& friendsProgress,
                       const std::map<std::string, std::vector<std::string>>& historicalProgress);
    void ApplyAreaProgress(const std::vector<std::string>& areaProgress);

private:
    void ReadSections(const engine::XmlElement& element);
    void BuildLockedFragments();
    static void Save();

    Entries<HistoricalPhoto> _historicalPhotos;
    /// The fragments not found yet, made when first needed.
    std::optional<std::vector<std::shared_ptr<PhotoFragment>>> _lockedFragments;
    Entries<JournalFriend> _friends;
    Entries<JournalAnimalArea> _animalAreas;
    Entries<StoryPhoto> _storyPhotos;
};
