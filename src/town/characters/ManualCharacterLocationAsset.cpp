/*
 * Spawn has the game controller create the named character at the marker's position and rotation
 * and keeps the reference, through which Remove later destroys it.
 */
#include "town/characters/ManualCharacterLocationAsset.h"

#include "content/AssetBundlesLoader.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "town/characters/BaseCharacter.h"

ENGINE_TYPE(ManualCharacterLocationAsset, Component);
ENGINE_TYPE(CharacterLocationAsset, ManualCharacterLocationAsset);

void ManualCharacterLocationAsset::Describe(TypeBuilder<ManualCharacterLocationAsset>& type)
{
    ENGINE_FIELDS(type, characterName, m_Character);
    ENGINE_METHODS(type, Spawn, Remove);
}

void ManualCharacterLocationAsset::Spawn()
{
    const Ref<GameController> game = GameController::Instance();
    // Without the bundle loader or the game nothing is created, and m_Character keeps its former
    // value.
    if (!AssetBundlesLoader::Instance() || !game)
        return;
    m_Character = game->InstantiateCharacter(characterName, WorldPosition(), engine::EulerOf(Owner()->WorldRotation()));
    if (m_Character && ResourceManager::GetGeneralSettings()->DebugMode())
        engine::Log("Spawn {0}", m_Character->Owner()->Name());
}

void ManualCharacterLocationAsset::Remove()
{
    // The whole scene object goes, not just its BaseCharacter component.
    if (m_Character)
        engine::Destroy(m_Character->Owner());
}
