#pragma once

#include "player/gifts/GiftNode.h"

/// The prizes of the wheel of fortune.
class TurnplateSetting : public engine::Resource {
public:
    struct TurnplateData {
        /// The end of the key of its description.
        std::string desKeyIndex;
        engine::Asset<GiftNode> rewardNode;
    };
};
