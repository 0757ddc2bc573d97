#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// A table of tints, mostly by chip colour.
class ChildRayColor : public engine::Resource {
public:
    static void Describe(TypeBuilder<ChildRayColor>& type);

    std::vector<Color> RayColor;
};

} // namespace Match3Engine
