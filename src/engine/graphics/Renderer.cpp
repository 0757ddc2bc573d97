/*
 * Chooses which enabled renderers draw for a camera and in what order, and manages their
 * materials. Enabling and disabling maintain the set that SeenBy walks, filters by visibility and
 * by hosts above, and then sorts.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/EnabledSet.h"

namespace engine {

namespace {

// Walks from the renderer's own object up to the root; a host found higher replaces the one
// before. Null if there is none.
const Renderer* OutermostHost(const Renderer& renderer)
{
    const Renderer* host = nullptr;
    for (const SceneObject* above = renderer.Owner().Get(); above; above = above->Parent().Get())
        if (const Renderer* found = above->GetPlacement() ? above->GetComponent<Renderer>().Get() : nullptr;
            found && found->HostsRenderers())
            host = found;
    return host;
}

// Below a host, a renderer that names no sorting layer is left to that host; one that does is seen
// where the host is, whatever its own IsSeenBy says. Hosts answer for themselves, even when
// nested.
bool DrawsItselfFor(const Renderer& renderer, const Camera* camera)
{
    const Renderer* host = renderer.HostsRenderers() ? nullptr : OutermostHost(renderer);
    return host ? renderer.NamesSortingLayer() && host->IsSeenBy(camera) : renderer.IsSeenBy(camera);
}

} // namespace

ENGINE_TYPE(Renderer, Component);

int SortingLayerRank(std::string_view name)
{
    static constexpr std::string_view layers[] = {"BackGround", "Default", "Particles", "UI", "ParticlesOnUI"};
    const auto found = std::ranges::find(layers, name);
    return found == std::end(layers) ? 0 : static_cast<int>(found - layers) - 1;
}

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    ENGINE_FIELDS(type, sortingLayer, sortingOrder, material, masking);
}

std::vector<Renderer*> Renderer::SeenBy(const Camera* camera)
{
    using Key = std::tuple<int, int, float>;
    // Depth along this direction is negated in the key, so depth 10 sorts before depth 3. Without
    // a camera depths tie, and the stable sort keeps the set's order.
    const Vec3 forward = camera ? camera->Forward() : Vec3(0);
    std::vector<std::pair<Key, Renderer*>> sorted;
    for (Renderer* renderer : EnabledSet<Renderer>::All()) {
        if (DrawsItselfFor(*renderer, camera))
            sorted.emplace_back(Key(SortingLayerRank(renderer->sortingLayer), renderer->sortingOrder,
                                    -glm::dot(renderer->WorldPosition(), forward)),
                                renderer);
    }
    std::ranges::stable_sort(sorted, {}, [](const auto& entry) { return entry.first; });
    const auto renderers = std::views::values(sorted);
    return {renderers.begin(), renderers.end()};
}

bool Renderer::IsSeenBy(const Camera* camera) const
{
    // Null gives false, so a renderer meant for the overlay has to override this.
    return camera && camera->ShowsLayer(Owner()->Layer());
}

void Renderer::SetSortingLayer(std::string name)
{
    sortingLayer = std::move(name);
}

void Renderer::SetSorting(std::string layer, int order)
{
    sortingLayer = std::move(layer);
    sortingOrder = order;
}

void Renderer::SetMaterial(Asset<Material> shared)
{
    material = std::move(shared);
    ownMaterial = nullptr;
}

Material& Renderer::OwnMaterial()
{
    // The two differ until a copy is made and again once the material is replaced; otherwise the
    // same copy is returned.
    if (!material || material != ownMaterial)
        material = ownMaterial = material ? material->Copy() : std::make_shared<Material>();
    return *material;
}

void Renderer::OnEnable()
{
    EnabledSet<Renderer>::Add(*this);
}

void Renderer::OnDisable()
{
    EnabledSet<Renderer>::Remove(*this);
}

} // namespace engine
