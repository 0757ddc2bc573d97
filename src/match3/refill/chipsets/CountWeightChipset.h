#pragma once

#include "match3/refill/chipsets/IChipset.h"

#include <vector>

namespace Match3Engine {

/// A strategy that steers the board toward the level's ratios: a colour above its share loses weight.
class CountWeightChipset : public IChipset {
public:
    struct ChipsetItem {
        int num = 0;
        /// How many are on the board.
        int count = 0;
        float weight = 0;
        float patternWeight = 0;
        /// The share that it should have.
        float patternDistribution = 0;
    };

    /// An id keeps the weight that it was first given.
    void AddChip(int num, int weight) override;
    void AddExtraChip(int num, int weight) override;
    bool ContainExtraChip(int num) const override;
    void RemoveChip(int num) override;
    bool HasChip(int num) const override;
    void Clear() override;
    int GetRandomChipId() override;
    int GetRandomSimpleChipId() override;
    float GetSimpleChipWeight(int num) const override;

    void OnCreate(int num) { Count(num, 1); }
    void OnDestroy(int num) { Count(num, -1); }

private:
    static void Register(std::vector<ChipsetItem>& items, int num, int weight, const char* listName);
    void Count(int num, int change);
    float PatternSum() const;
    void UpdatePattern();

    std::vector<ChipsetItem> _chips;
    std::vector<ChipsetItem> _extras;
    int _chipsCount = 0;
};

} // namespace Match3Engine
