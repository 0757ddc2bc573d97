/*
 * Makes the image a hollow frame and moves its inner vertices onto the rectangle around `corners`
 * when the mesh is built.
 */
#include "quests/fue/UIFueMesh.h"

#include "engine/graphics/Mesh.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

#include <algorithm>

using namespace engine;

ENGINE_TYPE(UIFueMesh, Component);

void UIFueMesh::Describe(TypeBuilder<UIFueMesh>& type)
{
    ENGINE_FIELDS(type, corners);
}

void UIFueMesh::OnEnable()
{
    if (const Ref<Image> image = GetComponent<Image>()) {
        // The indices in `c` count on eight quads; a filled centre would add a ninth and shift
        // those behind it.
        image->mode = ImageMode::Sliced;
        image->fillCenter = false;
    }
}

void UIFueMesh::ModifyMesh(Mesh& mesh)
{
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y), std::min(min.z, corner.z)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y), std::max(max.z, corner.z)};
    }
    // Corners (10,5), (-10,5), (-10,-5), (10,-5) give min (-10,-5) and max (10,5), stored as
    // (-10,-5), (-10,5), (10,5), (10,-5).
    corners = {min, Vec3{min.x, max.y, 0}, max, Vec3{max.x, min.y, 0}};
    for (int j = 0; j < 4; ++j) {
        for (const int index : c[j]) {
            // The table reaches index 28; a shorter mesh is changed only as far as it goes.
            if (index < static_cast<int>(mesh.vertices.size()))
                mesh.vertices[index].position = corners[j];
        }
    }
}
