#include "town/characters/SavedCharacters.h"

#include "content/references/AssetDataBase.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"

void PlaceSavedCharacters()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !StorageController::HasInstance())
        return;
    // Characters are made in the active scene. The art may be in while the game is still on its way from the splash,
    // or under a level, whose scene would take them along as it goes; entering the town places them then.
    if (engine::Scenes::ActiveScene() != SceneLoader::Town)
        return;
    // A copy: placing a character records it again.
    const std::vector<CharacterData::SCharacter> saved = StorageController::Instance()->Data().characterData.characters;
    for (const CharacterData::SCharacter& record : saved) {
        if (record.CharacterName.empty() || game->GetCharacterByName(record.CharacterName))
            continue;
        const std::string& templateName = record.PrefabName.empty() ? record.CharacterName : record.PrefabName;
        // A record of a template that the game no longer has is left in the save as it is.
        const Asset<CharacterAssetDataBase>& templates = game->CharactersDataBase();
        if (!templates || !templates->GetAsset(templateName))
            continue;
        const Ref<BaseCharacter> character = game->CreateInstanceCharacterInScene(
            templateName, record.CharacterName, Vec3(record.Position.x, record.Position.y, record.Position.z),
            Vec3(record.Rotation.x, record.Rotation.y, record.Rotation.z), record.IdleEnabled);
        if (!character)
            continue;
        if (record.IdleEnabled && character->CharacterAI)
            character->CharacterAI->StartIdle();
        if (!record.skin.empty())
            character->SetSkin(record.skin);
    }
}
