#pragma once

namespace Match3Engine {

/// A colour strategy: the level's colours and extra chips with their weights, and the way a new chip's id is drawn.
class IChipset {
public:
    virtual ~IChipset() = default;

    virtual void AddChip(int num, int weight) = 0;
    virtual void AddExtraChip(int num, int weight) = 0;
    virtual bool ContainExtraChip(int num) const = 0;
    /// From the colours or, if it isn't there, from the extra chips.
    virtual void RemoveChip(int num) = 0;
    virtual bool HasChip(int num) const = 0;
    virtual void Clear() = 0;
    virtual int GetRandomChipId() = 0;
    virtual int GetRandomSimpleChipId() = 0;
    virtual float GetSimpleChipWeight(int num) const = 0;
};

} // namespace Match3Engine
