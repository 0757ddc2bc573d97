#pragma once

#include "town/upgrades/UnlockConditionBase.h"

/// Holds once the story has reached a town location: `<... locationindex="2"/>`.
class UnlockConditionLocationUnlocked : public UnlockConditionBase {
public:
    /// Whether the location of the story's current chapter is at least the one read.
    bool IsFullfilled() const override;
    bool ReadXml(const engine::XmlElement& subtree) override;

    int LocationIndex() const { return _locationIndex; }

private:
    int _locationIndex = 0;
};
