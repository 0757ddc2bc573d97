/*
 * Keeps the town's register of characters and animation objects, and creates, moves, pauses and
 * removes the characters. The map holds one character per name, and a request to create one first
 * tries to move a character already registered under the template's name. Both ways end in
 * SwitchIdleLife, which also records the main character. Templates come from a database asset in a
 * bundle.
 */
#include "game/GameController.h"

#include "content/AssetBundlesLoader.h"
#include "content/references/AssetDataBase.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionManager.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/helper/Character.h"
#include "player/StorageController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/map/AnimationObject.h"

namespace {

// Where the character templates are listed.
constexpr char CharactersBundle[] = "characters";
constexpr char CharactersFolder[] = "Characters";
constexpr char CharactersAsset[] = "CharacterDataBase";

// Calls itself for each child, so the whole tree below the object ends up on one layer.
void PutOnLayer(SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children())
        PutOnLayer(*child, layer);
}

} // namespace

// An id of 0 means that nothing is chosen yet. The default is then taken from the settings and
// kept; if there are no settings, 0 is returned and the next call tries again.
int GameController::GetCharacterSelected()
{
    if (_selectedCharacterID == 0) {
        const Asset<::GameSettings> settings = gameSettings ? gameSettings : ResourceManager::GetGameSettings();
        if (settings)
            _selectedCharacterID = settings->DefaultNpc;
    }
    engine::Log("_selectedCharacterID = {}", _selectedCharacterID);
    return _selectedCharacterID;
}

// The old NPC's object is destroyed and the reference dropped together, so currentNPC does not
// point at a destroyed object. No new one is made here.
void GameController::SelectCharacter(int id)
{
    if (currentNPC)
        engine::Destroy(currentNPC->Owner());
    currentNPC = nullptr;
    _selectedCharacterID = id;
}

// An object added again is logged and moves to the end, so the list holds it once. Different
// objects may share a name, which is why the search by name returns a list.
void GameController::AddAnimationObject(Ref<AnimationObject> obj)
{
    if (const auto found = std::ranges::find(_animationObjects, obj); found != _animationObjects.end()) {
        _animationObjects.erase(found);
        engine::LogError("This object already present in dictionary _animationObjects. ObjectName: {0}",
                         obj->ObjectName);
    }
    _animationObjects.push_back(std::move(obj));
}

void GameController::RemoveAnimationObject(Ref<AnimationObject> obj)
{
    if (const auto found = std::ranges::find(_animationObjects, obj); found != _animationObjects.end())
        _animationObjects.erase(found);
}

std::vector<Ref<AnimationObject>> GameController::GetAnimationObjectByName(const std::string& name) const
{
    std::vector<Ref<AnimationObject>> found;
    if (name.empty())
        return found;
    for (const Ref<AnimationObject>& object : _animationObjects)
        if (object && object->ObjectName == name)
            found.push_back(object);
    return found;
}

// The name is the key, so it must be set beforehand, and a second character of the same name takes
// over the entry. std::move is only a cast here: the name is read before the assignment empties
// the parameter.
void GameController::AddCharacter(Ref<BaseCharacter> character)
{
    _characters[character->characterName] = std::move(character);
}

// Finds the entry by the character's present name, so the name must not change while the character
// is registered.
void GameController::RemoveCharacter(Ref<BaseCharacter> character)
{
    if (!character || !_characters.contains(character->characterName))
        return;
    _characters.erase(character->characterName);
    if (StorageController::HasInstance())
        StorageController::Instance()->RemoveCharacterFromCache(character);
}

Ref<BaseCharacter> GameController::GetCharacterByName(const std::string& name) const
{
    return name.empty() ? nullptr : _characters.Get(name);
}

// A character without an AI is left as it is and cannot become the main character. Idling is
// started only when it is also enabled.
void GameController::SwitchIdleLife(Ref<BaseCharacter> character, bool idleEnabled, bool startIdle)
{
    const Ref<MainCharacterAI> ai = character->CharacterAI;
    if (!ai)
        return;
    if (startIdle && idleEnabled)
        ai->StartIdle();
    ai->Enable(idleEnabled);
    if (ai->MainCharacter)
        _mainCharacter = character;
}

// A false result tells the caller that no character is registered under the template's name and
// that one has to be created.
bool GameController::PlaceRegisteredCharacter(const std::string& templateName, Vec3 position, Vec3 rotation,
                                              bool idleEnabled, bool startIdle)
{
    const Ref<BaseCharacter> character = GetCharacterByName(templateName);
    if (!character)
        return false;
    // Done before the new position is set, so that an old walk does not carry on from the new
    // place.
    if (startIdle && character->MovementController)
        character->MovementController->ResetMovement();
    character->SetPosition(position);
    character->SetRotation(rotation.x, rotation.y, rotation.z);
    SwitchIdleLife(character, idleEnabled, startIdle);
    return true;
}

Ref<BaseCharacter> GameController::CreateNewCharacter(const std::string& templateName, const std::string& name,
                                                      Vec3 position, Vec3 rotation, bool idleEnabled, bool startIdle)
{
    const Ref<BaseCharacter> character = InstantiateCharacter(templateName, position, rotation);
    if (!character)
        return nullptr;
    // Must come before AddCharacter, which files the character under this name. The AI holds a
    // name of its own, which is kept equal.
    character->characterName = name;
    if (character->CharacterAI)
        character->CharacterAI->characterName = name;
    SwitchIdleLife(character, idleEnabled, startIdle);
    AddCharacter(character);
    return character;
}

// The template's name doubles as the character's name, so a second call with the same template
// moves the first character instead of adding another.
void GameController::CreateCharacterInScene(const std::string& templateName, Vec3 position, Vec3 rotation,
                                            bool idleEnabled)
{
    if (PlaceRegisteredCharacter(templateName, position, rotation, idleEnabled, true))
        return;
    if (!CreateNewCharacter(templateName, templateName, position, rotation, idleEnabled, true))
        engine::LogError(" -- 被屏蔽了 Not found character {0}", templateName);
}

Ref<BaseCharacter> GameController::CreateCharacterInScene(const std::string& templateName,
                                                          const std::string& characterName, Vec3 position,
                                                          Vec3 rotation, bool idleEnabled)
{
    CreateCharacterInScene(templateName, position, rotation, idleEnabled);
    return GetCharacterByName(characterName);
}

Ref<BaseCharacter> GameController::CreateInstanceCharacterInScene(const std::string& templateName,
                                                                  const std::string& instanceName, Vec3 position,
                                                                  Vec3 rotation, bool idleEnabled)
{
    // Passes false for startIdle, unlike CreateCharacterInScene: a character already there keeps
    // its movement state, and no idling is started.
    if (!PlaceRegisteredCharacter(templateName, position, rotation, idleEnabled, false) &&
        !CreateNewCharacter(templateName, instanceName, position, rotation, idleEnabled, false))
        engine::LogError("Not found character {0}", templateName);
    return GetCharacterByName(instanceName);
}

// Movement stops first and the object is destroyed last, because RemoveCharacter still reads the
// name and hands the character to the storage. The local reference keeps it within reach once the
// map has let go of it.
void GameController::RemoveCharacterFromScene(const std::string& name)
{
    const Ref<BaseCharacter> character = GetCharacterByName(name);
    if (!character)
        return;
    if (character->MovementController)
        character->MovementController->ForceStop();
    RemoveCharacter(character);
    engine::Destroy(character->Owner());
}

void GameController::DisableCharacters()
{
    for (const auto& [name, character] : _characters) {
        if (!character)
            continue;
        if (character->AnimController)
            character->AnimController->AnimatorActivate(false);
        if (character->CharacterAI)
            character->CharacterAI->Pause(true);
        if (character->MovementController) {
            character->MovementController->SetIgnoreWaypoints(true);
            character->MovementController->ResetMovement();
        }
    }
}

// Undoes DisableCharacters, but only in part while an action is running: the animators come back,
// whereas the AI stays paused and waypoints stay ignored, so that idle life does not disturb the
// action.
void GameController::EnableCharacters()
{
    for (const auto& [name, character] : _characters) {
        if (!character)
            continue;
        if (character->AnimController)
            character->AnimController->AnimatorActivate(true);
        if (ActionManager::IsRunning())
            continue;
        if (character->CharacterAI)
            character->CharacterAI->Pause(false);
        if (character->MovementController)
            character->MovementController->SetIgnoreWaypoints(false);
    }
}

// Filled on first use. A failed lookup leaves the member empty, so the next call tries again.
const Asset<CharacterAssetDataBase>& GameController::CharactersDataBase()
{
    if (!m_CharactersDataBase)
        m_CharactersDataBase = AssetBundlesLoader::GetResourceAsset<CharacterAssetDataBase>(
            CharactersBundle, CharactersFolder, CharactersAsset, "asset");
    return m_CharactersDataBase;
}

Ref<SceneObject> GameController::GetCharacterGameObject(const std::string& templateName) const
{
    if (templateName.empty())
        return nullptr;
    // A const method cannot fill the cache, so while it is empty each call looks the asset up
    // again.
    const Asset<CharacterAssetDataBase> templates =
        m_CharactersDataBase ? m_CharactersDataBase
                             : AssetBundlesLoader::GetResourceAsset<CharacterAssetDataBase>(
                                   CharactersBundle, CharactersFolder, CharactersAsset, "asset");
    return templates ? templates->GetAsset(templateName) : nullptr;
}

Ref<BaseCharacter> GameController::InstantiateCharacter(const std::string& templateName, Vec3 position, Vec3 rotation)
{
    const Ref<SceneObject> source = GetCharacterGameObject(templateName);
    if (!source)
        return nullptr;
    const Ref<SceneObject> made = engine::Instantiate(source, position, engine::RotationFromEuler(rotation));
    made->SetName(templateName);
    // Applied to the new copy, so the template keeps its own layers.
    PutOnLayer(*made, KelpConstants::TOWN_WALKERS_LAYER);
    return made->GetComponent<BaseCharacter>();
}

// Meant for one call per loaded scene, as a further call adds another copy of the points.
void GameController::LoadNavigationPointsToScene()
{
    if (const Ref<SceneObject> navigation = ResourceManager::GetNavigationPoints())
        engine::Instantiate(navigation);
}
