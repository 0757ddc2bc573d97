#include "town/characters/AIActions.h"

#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"

#include <algorithm>

void AIActions::AddActionsToPool(const std::string& characterName, const std::string& path)
{
    std::vector<std::string>& paths = ActionsPool[characterName];
    if (std::ranges::find(paths, path) == paths.end())
        paths.push_back(path);
}

void AIActions::ReplayActions(const std::string& characterName) const
{
    const auto found = ActionsPool.find(characterName);
    const Ref<GameController> game = GameController::Instance();
    if (found == ActionsPool.end() || !game)
        return;
    const Ref<BaseCharacter> character = game->GetCharacterByName(characterName);
    if (!character || !character->CharacterAI)
        return;
    for (const std::string& path : found->second)
        character->CharacterAI->AddActionStage(path, false);
}
