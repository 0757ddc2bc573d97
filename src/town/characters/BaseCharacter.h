#pragma once

#include "core/Basics.h"
#include "town/characters/CharacterSkinManager.h"

class CharacterAnimatorController;
class GameController;
class MainCharacterAI;
class MovementController;

/// Someone who lives in the town: it joins the walker, the animation, the idle life and the skins of one object, and
/// is known to the game controller's registry by its name.
class BaseCharacter : public Component {
public:
    static void Describe(TypeBuilder<BaseCharacter>& type);

    /// Zero while it has no object.
    Vec3 GetPosition() const;
    /// Euler angles in degrees; zero while it has no object.
    Vec3 GetRotation() const;
    void SetPosition(Vec3 position);
    /// Euler angles in degrees.
    void SetRotation(float x, float y, float z);

    /// Shows the named skin; an empty or unknown name changes nothing.
    void SetSkin(const std::string& skinName);
    /// Lets the walker's out-of-sight test follow the body that is now visible.
    void SetSkin(const CharacterSkinManager::CharacterSkin& skin);
    void SetDefaultSkin();
    /// The walker found no way: the idle scene under way gives up.
    void OnCantFindPath();

    /// Whether it has an idle behaviour that is switched on.
    bool IsIdleEnabled() const;
    /// Starts the opening scenes of its idle behaviour, if it has one.
    void LoadStartGameActions();

    void OnCreate() override;
    void OnDestroy() override;

    /// Raised once, when its object is destroyed.
    Event<Ref<BaseCharacter>> OnRemoveCharacter;
    /// The registry's key, and the first part of the names of its idle scenes.
    std::string characterName;
    /// Where speech bubbles sit, from the character.
    Vec3 dialogueOffset{0};
    Ref<CharacterAnimatorController> AnimController;
    Ref<::MovementController> MovementController;
    /// Absent for characters without an idle life.
    Ref<MainCharacterAI> CharacterAI;
    CharacterSkinManager skinManager;

protected:
    /// Takes the behaviour beside it and gives it the character's name.
    void TakeBehaviour();

    Ref<SceneObject> _transform;
};

namespace CharacterSystem {

ENGINE_ENUM(CharactersName, None, Alice, Cat);

/// The story's heroine. She always has an idle behaviour, and knows the game controller.
class AlicePerson : public BaseCharacter {
public:
    static void Describe(TypeBuilder<AlicePerson>& type);

    void OnCreate() override;
    void OnStart() override;

protected:
    Ref<GameController> _gameController;
};

/// An animal or a car of the town. Its idle behaviour is optional.
class AnimalPerson : public BaseCharacter {
public:
    static void Describe(TypeBuilder<AnimalPerson>& type);

    void OnCreate() override;

protected:
    /// Never looked up.
    Ref<GameController> _gameController;
};

class BirdPerson : public AnimalPerson {};
class CarObject : public AnimalPerson {};
class CatPerson : public AnimalPerson {};
class GiraffePerson : public AnimalPerson {};
class LionPerson : public AnimalPerson {};
class PantherPerson : public AnimalPerson {};
class PenguinPerson : public AnimalPerson {};
class PolarbearPerson : public AnimalPerson {};
class RhinoPerson : public AnimalPerson {};
class SealPerson : public AnimalPerson {};
class TigerPerson : public AnimalPerson {};
class ZebraPerson : public AnimalPerson {};

} // namespace CharacterSystem
