/*
 * Places areas, boxes and trigger volumes in a scene and checks what points, rays and moving boxes
 * meet. Points and rays are tested as direct queries, while volumes notice changes as frames are
 * stepped.
 */
#include "engine/colliders/Collider2D.h"
#include "engine/colliders/TriggerVolume.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ColliderTest = EngineTest;

template <class T>
Ref<T> MakeAt(Vec3 position)
{
    const auto component = SceneObject::Create()->AddComponent<T>();
    component->SetWorldPosition(position);
    return component;
}

TEST_F(ColliderTest, PointsFindTheNearestEnabledArea)
{
    const auto far = MakeAt<Collider2D>({0, 0, 1});
    const auto near = MakeAt<Collider2D>({0, 0, 0});
    near->size = {4, 1};
    // Turned by 90 degrees, the area is 1 wide and 4 high, so it holds (0, 1.9) but not (1.9, 0).
    // The depth scale of 0 set next must not spoil the test of a flat point.
    near->Owner()->SetLocalAngle(90);
    near->Owner()->SetLocalScale({1, 1, 0});
    EXPECT_EQ(Collider2D::At({0, 0}), near);
    EXPECT_EQ(Collider2D::At({0, 1.9f}), near);
    EXPECT_FALSE(Collider2D::At({1.9f, 0}));
    near->SetEnabled(false);
    EXPECT_EQ(Collider2D::At({0.45f, 0.45f}), far);
    far->radius = 0.5f;
    // The point is about 0.64 from the centre: within the box, but outside a radius of 0.5.
    EXPECT_FALSE(Collider2D::At({0.45f, 0.45f}));
}

TEST_F(ColliderTest, RaysEnterTheNearestBoxAhead)
{
    const Ray ray{{0.4f, 0, 0}, {0, 0, 1}};
    MakeAt<BoxCollider>({0, 0, -3});
    MakeAt<BoxCollider>({1, 0, 2});
    const auto far = MakeAt<BoxCollider>({0, 0, 9});
    const auto near = MakeAt<BoxCollider>({0, 0, 5});
    near->Owner()->SetLocalScale(Vec3(4));
    near->Owner()->SetLayer(2);

    const auto hits = BoxCollider::RaycastAll(ray);
    // The box behind the start and the one to the side are missed. The near box, scaled to 4,
    // begins at 5 - 2 = 3.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_FLOAT_EQ(hits[0].distance, 3);
    // The mask has a bit for each layer. 1 admits layer 0 alone, so the near box on layer 2 is
    // passed over.
    EXPECT_EQ(BoxCollider::Raycast(ray, 1)->collider, far);
}

struct Gate : TriggerVolume {
    void OnTriggerEnter(Ref<BoxCollider>) override { log += "in "; }
    void OnTriggerExit(Ref<BoxCollider>) override { log += "out "; }

    std::string log;
};

TEST_F(ColliderTest, AVolumeNoticesEachEntryAndExitOnce)
{
    const auto gate = MakeAt<BoxCollider>(Vec3(0))->Owner()->AddComponent<Gate>();
    // A second trigger in the same place must not count as a visitor.
    MakeAt<BoxCollider>(Vec3(0))->isTrigger = true;
    const auto walker = MakeAt<BoxCollider>({-3, 0, 0});
    for (int step = 0; step < 60; ++step) {
        // Moves from -3 to 2.9 in steps of 0.1, so the boxes overlap for many frames and still log
        // one entry.
        walker->SetWorldPosition({-3 + step * 0.1f, 0, 0});
        Frame::Step();
    }
    EXPECT_EQ(gate->log, "in out ");
}

} // namespace
} // namespace engine
