/*
 * Reports the default sorting layer and order for a piece of art, whatever the setters, which do
 * nothing, were given.
 */
#include "match3/board/art/ArtRootDummy.h"

#include "engine/reflect/Describe.h"
#include "match3/board/Constants.h"

namespace Match3Engine {

ENGINE_TYPE(ArtRootDummy, Component);

std::string ArtRootDummy::GetLayer() const
{
    return Constants::DEFAULT_RENDER_LAYER;
}

int ArtRootDummy::GetOrderLayer() const
{
    return Constants::DEFAULT_RENDER_LAYER_ORDER;
}

} // namespace Match3Engine
