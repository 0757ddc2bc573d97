#pragma once

#include "core/Basics.h"

class BaseCharacter;

/// A marker in the town where a named character is put when asked.
class ManualCharacterLocationAsset : public Component {
public:
    static void Describe(TypeBuilder<ManualCharacterLocationAsset>& type);

    /// Puts a new character here, facing as the marker does.
    void Spawn();
    /// Takes the spawned character away.
    void Remove();

    std::string characterName;
    Ref<BaseCharacter> m_Character;
};

/// A marker whose character is there while the marker is enabled.
class CharacterLocationAsset : public ManualCharacterLocationAsset {
public:
    static void Describe(TypeBuilder<CharacterLocationAsset>&) {}

    void OnEnable() override { Spawn(); }
    void OnDisable() override { Remove(); }
};
