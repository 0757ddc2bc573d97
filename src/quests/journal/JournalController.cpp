/*
 * Keeps the journal's entries in ordered maps keyed by id and tracks which ones the player has
 * unlocked. ReadXml fills the maps from the settings document through ReadSections; ApplyProgress
 * and ApplyAreaProgress then turn on what a save lists, and the Unlock methods do the same during
 * play and save. Readers get shared pointers, so a flag changed here is seen by whoever holds the
 * entry. Fragments not found yet also sit in a list that is filled once, on first need, so saved
 * progress has to be applied before the first draw or fragment unlock.
 */
#include "quests/journal/JournalController.h"

#include "content/AssetBundlesLoader.h"
#include "content/TextFiles.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/base/Log.h"
#include "engine/data/Random.h"
#include "engine/data/Xml.h"
#include "player/StorageController.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <stdexcept>

namespace {

// A missing attribute and an empty one look the same to the caller.
std::string Text(const engine::XmlElement& element, std::string_view name)
{
    const std::string* value = element.FindAttribute(name);
    return value ? *value : std::string();
}

// The id is the entry's key in its map, so an entry without one throws and ends the reading of the
// document.
std::string Id(const engine::XmlElement& element)
{
    const std::string* value = element.FindAttribute("id");
    if (!value)
        throw engine::Error("The journal's <{}> on line {} has no id", element.name, element.line);
    return *value;
}

std::string_view Trimmed(std::string_view value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!value.empty() && blank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && blank(value.back()))
        value.remove_suffix(1);
    return value;
}

// A missing attribute means false. Case and surrounding blanks are ignored, so " True " is true,
// while "1", "yes" or an empty value throws.
bool Flag(const engine::XmlElement& element, std::string_view name)
{
    const std::string* value = element.FindAttribute(name);
    if (!value)
        return false;
    std::string word(Trimmed(*value));
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    throw engine::Error(
        fmt::format("The journal's {}=\"{}\" on line {} is neither true nor false", name, *value, element.line));
}

// Reads a whole decimal number with an optional sign; a missing attribute gives 0, but an empty
// one throws.
int Number(const engine::XmlElement& element, std::string_view name)
{
    const std::string* value = element.FindAttribute(name);
    if (!value)
        return 0;
    std::string_view digits = *value;
    // std::from_chars does not accept a leading plus, so "+12" has to become "12" first.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must use up the whole text: "12px" stops at the p and throws, as does a value too
    // large for int. The sign comparison catches "+-5", which would otherwise pass as -5 once its
    // plus is gone.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        digits.starts_with('-') != value->starts_with('-'))
        throw engine::Error(
            fmt::format("The journal's {}=\"{}\" on line {} is not a whole number", name, *value, element.line));
    return number;
}

// The vector is the caller's own, in the map's order, but its pointers lead to the journal's
// entries, so changing one changes the journal.
template <class T>
std::vector<std::shared_ptr<T>> Values(const JournalController::Entries<T>& entries)
{
    std::vector<std::shared_ptr<T>> all;
    all.reserve(entries.size());
    for (const auto& [id, entry] : entries)
        all.push_back(entry);
    return all;
}

// The first entry with an id wins; a later duplicate is dropped without an error.
template <class T>
void Add(JournalController::Entries<T>& entries, std::shared_ptr<T> entry)
{
    if (!entries.contains(entry->Id))
        entries[entry->Id] = std::move(entry);
}

} // namespace

// Needs HistoricalPhotoId, which ReadSections copies from the enclosing photo: a fragment of photo
// "mill" is looked for under "HistoricalPhotos/mill".
engine::Asset<engine::Sprite> PhotoFragment::Sprite() const
{
    return AssetBundlesLoader::GetResourceAsset<engine::Sprite>(
        KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, "HistoricalPhotos/" + HistoricalPhotoId, SpriteName, "png", true);
}

std::vector<std::shared_ptr<PhotoFragment>> HistoricalPhoto::GetUnlockedFragments() const
{
    std::vector<std::shared_ptr<PhotoFragment>> unlocked;
    std::ranges::copy_if(fragments, std::back_inserter(unlocked),
                         [](const auto& fragment) { return fragment->Unlocked; });
    return unlocked;
}

bool HistoricalPhoto::IsAllFragmentsUnlocked() const
{
    return std::ranges::all_of(fragments, [](const auto& fragment) { return fragment->Unlocked; });
}

bool HistoricalPhoto::IsAllFragmentsLocked() const
{
    return std::ranges::none_of(fragments, [](const auto& fragment) { return fragment->Unlocked; });
}

// Fragments that are not listed keep their state, so one that the settings file unlocks stays
// unlocked.
void HistoricalPhoto::ApplyProgress(const std::vector<std::string>& fragmentIds)
{
    for (const auto& fragment : fragments) {
        if (std::ranges::find(fragmentIds, fragment->Id) != fragmentIds.end())
            fragment->Unlocked = true;
    }
}

std::string JournalFriend::LocalizedName() const
{
    return Language::Get(fmt::format("JournalFriends.{}.Name", Id));
}

std::string JournalFriend::UnavailableName()
{
    return Language::Get("JournalFriends.Unavailable.Name");
}

std::string JournalFriend::LocalizedDescription() const
{
    return Language::Get(fmt::format("JournalFriends.{}.Desc", Id));
}

bool JournalController::ReadXml()
{
    const auto asset = AssetBundlesLoader::GetSettingsXMLAsset("", XML_NAME);
    if (!asset) {
        engine::Log("Problem loading journal XML");
        return false;
    }
    return ReadXml(asset->text, TextFileName(*asset, "xml", XML_NAME));
}

// Turns each failure into a log line and false, so no standard exception reaches the caller. The
// document is parsed in full before a section is touched: malformed XML leaves the entries as they
// were, while a bad attribute leaves its section filled up to the entry at fault.
bool JournalController::ReadXml(const std::string& document, const std::string& fileName)
{
    try {
        ReadSections(engine::XmlElement::Parse(document, fileName));
    } catch (const std::exception& failure) {
        engine::LogError("{}", failure.what());
        return false;
    }
    return true;
}

// Walks down from the root until it meets a section it knows by name, so sections may be nested at
// any depth. A known section is read on the spot and not searched for further sections.
void JournalController::ReadSections(const engine::XmlElement& element)
{
    if (element.name == "story") {
        // Each section starts by emptying its map, so reading again replaces the entries, and of
        // two sections with the same name the later one counts.
        _storyPhotos.clear();
        for (const engine::XmlElement* entry : element.FindAll("photo")) {
            auto photo = std::make_shared<StoryPhoto>();
            photo->Id = Id(*entry);
            photo->Unlocked = Flag(*entry, "unlocked");
            photo->TextKey = Text(*entry, "textkey");
            Add(_storyPhotos, std::move(photo));
        }
    } else if (element.name == "friends") {
        _friends.clear();
        for (const engine::XmlElement* entry : element.FindAll("photo")) {
            auto person = std::make_shared<JournalFriend>();
            person->Id = Id(*entry);
            person->Unlocked = Flag(*entry, "unlocked");
            person->LockedSprite = Text(*entry, "lockedsprite");
            person->UnlockedSprite = Text(*entry, "unlockedsprite");
            Add(_friends, std::move(person));
        }
    } else if (element.name == "animalareas") {
        _animalAreas.clear();
        for (const engine::XmlElement* entry : element.FindAll("area")) {
            auto area = std::make_shared<JournalAnimalArea>();
            area->Id = Id(*entry);
            area->Unlocked = Flag(*entry, "unlocked");
            Add(_animalAreas, std::move(area));
        }
    } else if (element.name == "historicalphotos") {
        _historicalPhotos.clear();
        for (const engine::XmlElement* entry : element.FindAll("photo")) {
            auto photo = std::make_shared<HistoricalPhoto>();
            photo->Id = Id(*entry);
            // Fragments go into a plain vector in document order, so unlike the entries in the
            // maps they are not checked for duplicate ids.
            for (const engine::XmlElement* part : entry->FindAll("fragment")) {
                auto fragment = std::make_shared<PhotoFragment>();
                fragment->Id = Text(*part, "id");
                fragment->SpriteName = Text(*part, "spritename");
                fragment->Size = {.Width = Number(*part, "width"), .Height = Number(*part, "height")};
                fragment->PointX = Number(*part, "pointx");
                fragment->PointY = Number(*part, "pointy");
                fragment->Rotated = Flag(*part, "rotated");
                fragment->Unlocked = Flag(*part, "unlocked");
                // The fragment keeps its photo's id because its picture is stored under it and it
                // holds no pointer back to the photo.
                fragment->HistoricalPhotoId = photo->Id;
                photo->fragments.push_back(std::move(fragment));
            }
            // If the photo's id is already taken, the photo is dropped together with the fragments
            // just read.
            Add(_historicalPhotos, std::move(photo));
        }
    } else {
        for (const engine::XmlElement& child : element.children)
            ReadSections(child);
    }
}

std::vector<std::shared_ptr<HistoricalPhoto>> JournalController::GetAllHistoricalPhotos() const
{
    return Values(_historicalPhotos);
}

std::vector<std::shared_ptr<JournalFriend>> JournalController::GetAllJournalFriends() const
{
    return Values(_friends);
}

std::vector<std::shared_ptr<JournalAnimalArea>> JournalController::GetAllJournalAnimalAreas() const
{
    return Values(_animalAreas);
}

std::vector<std::shared_ptr<StoryPhoto>> JournalController::GetAllStoryPhotos() const
{
    return Values(_storyPhotos);
}

std::shared_ptr<JournalAnimalArea> JournalController::GetAnimalArea(const std::string& key) const
{
    return _animalAreas.Get(key);
}

std::vector<std::shared_ptr<StoryPhoto>> JournalController::GetUnlockedStoryPhotos() const
{
    std::vector<std::shared_ptr<StoryPhoto>> unlocked;
    for (const auto& [id, photo] : _storyPhotos) {
        if (photo->Unlocked)
            unlocked.push_back(photo);
    }
    return unlocked;
}

bool JournalController::UnlockAnyAnimalArea() const
{
    return std::ranges::any_of(_animalAreas, [](const auto& entry) { return entry.second->Unlocked; });
}

bool JournalController::AnyLockedAnimalArea() const
{
    return std::ranges::any_of(_animalAreas, [](const auto& entry) { return !entry.second->Unlocked; });
}

void JournalController::BuildLockedFragments()
{
    if (_lockedFragments)
        return;
    // Creating the list before filling it tells "nothing left to find" from "not built yet": once
    // every fragment is found the list is empty but still present, and the photos are not scanned
    // again.
    _lockedFragments.emplace();
    for (const auto& [id, photo] : _historicalPhotos) {
        for (const auto& fragment : photo->fragments) {
            if (!fragment->Unlocked)
                _lockedFragments->push_back(fragment);
        }
    }
}

// Drawing does not take the fragment out of the list, so the same one can be drawn again until
// UnlockPhotoFragment is called for it.
std::shared_ptr<PhotoFragment> JournalController::GetRandomPhotoFragment()
{
    BuildLockedFragments();
    if (_lockedFragments->empty())
        return nullptr;
    // Relies on Range leaving out its upper bound: with 3 fragments left the index is 0, 1 or 2.
    // The empty list was handled above, so there is at least one index to draw.
    return (
        *_lockedFragments)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_lockedFragments->size())))];
}

// Without a storage controller the unlock holds in memory and nothing is written.
void JournalController::Save()
{
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll(false);
}

void JournalController::UnlockStoryPhoto(const std::string& photoId)
{
    if (const auto photo = _storyPhotos.Get(photoId))
        photo->Unlocked = true;
    // Reached for an unknown id too, so the call saves even when it unlocked nothing.
    Save();
}

void JournalController::UnlockJournalFriend(const std::string& friendId)
{
    if (const auto person = _friends.Get(friendId))
        person->Unlocked = true;
    Save();
}

void JournalController::UnlockAnimalArea(const std::string& areaId)
{
    if (const auto area = _animalAreas.Get(areaId))
        area->Unlocked = true;
    Save();
}

// A null fragment is ignored and causes no save, so the result of GetRandomPhotoFragment can be
// passed straight in.
void JournalController::UnlockPhotoFragment(const std::shared_ptr<PhotoFragment>& fragment)
{
    if (!fragment)
        return;
    BuildLockedFragments();
    fragment->Unlocked = true;
    // Compares pointers, not ids: the caller must pass the journal's own fragment, since a copy
    // with the same id would leave the original in the list and still locked.
    std::erase(*_lockedFragments, fragment);
    Save();
}

// Saves once for each fragment that is not null, so three fragments mean three saves and an empty
// list means none.
void JournalController::UnlockPhotoFragments(const std::vector<std::shared_ptr<PhotoFragment>>& fragments)
{
    for (const auto& fragment : fragments)
        UnlockPhotoFragment(fragment);
}

// Sets the flags directly, because the Unlock methods would write a save for every id while one is
// being applied. Progress only adds: an entry missing from the lists keeps the state it has.
void JournalController::ApplyProgress(const std::vector<std::string>& storyProgress,
                                      const std::vector<std::string>& friendsProgress,
                                      const std::map<std::string, std::vector<std::string>>& historicalProgress)
{
    for (const std::string& id : storyProgress) {
        if (const auto photo = _storyPhotos.Get(id))
            photo->Unlocked = true;
    }
    for (const std::string& id : friendsProgress) {
        if (const auto person = _friends.Get(id))
            person->Unlocked = true;
    }
    // Goes through the journal's photos rather than the save's, so a saved photo that the journal
    // no longer has is never looked at.
    for (const auto& [id, photo] : _historicalPhotos) {
        if (const auto found = historicalProgress.find(id); found != historicalProgress.end())
            photo->ApplyProgress(found->second);
    }
}

void JournalController::ApplyAreaProgress(const std::vector<std::string>& areaProgress)
{
    for (const std::string& id : areaProgress) {
        if (const auto area = _animalAreas.Get(id))
            area->Unlocked = true;
    }
}
