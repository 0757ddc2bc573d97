// Script conditions that read where the town's story stands: its quests, its day, its buildings and its characters.
#include "engine/base/Enum.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/reflect/Codec.h"
#include "game/GameController.h"
#include "gametool/Failure.h"
#include "gametool/script/Script.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/Quest.h"
#include "quests/QuestSystem.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/characters/BaseCharacter.h"

#include <algorithm>
#include <cmath>

namespace gametool {
namespace {

/// How far from the named ground point a character's saved place may lie and still count as that point.
constexpr float PlaceTolerance = 0.15f;

// Throws instead of returning null, so that callers can chain onto the result without a check of
// their own.
Ref<QuestSystem> Story()
{
    const Ref<QuestSystem> story = QuestSystem::Instance();
    if (!story)
        throw Failure("the game has no story yet");
    return story;
}

bool QuestIs(Arguments& arguments, std::string& seen)
{
    const std::string id = arguments.Word();
    // An unknown state name is reported before the story is asked for, so a mistyped state fails
    // the same way whether or not the game has a story yet.
    const std::optional<Quest::State> wanted = engine::ParseEnum<Quest::State>(arguments.Word());
    if (!wanted)
        throw Failure("a quest is Locked, Available, Building or Complete");
    const std::shared_ptr<Quest> quest = Story()->AllQuests.Get(id);
    if (!quest)
        throw Failure("the story has no quest {}", id);
    // The actual state is noted whether or not it matches, so a failed check can tell what the
    // quest's state was.
    seen = engine::EnumName(quest->Status);
    return quest->Status == *wanted;
}

bool DayIs(Arguments& arguments, std::string& seen)
{
    const std::string chapter = arguments.Word();
    const int day = arguments.Integer();
    // With no current chapter the condition is false and not a failure. With chapter `Harbour` on
    // day 3, `seen` becomes "Harbour 3", and both the chapter and the day must agree.
    const std::shared_ptr<Chapter> current = Story()->GetCurrentChapter();
    seen = current ? fmt::format("{} {}", current->Id, current->CurrentDayId) : "no chapter";
    return current && current->Id == chapter && current->CurrentDayId == day;
}

bool BuildingIs(Arguments& arguments, std::string& seen)
{
    const std::string name = arguments.Word();
    const std::optional<Building::State> state = engine::ParseEnum<Building::State>(arguments.Word());
    // The look is optional, so the arguments are asked whether anything is left before a third
    // word is taken. It must stay after the two words above, because each Word call takes the next
    // argument.
    const std::optional<std::string> look = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Word());
    if (!state)
        throw Failure("a building is Default, Progress, Building, WaitingForButton, Built or Customizeable");
    const Ref<GameController> game = GameController::Instance();
    // A missing game, missing locations and an unknown name all end as null here, and so give the
    // same failure below.
    const std::shared_ptr<Building> building =
        game && game->Locations() ? game->Locations()->GetBuildingByName(name) : nullptr;
    if (!building)
        throw Failure("the town has no building {}", name);
    seen = fmt::format("{} {}", engine::EnumName(building->CurrentState()), building->CurrentSkin());
    // Without a look, any skin passes and only the state decides.
    return building->CurrentState() == *state && (!look || building->CurrentSkin() == *look);
}

/// A character stands where the save places it: once in the town, its idle life may take it for a stroll.
bool CharacterIs(Arguments& arguments, std::string& seen)
{
    const std::string name = arguments.Word();
    // The declarators are initialised from left to right, so the first number is X and the second
    // is Y.
    const double x = arguments.Number(), y = arguments.Number();
    const std::string skin = arguments.Word();
    const Ref<GameController> game = GameController::Instance();
    const Ref<BaseCharacter> character = game ? game->GetCharacterByName(name) : nullptr;
    // A character who is not there makes the condition false with a reason in `seen`. An unknown
    // name takes the same way, so it does not throw.
    if (!character) {
        seen = "not in the town";
        return false;
    }
    // The place is read from the stored records and not from the character in the scene, whose
    // position may change while it walks about.
    const auto& records = StorageController::Instance()->Data().characterData.characters;
    const auto record = std::ranges::find(records, name, &CharacterData::SCharacter::CharacterName);
    if (record == records.end()) {
        seen = "in the town, but not in the save";
        return false;
    }
    seen = fmt::format("saved at {:.2f} {:.2f} in {}, wearing {}", record->Position.x, record->Position.y, record->skin,
                       character->skinManager.currentSkin);
    // The tolerance holds for each axis by itself: for a wanted X of 2, a saved 2.1 passes and 2.2
    // does not, whatever Y is. The dress must agree twice, in the record and on the character
    // itself, so a change that reached only one of them makes the condition false.
    return std::abs(record->Position.x - x) <= PlaceTolerance && std::abs(record->Position.y - y) <= PlaceTolerance &&
           record->skin == skin && character->skinManager.currentSkin == skin;
}

/// Nothing is lost by quitting now: the save in the data folder holds the story's quests, chapter and day, the
/// buildings, the characters and the wallet as the game holds them.
bool StoryIsSaved(Arguments&, std::string& seen)
{
    // No file is an ordinary "not saved yet" and gives false, while a file that is there but
    // yields no data throws below.
    if (!engine::Files::Exists(LocalStorage::SavePath())) {
        seen = "no save";
        return false;
    }
    const std::shared_ptr<SaveUserData> disk = LocalStorage().GetLocalSaves();
    if (!disk)
        throw Failure("the save cannot be read");
    // This is a separate SaveUserData object, so the two updates below are called on it and not on
    // the one that the storage controller holds. They have to run before the comparisons that read
    // the quest and building data.
    SaveUserData live = StorageController::Instance()->Data();
    live.questData.Update();
    live.buildingData.Update();
    std::vector<std::string> differences;
    // Parts are compared by their JSON text, so one lambda serves values of different types
    // without needing equality operators. Two values count as equal when they would be written
    // alike, which is what matters for a save.
    const auto compare = [&](const char* part, const auto& now, const auto& saved) {
        if (engine::ToJson(now).Dump() != engine::ToJson(saved).Dump())
            differences.push_back(part);
    };
    compare("chapter", live.questData.currentChapter, disk->questData.currentChapter);
    compare("day", live.questData.currentDay, disk->questData.currentDay);
    compare("quests", live.questData.quests, disk->questData.quests);
    compare("buildings", live.buildingData.buildings, disk->buildingData.buildings);
    compare("characters", live.characterData.characters, disk->characterData.characters);
    // The wallet is checked against the game controller and not against the copy above. A currency
    // without an entry on disk counts as unsaved, even if the player has none of it.
    for (const SoftCurrencyType type : {SoftCurrencyType::Coins, SoftCurrencyType::Stars}) {
        const auto& wallet = disk->progressData.GetAllCurrency();
        const auto saved = std::ranges::find(wallet, type, &ProgressData::CurrencyData::type);
        if (saved == wallet.end() || saved->value != GameController::Instance()->GetCurrency(type))
            differences.push_back(engine::EnumName(type));
    }
    // The prefix is written even when nothing differs; the result depends on the list alone. If
    // the day and the quests differ, `seen` reads "unsaved: day quests".
    seen = "unsaved:";
    for (const std::string& part : differences)
        seen += " " + part;
    return differences.empty();
}

const Registered<Condition> conditions{
    {"quest", "ID Locked|Available|Building|Complete", "The story's quest stands so.", QuestIs},
    {"day", "CHAPTER DAY", "The story is on that day of that chapter.", DayIs},
    {"building", "NAME STATE [LOOK]", "The town's building stands in that state, and with that look.", BuildingIs},
    {"character", "NAME X Y SKIN",
     "The story's character is in the town in that dress, and the save has it so at that point of the square.",
     CharacterIs},
    {"saved-story", "", "The save in the data folder holds the story, the town and the wallet as the game does.",
     StoryIsSaved},
};

} // namespace
} // namespace gametool
