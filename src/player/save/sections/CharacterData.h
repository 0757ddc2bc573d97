#pragma once

#include "player/save/BaseData.h"
#include "player/save/SavedVector.h"

/// The save's list of the characters that have come to the town; the town places them again once its location is in.
class CharacterData : public BaseData {
public:
    struct SCharacter {
        static void Describe(engine::TypeBuilder<SCharacter>& type);

        std::string CharacterName;
        std::string PrefabName;
        bool IdleEnabled = false;
        SavedVector Position;
        SavedVector Rotation;
        std::string skin;
    };

    static void Describe(engine::TypeBuilder<CharacterData>& type);

    std::vector<SCharacter> characters;
};
