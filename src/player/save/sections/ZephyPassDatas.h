#pragma once

#include "engine/reflect/Codec.h"
#include "player/gifts/GiftBoxSize.h"
#include "player/save/BaseData.h"

class WeightedGiftNode;
class ZephyPassStepsConfigure;

/// The save's record of the season pass.
class ZephyPassDatas : public BaseData {
public:
    enum class RewardType { Free, Pay };

    static constexpr int StepCount = 31;

    struct ZephyPassData {
        static void Describe(engine::TypeBuilder<ZephyPassData>& type);

        int currentquestIndex = 0;
        RewardType PayInformation{};
        int currentStepCollected = 0;
        int currentStepGoal = 0;
        float IconSlider = 0;
        GiftBoxSize currentStepRewardBoxSize{};
        // Taken from the settings again in each run.
        std::vector<std::shared_ptr<ZephyPassStepsConfigure>> zephyPassStepsConfigures;
        std::vector<std::shared_ptr<WeightedGiftNode>> currentStepRewardsList;
    };

    static void Describe(engine::TypeBuilder<ZephyPassDatas>& type);

    void Update() override;
    void Apply() override;
    /// Brings the claim lists to a step each and the counts to no less than 0, telling the reading of each.
    void Repair(engine::ReadContext& context);

    int CurrentZephyPassEndingTime = 0;
    int LastZephyPassEndingTime = 0;
    /// By step: whether the free and the paid reward were claimed.
    std::vector<bool> freeclain = std::vector<bool>(StepCount);
    std::vector<bool> payclain = std::vector<bool>(StepCount);
    ZephyPassData PassToday;
    /// The points of won levels that the pass has not climbed yet.
    int collectlastlevel = 0;
};

/// A damaged section is read as a fresh one, so that the rest of the save survives it.
template <>
struct engine::Codec<ZephyPassDatas> {
    static void Read(ZephyPassDatas& value, const Json& json, ReadContext& context);
    static Json Write(const ZephyPassDatas& value);
};
