/*
 * Sets the sorting of renderers when their components start. The trail components use a fixed
 * layer, while the general one takes its layer and order from its fields.
 */
#include "ui/effects/SortLayers.h"

#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(TrailLayer, Component);
ENGINE_TYPE(TrailSortLayer, Component);
ENGINE_TYPE(RendererSortLayer, Component);

void TrailLayer::SetLayer()
{
    // The search covers the trails present at this moment; for trails added later, SetLayer has to
    // be called again.
    for (const Ref<TrailRenderer>& trail : Owner()->GetComponentsInChildren<TrailRenderer>())
        trail->SetSorting("Particles", 1);
}

void TrailSortLayer::setTrailRenderer()
{
    GetComponent<TrailRenderer>()->SetSortingLayer("Particles");
}

void RendererSortLayer::Describe(TypeBuilder<RendererSortLayer>& type)
{
    ENGINE_REQUIRED(type, renderer);
    ENGINE_FIELDS(type, sortingLayerName, sortingOrder);
}

void RendererSortLayer::OnStart()
{
    renderer->SetSorting(sortingLayerName, sortingOrder);
}
