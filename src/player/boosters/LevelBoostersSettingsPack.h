#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"

#include <array>

/// For each level, the booster that is offered to a player who keeps failing it.
class LevelBoostersSettingsPack : public engine::Resource {
public:
    /// The offer of one level.
    struct LevelBoosterSettings {
        static constexpr std::array randomBoosterTypes = {BoosterType::Bomb_FishFly, BoosterType::Bomb_Rainbow,
                                                          BoosterType::Bomb_Square};

        static void Describe(TypeBuilder<LevelBoosterSettings>& type);

        LevelBoosterSettings() = default;
        LevelBoosterSettings(std::string key, int level, int boosterCount, bool randomBooster, BoosterType boosterType);

        /// The number of stages.
        int Length() const { return static_cast<int>(boosterStage.size()); }
        /// A random offer is drawn anew at every call.
        BoosterType GetBoosterType() const;

        // For editors.
        void IncreaseCapacity();
        void RemoveAt(int index);
        void RemoveLast() { RemoveAt(Length() - 1); }

        /// Whether the pack's very first entry stands in for this one.
        bool byDefault = false;
        std::string key;
        int level = 0;
        BoosterType boosterType{};
        bool randomBooster = false;
        int boosterCount = 0;
        std::vector<int> boosterStage;
        /// The losing streak from which each stage applies.
        std::vector<int> failsCount;
    };

    /// The offers of one track of levels.
    struct LevelBoosterSettingsList {
        static void Describe(TypeBuilder<LevelBoosterSettingsList>& type);

        std::string key;
        std::vector<LevelBoosterSettings> value;
    };

    static void Describe(TypeBuilder<LevelBoostersSettingsPack>& type);

    /// Null for a level without an offer.
    const LevelBoosterSettings* GetElement(const std::string& key, int level) const;
    /// The level's own entry, even if it is `byDefault`.
    const LevelBoosterSettings* SelectElement(const std::string& key, int level) const;
    const std::vector<LevelBoosterSettings>& GetLevels(const std::string& key) const;
    int GetLevelsCount(const std::string& key) const { return static_cast<int>(GetLevels(key).size()); }

    std::vector<LevelBoosterSettingsList> levelBoosterSettingsList;
    std::string xmlChanginTime;
};
