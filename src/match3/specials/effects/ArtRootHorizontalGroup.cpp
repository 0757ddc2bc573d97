/*
 * Keeps a group of renderers on one sorting layer and order. The setters write to each renderer,
 * while the getters read the first alone, so they need a list that is not empty and speak for the
 * whole group only when its members agree.
 */
#include "match3/specials/effects/ArtRootHorizontalGroup.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ArtRootHorizontalGroup, Component);

void ArtRootHorizontalGroup::Describe(TypeBuilder<ArtRootHorizontalGroup>& type)
{
    ENGINE_REQUIRED(type, renderers);
}

std::string ArtRootHorizontalGroup::GetLayer() const
{
    return renderers.at(0)->SortingLayer();
}

void ArtRootHorizontalGroup::SetLayer(const std::string& layerName)
{
    for (const auto& renderer : renderers)
        renderer->SetSortingLayer(layerName);
}

int ArtRootHorizontalGroup::GetOrderLayer() const
{
    return renderers.at(0)->SortingOrder();
}

void ArtRootHorizontalGroup::SetOrderLayer(int layerNumber)
{
    for (const auto& renderer : renderers)
        renderer->SetSortingOrder(layerNumber);
}

} // namespace Match3Engine
