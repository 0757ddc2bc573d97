#pragma once

#include "engine/assets/Assets.h"

/// Base of the small stored records that designers put together: actions, conditions, gifts, mails, tutorial steps.
class Node : public engine::Resource {
public:
    /// A copy with all described fields; the nodes that it refers to are shared.
    virtual engine::Asset<Node> Clone() const;
};
