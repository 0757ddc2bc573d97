/*
 * Checks how scene objects are cloned, reused and cleaned up by the pools and by the two spawning
 * components. The pool tests take objects out, hand them back and look at identity, place in the
 * scene and the order of the enter and exit calls. The spawner tests build a host from JSON with a
 * Spark asset and count its children. Destruction may take a frame to show, hence the RunFrames
 * calls before some of the checks.
 */
#include "core/InterfaceExtensions.h"
#include "core/pools/ObjectsPool.h"
#include "core/pools/PoolManager.h"
#include "core/spawning/InstantiateRandomObject.h"
#include "support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using PoolsTest = EngineTest;

// Records the pool's calls in order, so a test can read an object's whole history from one string.
struct Bullet : engine::Component, ITesselPoolable {
    void OnPoolEnter() override { trace += "in "; }
    void OnPoolExit() override { trace += "out "; }
    std::string trace;
};

TEST_F(PoolsTest, AnObjectsPoolClonesUnderItsRootOnlyWhenEmpty)
{
    const auto root = SceneObject::Create();
    ObjectsPool<Bullet> pool(Make<Bullet>(), root);
    // The pool starts empty, so both pops must clone. After the two pushes the last one returned
    // comes out first, and the root still has two children.
    const auto a = pool.Pop(), b = pool.Pop();
    pool.Push(a);
    pool.Push(b);
    EXPECT_EQ(pool.Pop(), b);
    EXPECT_EQ(root->ChildCount(), 2);
    // Two and not three: the prototype handed to the pool does not sit under the root.
    EXPECT_EQ(InterfaceExtensions::GetInterfacesInChildren<IPoolable>(root).size(), 2u);
    EXPECT_EQ(InterfaceExtensions::GetInterface<IPoolable>(a), a);
}

TEST_F(PoolsTest, DespawnedObjectsWaitByNameAndDestroyedOnesAreSkipped)
{
    std::shared_ptr<TesselPool<Bullet>> pool;
    PoolManager::GetInstance()->InitPool("Shots", [](const std::string&) { return Make<Bullet>(); }, pool, true);
    const auto bullet = pool->GetObject("red");
    // The object finds its way back to its pool through this action; the test never calls the pool
    // to return it.
    bullet->DespawnAction();
    EXPECT_EQ(bullet->Owner()->Path(), "PoolManager/Shots/[Pool]red/red");
    EXPECT_FALSE(bullet->Owner()->IsActive());
    // Waiting objects are kept apart by name, so a request for blue must not hand out the waiting
    // red one.
    EXPECT_NE(pool->GetObject("blue"), bullet);
    EXPECT_EQ(pool->GetObject("red"), bullet);
    // Handing out a new object also counts as an exit, so the trace reads out, in on despawn, then
    // out on reuse.
    EXPECT_EQ(bullet->trace, "out in out ");

    bullet->DespawnAction();
    // The object is destroyed while it waits in the pool, so the next request for red must pass
    // over the dead entry and still give a live object.
    engine::DestroyImmediately(bullet->Owner());
    const auto next = pool->GetObject("red");
    EXPECT_TRUE(next);
    pool->Clear();
    pool.reset();
    // Its pool is gone by now, so despawning must destroy the object, not try to return it. The
    // reference turns false once frames have run.
    next->DespawnAction();
    RunFrames();
    EXPECT_FALSE(next);
}

TEST_F(PoolsTest, ATriggerClonesOnceUntilItIsReset)
{
    AddAsset("Spark.mould", "{}");
    const auto host =
        Build(R"({"position": [5, 0], "InstantiateComponent": {"m_gameObject": "@Spark", "m_position": [1, 2]}})");
    // The second trigger is ignored and the one after the reset works, so four messages leave two
    // children.
    for (const char* message :
         {"InstantiateAsChildTrigger", "InstantiateAsChildTrigger", "ResetTrigger", "InstantiateAsChildTrigger"})
        host->SendMessage(message);
    ASSERT_EQ(host->ChildCount(), 2);
    // The host stands at (5, 0), yet the clone is at (1, 2, 0) in the world: m_position is not
    // added to the host's position.
    EXPECT_EQ(host->Child(0)->WorldPosition(), engine::Vec3(1, 2, 0));
}

TEST_F(PoolsTest, RandomClonesPileUpUntilTheSpawnerIsEnabledAgain)
{
    AddAsset("Spark.mould", "{}");
    const auto host = Build(R"({"InstantiateRandomObject": {"objects": ["@Spark"], "localOffset": [0, 3]}})");
    // One clone exists from building the host, and SetRandom adds another without removing it.
    host->GetComponent<InstantiateRandomObject>()->SetRandom();
    EXPECT_EQ(host->ChildCount(), 2);
    host->SetActive(false);
    host->SetActive(true);
    // Removed clones are counted after a frame has run. One fresh clone remains, placed by
    // localOffset.
    RunFrames();
    ASSERT_EQ(host->ChildCount(), 1);
    EXPECT_EQ(host->Child(0)->LocalPosition().y, 3);
}

} // namespace
