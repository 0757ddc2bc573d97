#pragma once

#include "match3/refill/chipsets/IChipset.h"

#include <optional>
#include <vector>

namespace Match3Engine {

/// The bookkeeping that the colour strategies share: weighted colours, and extra chips with a chance in percent.
class ChanceChipset : public IChipset {
public:
    struct ChipsetItem {
        int num = 0;
        int weight = 0;
        /// The chances of this item and all before it.
        float chanceBorder = 0;
    };

    void AddChip(int num, int weight) override;
    void AddExtraChip(int num, int weight) override;
    bool ContainExtraChip(int num) const override;
    void RemoveChip(int num) override;
    bool HasChip(int num) const override;
    void Clear() override;
    /// 0 for a colour that isn't registered.
    float GetSimpleChipWeight(int num) const override;

    /// While one lives, draws from the drop list skip looking it up: the list of the present step, which must not
    /// change meanwhile, is held with its total. A refill pass draws thousands of times.
    class DropListHold {
    public:
        DropListHold();
        ~DropListHold();
        DropListHold(const DropListHold&) = delete;
        DropListHold& operator=(const DropListHold&) = delete;

    private:
        const std::vector<float>* previous;
        float previousTotal;
    };

    bool HasExtraChips() const { return !_extraChips.empty(); }
    /// Draws once from the level's stream, unless there are no extra chips.
    std::optional<int> DrawExtraChip() const;

protected:
    /// Runs after every change: sorts the extra chips by weight and sums their chances.
    virtual void UpdateChances();
    static std::optional<int> ItemAt(const std::vector<ChipsetItem>& items, float value);
    /// A colour from the drop list of the player's present step.
    static int DrawFromDropList();

    std::vector<ChipsetItem> _chips;
    std::vector<ChipsetItem> _extraChips;

private:
    /// Set by a `DropListHold`.
    static const std::vector<float>* heldDropList;
    static float heldTotal;
};

} // namespace Match3Engine
