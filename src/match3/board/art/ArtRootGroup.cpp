/*
 * Moves a set of renderers between sorting layers and orders as one piece. OnCreate checks the
 * list once and the layer accessors rely on its verdict, while the order accessors work without
 * it.
 */
#include "match3/board/art/ArtRootGroup.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/Constants.h"

namespace Match3Engine {

ENGINE_TYPE(ArtRootGroup, Component);

void ArtRootGroup::Describe(TypeBuilder<ArtRootGroup>& type)
{
    ENGINE_FIELDS(type, renderers);
}

void ArtRootGroup::OnCreate()
{
    // A bad list is only logged here; the throw comes later, from a call that reads or sets the
    // layer.
    _initialized = false;
    if (!GroupInitiazized())
        engine::Log("{} ArtRootGroup is empty!", Name());
    else if (!OnceGroupLayer())
        engine::Log("{} ArtRootGroup must have once sortingLayerName!", Name());
    else
        _initialized = true;
}

std::string ArtRootGroup::GetLayer() const
{
    RequireInitialized();
    return renderers.at(0)->SortingLayer();
}

void ArtRootGroup::SetLayer(const std::string& layer)
{
    RequireInitialized();
    GroupLayerSetter(layer);
}

int ArtRootGroup::GetOrderLayer() const
{
    return renderers.empty() ? Constants::DEFAULT_RENDER_LAYER_ORDER : renderers.front()->SortingOrder();
}

void ArtRootGroup::SetOrderLayer(int layer)
{
    // A `layer` of 10 with three renderers gives 10, 9 and 8, which keeps the list's front-to-back
    // stacking.
    for (const Ref<engine::Renderer>& renderer : renderers)
        renderer->SetSortingOrder(layer--);
}

bool ArtRootGroup::OnceGroupLayer() const
{
    // An empty list gives true without running the lambda and its `front()`, so only the earlier
    // emptiness test in OnCreate rejects it.
    return std::ranges::all_of(renderers, [this](Ref<engine::Renderer> renderer) {
        return renderer->SortingLayer() == renderers.front()->SortingLayer();
    });
}

void ArtRootGroup::GroupLayerSetter(const std::string& layer)
{
    for (const Ref<engine::Renderer>& renderer : renderers)
        renderer->SetSortingLayer(layer);
}

void ArtRootGroup::RequireInitialized() const
{
    if (!_initialized)
        throw engine::Error("{} Fail! Please check log exception!", Name());
}

} // namespace Match3Engine
