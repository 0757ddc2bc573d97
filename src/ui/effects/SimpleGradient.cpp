/*
 * Writes a list of colours onto the vertices of a mesh, matched by index.
 */
#include "ui/effects/SimpleGradient.h"

#include "engine/graphics/Mesh.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(SimpleGradient, Component);

void SimpleGradient::Describe(TypeBuilder<SimpleGradient>& type)
{
    ENGINE_FIELDS(type, colors);
}

void SimpleGradient::ModifyMesh(engine::Mesh& mesh)
{
    // On a mismatch the stored colours themselves are replaced by clear ones, which also keeps the
    // loop below within both lists.
    if (colors.size() != mesh.vertices.size())
        colors.assign(mesh.vertices.size(), Color::Clear());
    for (size_t i = 0; i < colors.size(); ++i)
        mesh.vertices[i].color = colors[i];
}
