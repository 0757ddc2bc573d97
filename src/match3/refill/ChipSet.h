#pragma once

#include "match3/refill/chipsets/IChipset.h"

#include <memory>
#include <optional>

namespace Match3Engine {

class DynChipsetForRound;

/// Where every chip without a fixed kind gets its id. It forwards to the level's colour strategy.
class ChipSet {
public:
    static ChipSet& Instance()
    {
        if (!_instance)
            Create();
        return *_instance;
    }

    static void AddChip(int num, int probability) { Strategy().AddChip(num, probability); }
    /// `probability` is the chance in percent for each new chip.
    static void AddExtraChip(int num, int probability) { Strategy().AddExtraChip(num, probability); }
    static bool ContainExtraChip(int num) { return Strategy().ContainExtraChip(num); }
    static void RemoveChip(int num) { Strategy().RemoveChip(num); }
    static bool HasChip(int num) { return Strategy().HasChip(num); }
    static int GetRandomChipId() { return Strategy().GetRandomChipId(); }
    static int GetRandomSimpleChipId() { return Strategy().GetRandomSimpleChipId(); }
    static float GetSimpleChipWeight(int num) { return Strategy().GetSimpleChipWeight(num); }
    /// One draw against the extra chips on offer; none is made when there are none.
    static std::optional<int> DrawExtraChip();
    /// The next access starts with an empty default strategy.
    static void Clear();

    /// Chips report their birth and end, for the strategy that counts them.
    static void OnCreate(int num);
    static void OnDestroy(int num);

    static void SwitchToDodMode();
    /// Installs the strategy that the level file names.
    static void SwitchCountWeightMode();

private:
    ChipSet();
    static void Create();
    static IChipset& Strategy() { return *Instance()._chipsetImpl; }
    void Install(std::unique_ptr<IChipset> strategy);

    static std::unique_ptr<ChipSet> _instance;
    std::unique_ptr<IChipset> _chipsetImpl;
    /// The strategy, when it is the one that offers extra chips; asked for every new chip.
    const DynChipsetForRound* _offering = nullptr;
};

} // namespace Match3Engine
