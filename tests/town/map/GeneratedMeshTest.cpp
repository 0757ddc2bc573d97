/*
 * Checks that a generated zone builds a four-cornered mesh from its width and height and recolours
 * the vertices in place, and that SetColor also works on a mesh that came with the renderer.
 */
#include "town/map/GeneratedMesh.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

using GeneratedMeshTest = EngineTest;

TEST_F(GeneratedMeshTest, BuildsADiamondOfTheGroundGridInItsColour)
{
    const auto zone = Build(R"({"MeshRenderer": {}, "GeneratedMesh": {"meshFilter": ".", "height": 2, "width": 4,
        "m_color": "#00ff00"}})")
                          ->GetComponent<GeneratedMesh>();
    zone->GenerateMesh();
    const std::shared_ptr<Mesh> mesh = zone->GetComponent<MeshRenderer>()->mesh;
    ASSERT_EQ(mesh, zone->mesh);
    EXPECT_EQ(mesh->name, "GeneratedMesh");
    std::vector<Vec3> corners;
    for (const Vertex& vertex : mesh->vertices) {
        corners.push_back(vertex.position);
        EXPECT_EQ(vertex.color, Color(0, 1, 0, 1));
    }
    // One unit of height steps by (0.5, 0.25) and one of width by (0.5, -0.25). Height 2 thus
    // gives the corner (1, 0.5), width 4 gives (2, -1), and their sum is the far corner (3, -0.5).
    EXPECT_THAT(corners, testing::ElementsAre(Vec3(0, 0, 0), Vec3(1, 0.5f, 0), Vec3(3, -0.5f, 0), Vec3(2, -1, 0)));
    EXPECT_THAT(mesh->triangles, testing::ElementsAre(0, 1, 2, 0, 2, 3));

    zone->SetColor(Color(1, 0, 0, 0.5f));
    for (const Vertex& vertex : mesh->vertices)
        EXPECT_EQ(vertex.color, Color(1, 0, 0, 0.5f));
}

TEST_F(GeneratedMeshTest, PaintsTheMeshItsTemplateGave)
{
    const auto zone = Build(R"({"MeshRenderer": {"mesh": {"points": [[0, 0], [1, 0], [0, 1]]}},
        "GeneratedMesh": {"meshFilter": "."}})")
                          ->GetComponent<GeneratedMesh>();
    // GenerateMesh is not called here, so the colour has to reach the renderer's own three points.
    zone->SetColor(Color::White());
    ASSERT_EQ(zone->GetComponent<MeshRenderer>()->mesh->vertices.size(), 3u);
    for (const Vertex& vertex : zone->GetComponent<MeshRenderer>()->mesh->vertices)
        EXPECT_EQ(vertex.color, Color::White());
}
