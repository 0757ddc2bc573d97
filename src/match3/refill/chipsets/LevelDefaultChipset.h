#pragma once

#include "match3/refill/DodController.h"

namespace Match3Engine {

/// A register of a level's default colours and extra chips. It is no strategy: it draws nothing.
class LevelDefaultChipset : public Component {
public:
    struct ChipsetItem {
        int num = 0;
        int weight = 0;
    };

    /// The shared register, made on first use.
    static Ref<LevelDefaultChipset> Instance();

    static void AddChip(int num, int weight);
    static void AddExtraChip(int num, int weight);
    static void Clear();
    static std::vector<DodController::ChipsetListItem> GetChipsets();

    void RemoveChip(int num);
    bool HasChip(int num) const;
    bool HasExtraChips() const { return !_extraChips.empty(); }
    std::vector<DodController::ChipsetListItem> GetExtraChipsets() const;
    int GetRandomChipId() const { return 0; }
    int GetRandomSimpleChipId() const { return 0; }

private:
    static inline Ref<LevelDefaultChipset> instance;

    std::vector<ChipsetItem> _chips;
    std::vector<ChipsetItem> _extraChips;
};

} // namespace Match3Engine
