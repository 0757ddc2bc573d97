#pragma once

#include "match3/tutorial/data/FUEMaskProperties.h"

namespace Match3Engine {

class AdditionalItem;

/// What every tutorial step says about its text and its hole.
struct FUEBaseStepData {
    static constexpr float SLOT_SIZE = 135;

    static void Describe(TypeBuilder<FUEBaseStepData>& type);
    virtual ~FUEBaseStepData() = default;

    /// The scale at which a mask `SLOT_SIZE` wide spans a cell's diagonal on this screen.
    virtual float GetScale() const;

    /// Empty for no text box.
    std::string popupTextKey;
    std::vector<Vec2> popupShownPositions;
    Vec2 popupHidePositions{0};
    /// A tap anywhere closes the popup.
    bool bgAsButton = false;
    FUEMaskProperties maskProperties;
};

struct FUESimpleStepData : FUEBaseStepData {
    static void Describe(TypeBuilder<FUESimpleStepData>&) {}
};

/// A step with hands or arrows.
struct FUEWithAdditionalItemsStepData : FUEBaseStepData {
    static void Describe(TypeBuilder<FUEWithAdditionalItemsStepData>& type);

    /// None for an item beyond the list.
    Vec2 OffsetOf(size_t item) const
    {
        return item < additionalItemsOffset.size() ? additionalItemsOffset[item] : Vec2(0);
    }

    std::vector<Ref<AdditionalItem>> additionalItems;
    std::vector<Vec2> additionalItemsOffset;
};

struct FUESimpleWithAdditionalItemsStepData : FUEWithAdditionalItemsStepData {
    static void Describe(TypeBuilder<FUESimpleWithAdditionalItemsStepData>&) {}
};

/// A step on given cells, by column and row.
struct FUESlotStepData : FUEWithAdditionalItemsStepData {
    static void Describe(TypeBuilder<FUESlotStepData>& type);

    Vec2 centerSlot{0};
    Vec2 nearSlot{0};
    /// The cells that the player may touch.
    std::vector<Vec2> availSlots;
};

} // namespace Match3Engine
