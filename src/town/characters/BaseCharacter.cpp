#include "town/characters/BaseCharacter.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(BaseCharacter, Component);

void BaseCharacter::Describe(TypeBuilder<BaseCharacter>& type)
{
    ENGINE_FIELDS(type, OnRemoveCharacter, characterName, dialogueOffset, AnimController, MovementController,
                  CharacterAI, skinManager);
    ENGINE_METHODS(type, SetDefaultSkin, OnCantFindPath);
}

Vec3 BaseCharacter::GetPosition() const
{
    return _transform ? _transform->WorldPosition() : Vec3(0);
}

Vec3 BaseCharacter::GetRotation() const
{
    return _transform ? engine::EulerOf(_transform->WorldRotation()) : Vec3(0);
}

void BaseCharacter::SetPosition(Vec3 position)
{
    Owner()->SetWorldPosition(position);
}

void BaseCharacter::SetRotation(float x, float y, float z)
{
    Owner()->SetWorldRotation(engine::RotationFromEuler({x, y, z}));
}

void BaseCharacter::SetSkin(const std::string& skinName)
{
    if (skinName.empty())
        return;
    if (const CharacterSkinManager::CharacterSkin* skin = skinManager.SetSkin(skinName))
        SetSkin(*skin);
}

void BaseCharacter::SetSkin(const CharacterSkinManager::CharacterSkin& skin)
{
    if (!MovementController)
        return;
    MovementController::ExtraSpeedMovement& extraSpeed = MovementController->extraSpeedMovement;
    if (extraSpeed.useExtraSpeedMovement && !extraSpeed.renderers.empty())
        extraSpeed.renderers.front() = skin.skin;
}

void BaseCharacter::SetDefaultSkin()
{
    CharacterSkinManager::CharacterSkin* skin = nullptr;
    if (skinManager.TrySetDefaultSkin(skin))
        SetSkin(*skin);
}

void BaseCharacter::OnCantFindPath()
{
    if (CharacterAI)
        CharacterAI->BreakStage();
}

bool BaseCharacter::IsIdleEnabled() const
{
    return CharacterAI && CharacterAI->IsEnabled;
}

void BaseCharacter::LoadStartGameActions()
{
    if (CharacterAI)
        CharacterAI->LoadStartGameActions();
}

void BaseCharacter::OnCreate()
{
    AnimController = GetComponent<CharacterAnimatorController>();
    MovementController = GetComponent<::MovementController>();
    _transform = Owner();
    if (MovementController)
        MovementController->OnCantFindPath.Add(this, &BaseCharacter::OnCantFindPath);
}

void BaseCharacter::OnDestroy()
{
    if (MovementController)
        MovementController->OnCantFindPath.Remove(this, &BaseCharacter::OnCantFindPath);
    OnRemoveCharacter.Raise(this);
    OnRemoveCharacter.Clear();
}

void BaseCharacter::TakeBehaviour()
{
    if (CharacterAI)
        CharacterAI->characterName = characterName;
}

namespace CharacterSystem {

ENGINE_TYPE(AlicePerson, BaseCharacter);
ENGINE_TYPE(AnimalPerson, BaseCharacter);
ENGINE_TYPE(BirdPerson, AnimalPerson);
ENGINE_TYPE(CarObject, AnimalPerson);
ENGINE_TYPE(CatPerson, AnimalPerson);
ENGINE_TYPE(GiraffePerson, AnimalPerson);
ENGINE_TYPE(LionPerson, AnimalPerson);
ENGINE_TYPE(PantherPerson, AnimalPerson);
ENGINE_TYPE(PenguinPerson, AnimalPerson);
ENGINE_TYPE(PolarbearPerson, AnimalPerson);
ENGINE_TYPE(RhinoPerson, AnimalPerson);
ENGINE_TYPE(SealPerson, AnimalPerson);
ENGINE_TYPE(TigerPerson, AnimalPerson);
ENGINE_TYPE(ZebraPerson, AnimalPerson);

void AlicePerson::Describe(TypeBuilder<AlicePerson>&) {}

void AlicePerson::OnCreate()
{
    BaseCharacter::OnCreate();
    // She cannot be without her idle life: one is added when her object lacks it.
    CharacterAI = GetComponent<MainCharacterAI>();
    if (!CharacterAI)
        CharacterAI = Owner()->AddComponent<MainCharacterAI>();
    TakeBehaviour();
}

void AlicePerson::OnStart()
{
    _gameController = GameController::Instance();
}

void AnimalPerson::Describe(TypeBuilder<AnimalPerson>&) {}

void AnimalPerson::OnCreate()
{
    BaseCharacter::OnCreate();
    CharacterAI = GetComponent<MainCharacterAI>();
    TakeBehaviour();
}

} // namespace CharacterSystem
