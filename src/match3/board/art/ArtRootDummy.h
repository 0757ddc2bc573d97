#pragma once

#include "match3/board/art/ArtRootComponent.h"

namespace Match3Engine {

/// For art that stays where it is drawn.
class ArtRootDummy : public ArtRootComponent {
public:
    std::string GetLayer() const override;
    void SetLayer(const std::string&) override {}
    int GetOrderLayer() const override;
    void SetOrderLayer(int) override {}
};

} // namespace Match3Engine
