/*
 * Records where the object has been and draws a ribbon through those points. `LateUpdate` puts a
 * mark in front for each move and drops old ones from the back; `Draw` makes a mesh of what is
 * left.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Units.h"

namespace engine {

ENGINE_TYPE(TrailRenderer, Renderer);

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type)
{
    ENGINE_FIELDS(type, time, width, widthOverTrail, colorOverTrail, color, sprite, additive, parentColor);
}

void TrailRenderer::Draw(DrawList& list)
{
    if (marks.size() < 2)
        return;
    std::vector<Vec3> points;
    for (const Mark& mark : marks)
        points.push_back(mark.position);
    // The length of the matrix's y axis scales the band along with its object.
    const float fullWidth = width * glm::length(Vec3(UnitsToWorld(*Owner())[1]));
    Mesh mesh;
    mesh.AddRibbon(
        points, [&](float along) { return fullWidth * widthOverTrail.Evaluate(along); },
        [&](float along) { return colorOverTrail.Evaluate(along); });

    Color tint = color;
    if (const Ref<ParticleSystem> above = parentColor ? GetComponentInParent<ParticleSystem>() : nullptr)
        tint = tint * above->color;
    // The marks are world positions already, hence the identity matrix.
    list.Add(mesh, Mat4(1), {sprite.get(), tint, SharedMaterial().get(), additive ? Blend::Additive : Blend::Normal});
}

void TrailRenderer::OnStart()
{
    ParticleSystem::InheritSorting(*this);
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    // Otherwise the band would stretch from the old place to the new one after enabling.
    Clear();
}

void TrailRenderer::LateUpdate()
{
    clock += Time::Delta();
    const Vec3 position = WorldPosition();
    // Standing still only renews the newest mark, so the band shrinks towards the object.
    if (marks.empty() || !SamePosition(position, marks.front().position))
        marks.push_front({position, clock});
    else
        marks.front().time = clock;
    while (marks.size() > 1 && marks.back().time < clock - time)
        marks.pop_back();
}

} // namespace engine
