// Script conditions that read where the town's story stands: its quests, its day, its buildings and its characters.
#include "engine/base/Enum.h"
#include "engine/data/Format.h"
#include "game/GameController.h"
#include "gametool/Failure.h"
#include "gametool/script/Script.h"
#include "player/StorageController.h"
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
    const std::optional<Quest::State> wanted = engine::ParseEnum<Quest::State>(arguments.Word());
    if (!wanted)
        throw Failure("a quest is Locked, Available, Building or Complete");
    const std::shared_ptr<Quest> quest = Story()->AllQuests.Get(id);
    if (!quest)
        throw Failure("the story has no quest {}", id);
    seen = engine::EnumName(quest->Status);
    return quest->Status == *wanted;
}

bool DayIs(Arguments& arguments, std::string& seen)
{
    const std::string chapter = arguments.Word();
    const int day = arguments.Integer();
    const std::shared_ptr<Chapter> current = Story()->GetCurrentChapter();
    seen = current ? fmt::format("{} {}", current->Id, current->CurrentDayId) : "no chapter";
    return current && current->Id == chapter && current->CurrentDayId == day;
}

bool BuildingIs(Arguments& arguments, std::string& seen)
{
    const std::string name = arguments.Word();
    const std::optional<Building::State> state = engine::ParseEnum<Building::State>(arguments.Word());
    const std::optional<std::string> look = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Word());
    if (!state)
        throw Failure("a building is Default, Progress, Building, WaitingForButton, Built or Customizeable");
    const Ref<GameController> game = GameController::Instance();
    const std::shared_ptr<Building> building =
        game && game->Locations() ? game->Locations()->GetBuildingByName(name) : nullptr;
    if (!building)
        throw Failure("the town has no building {}", name);
    seen = fmt::format("{} {}", engine::EnumName(building->CurrentState()), building->CurrentSkin());
    return building->CurrentState() == *state && (!look || building->CurrentSkin() == *look);
}

/// A character stands where the save places it: once in the town, its idle life may take it for a stroll.
bool CharacterIs(Arguments& arguments, std::string& seen)
{
    const std::string name = arguments.Word();
    const double x = arguments.Number(), y = arguments.Number();
    const std::string skin = arguments.Word();
    const Ref<GameController> game = GameController::Instance();
    const Ref<BaseCharacter> character = game ? game->GetCharacterByName(name) : nullptr;
    if (!character) {
        seen = "not in the town";
        return false;
    }
    const auto& records = StorageController::Instance()->Data().characterData.characters;
    const auto record = std::ranges::find(records, name, &CharacterData::SCharacter::CharacterName);
    if (record == records.end()) {
        seen = "in the town, but not in the save";
        return false;
    }
    seen = fmt::format("saved at {:.2f} {:.2f} in {}, wearing {}", record->Position.x, record->Position.y, record->skin,
                       character->skinManager.currentSkin);
    return std::abs(record->Position.x - x) <= PlaceTolerance && std::abs(record->Position.y - y) <= PlaceTolerance &&
           record->skin == skin && character->skinManager.currentSkin == skin;
}

const Registered<Condition> conditions{
    {"quest", "ID Locked|Available|Building|Complete", "The story's quest stands so.", QuestIs},
    {"day", "CHAPTER DAY", "The story is on that day of that chapter.", DayIs},
    {"building", "NAME STATE [LOOK]", "The town's building stands in that state, and with that look.", BuildingIs},
    {"character", "NAME X Y SKIN",
     "The story's character is in the town in that dress, and the save has it so at that point of the square.",
     CharacterIs},
};

} // namespace
} // namespace gametool
