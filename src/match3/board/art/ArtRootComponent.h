#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// Changes where a chip's art is drawn, however that art is built.
class ArtRootComponent : public Component {
public:
    /// The sorting layer.
    virtual std::string GetLayer() const = 0;
    virtual void SetLayer(const std::string& layer) = 0;
    /// The sorting order.
    virtual int GetOrderLayer() const = 0;
    virtual void SetOrderLayer(int layer) = 0;
};

} // namespace Match3Engine
