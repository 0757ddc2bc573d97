/*
 * Copies a sorting layer name and an order onto a renderer, at start and whenever SetLayer is
 * called, so fields changed later take effect only after another call.
 */
#include "match3/specials/effects/MeshRendererSortingLayer.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(MeshRendererSortingLayer, Component);

void MeshRendererSortingLayer::Describe(TypeBuilder<MeshRendererSortingLayer>& type)
{
    ENGINE_FIELDS(type, rendererToChange, sortingLayer, sortingOrderInLayer);
    ENGINE_METHODS(type, SetLayer);
}

void MeshRendererSortingLayer::SetLayer()
{
    // The renderer found here is kept, so later calls skip the search.
    if (!rendererToChange)
        rendererToChange = GetComponent<engine::Renderer>();
    rendererToChange->SetSorting(sortingLayer, sortingOrderInLayer);
}

} // namespace Match3Engine
