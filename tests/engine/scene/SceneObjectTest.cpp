/*
 * Checks the life of scene objects and their components: activation, destruction, placement in the
 * tree, lookup, messages and cloning. Most tests build a small tree of probes, change it and
 * compare the log of hooks with an exact string. Destroy() waits for the end of the frame and
 * DestroyImmediately() acts at once. Either way a destroyed object tests as false through its
 * references, yet it can still be read until its tombstone is released.
 */
#include "engine/scene/SceneObject.h"

#include "support/ProbeTest.h"

namespace engine {
namespace {

using SceneObjectTest = ProbeTest;

struct Marked {
    int mark = 7;
};

// Marked is no component, and the two bases cannot both lie at the start of the object. A lookup
// by Marked therefore has to convert the pointer properly, or the mark would not read as 7.
struct MarkedProbe : Marked, Probe {};

TEST_F(SceneObjectTest, HooksWaitForTheFirstActivationAndStartComesOnce)
{
    const auto parent = SceneObject::Create();
    parent->SetActive(false);
    SceneObject::Create("a", parent)->AddComponent<Probe>();
    const auto disabled = SceneObject::Create("disabled", parent)->AddComponent<Probe>();
    disabled->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Notes(), "");

    // Activated and deactivated with no frame between, so the create and enable hooks run but
    // start does not. The disabled component is created too, but not enabled.
    parent->SetActive(true);
    parent->SetActive(false);
    RunFrames();
    EXPECT_EQ(Notes(), "a.create a.enable disabled.create a.disable");

    for (const char* expected : {"a.enable a.start a.disable", "a.enable a.disable"}) {
        parent->SetActive(true);
        RunFrames();
        parent->SetActive(false);
        EXPECT_EQ(Notes(), expected);
    }

    // Its object is never active, so no create hook runs and its destruction stays silent as well.
    SceneObject::Create("unborn", parent)->AddComponent<Probe>();
    DestroyImmediately(parent);
    EXPECT_EQ(Notes(), "a.destroy disabled.destroy");
}

TEST_F(SceneObjectTest, DestructionIsDeferredOrTimedAndHappensOnce)
{
    const auto a = Started("a"), child = Started("child", a->Owner()), timed = Started("timed");
    // Destroys the component alone, after 0.5 s or 30 frames: 1 and 28 frames pass before the one
    // that removes it. Its object stays.
    Destroy(timed, 0.5f);
    Destroy(a->Owner());
    Destroy(a->Owner());
    // The child is now due both by itself and with its parent, and a was asked for twice, but each
    // notes its destruction once. The whole tree is disabled before the first destroy hook runs.
    Destroy(child);
    EXPECT_TRUE(a);
    EXPECT_EQ(NotesOfFrames(), "a.disable child.disable a.destroy child.destroy");
    EXPECT_EQ(NotesOfFrames(28), "");
    EXPECT_EQ(NotesOfFrames(), "timed.disable timed.destroy");
    EXPECT_TRUE(timed->Owner());
    EXPECT_FALSE(timed->Owner()->GetComponent<Probe>());
}

TEST_F(SceneObjectTest, DestroyHooksMayDestroyAndRescueAroundThem)
{
    const auto top = Started("top"), middle = Started("middle", top->Owner());
    const auto rescued = Started("rescued", middle->Owner()), bystander = Started("bystander");
    // Runs while middle's tree is being destroyed. Moving rescued to the top takes it out of that
    // tree and enables it again. Destroying top, which contains middle, must not destroy middle a
    // second time, and bystander, queued only now, still goes in this same frame.
    middle->on["destroy"] = [&] {
        rescued->Owner()->SetParent({});
        DestroyImmediately(top->Owner());
        Destroy(bystander->Owner());
    };
    Destroy(middle->Owner());
    EXPECT_EQ(NotesOfFrames(), "middle.disable rescued.disable middle.destroy rescued.enable top.disable top.destroy "
                               "bystander.disable bystander.destroy");
    EXPECT_EQ(SceneObject::Roots(), std::vector{rescued->Owner()});
}

TEST_F(SceneObjectTest, AnObjectCannotEscapeItsOwnDestruction)
{
    const auto parent = SceneObject::Create();
    const auto child = Started("child", parent);
    // Leaving the tree from its own destroy hook comes too late: the child is destroyed all the
    // same and does not turn up as a root.
    child->on["destroy"] = [&] { child->Owner()->SetParent({}); };
    DestroyImmediately(parent);
    EXPECT_FALSE(child);
    EXPECT_THAT(SceneObject::Roots(), testing::IsEmpty());
}

TEST_F(SceneObjectTest, ATombstoneCanBeReadUntilItIsReleased)
{
    const size_t countBefore = ObjectCount();
    const auto parent = SceneObject::Create();
    parent->SetLocalPosition({1, 2, 0});
    const auto a = Started("a", parent);
    a->number = 5;
    DestroyImmediately(parent);
    // Time alone does not take the tombstone away. The world position still includes the parent's
    // (1, 2, 0), so the destroyed parent must be readable too.
    RunSeconds(61);
    EXPECT_FALSE(a);
    EXPECT_EQ(a->number, 5);
    EXPECT_EQ(a->WorldPosition(), Vec3(1, 2, 0));

    ReleaseTombstones();
    RunFrames();
    EXPECT_EQ(ObjectCount(), countBefore);
    const auto successor = Started("successor");
    EXPECT_FALSE(a);
    // Even if the new probe gets the old one's memory, the old reference must neither come alive
    // again nor equal the new one.
    EXPECT_NE(a, successor);
    EXPECT_THROW(a->Hit("never"), Error);
}

TEST_F(SceneObjectTest, AMemberRoutineOnAnotherHostKeepsTheTombstone)
{
    const auto host = Started("host"), a = Started("a");
    // The routine runs on host but uses the members of a, so a's remains must last as long as the
    // routine does. It waits 62 * 60 frames: 61 seconds pass before the first release, and the 60
    // frames after it bring the note.
    host->StartRoutine(a->HitLater(62 * 60));
    DestroyImmediately(a->Owner());
    RunSeconds(61);
    ReleaseTombstones();
    EXPECT_EQ(NotesOfFrames(60), "a.later");

    // With the routine over nothing holds the remains any more, and the next release frees them.
    ReleaseTombstones();
    RunFrames();
    EXPECT_EQ(a.Remains(), nullptr);
}

TEST_F(SceneObjectTest, ReparentingKeepsWorldOrLocalPlacement)
{
    const auto parent = SceneObject::Create(), object = SceneObject::Create(), child = SceneObject::Create("c", object);
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalAngle(90);
    parent->SetLocalScale(Vec3(2));
    object->SetLocalPosition({1, 0, 0});
    child->SetLocalPosition({1, 0, 0});

    // Without Keep::Local the object stays where it is in the world, so its child remains at 1 + 1
    // = 2 on the x axis.
    object->SetParent(parent);
    EXPECT_TRUE(SamePosition(child->WorldPosition(), {2, 0, 0}));
    object->SetParent({});
    // Here the local position (1, 0, 0) is kept instead. Scaled by 2 and turned by 90 degrees it
    // becomes (0, 2, 0), and the child adds the same again: (10, 0 + 2 + 2, 0).
    object->SetParent(parent, Keep::Local);
    EXPECT_TRUE(SamePosition(child->WorldPosition(), {10, 4, 0}));

    // The child is a descendant of parent, so this would close a circle.
    EXPECT_THROW(parent->SetParent(child), Error);
    EXPECT_THROW(parent->Child(1), Error);
    // A zero scale has no inverse, so converting a world position into a local one must not simply
    // divide by it.
    parent->SetLocalScale(Vec3(0));
    child->SetWorldPosition({3, 3, 3});
    EXPECT_FALSE(std::isnan(child->LocalPosition().x));
}

TEST_F(SceneObjectTest, FindsByTypeInterfaceTagAndName)
{
    const auto root = Build(R"({"children": {"Off": {"active": false, "tag": "t", "Probe": {}},
                                             "On": {"children": {"Leaf": {"tag": "t"}}}}})");
    const auto leaf = root->Find("On/Leaf");
    const auto marked = leaf->AddComponent<MarkedProbe>();

    EXPECT_EQ(root->GetComponentInChildren<Probe>(), marked);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(Inactive::Include)->Name(), "Off");
    EXPECT_EQ(SceneObject::FindFirst<Marked>()->mark, 7);
    // Off carries the tag as well but is inactive, so the search passes over it.
    EXPECT_EQ(SceneObject::FindWithTag("t"), std::vector{leaf});
    EXPECT_EQ(SceneObject::FindInScenes("On/Leaf"), leaf);
    EXPECT_FALSE(SceneObject::FindInScenes("Off"));
}

TEST_F(SceneObjectTest, MessagesReachActiveObjectsAndStartRoutines)
{
    const auto a = Started("a"), disabled = Started("disabled", a->Owner()), off = Started("off", a->Owner());
    disabled->SetEnabled(false);
    off->Owner()->SetActive(false);
    Notes();

    EXPECT_TRUE(a->Owner()->BroadcastMessage("Hit", "hello"));
    EXPECT_FALSE(a->Owner()->SendMessage("Unknown"));
    // A disabled component still receives messages, while an inactive object does not.
    EXPECT_EQ(Notes(), "a.hello disabled.hello");
    a->Owner()->SendMessage("HitLater", 1);
    EXPECT_EQ(NotesOfFrames(), "a.later");
    // An argument of the wrong type is reported as an error and does not throw at the sender.
    a->Owner()->SendMessage("HitLater", Vec2());
    ExpectError("a method called by name needs");
}

TEST_F(SceneObjectTest, ACloneRemapsReferencesWithinItsTreeOnly)
{
    const auto a = Started("a"), inner = Started("inner", a->Owner()), outsider = Started("outsider");
    a->number = 3;
    a->other = inner;
    inner->other = outsider;
    inner->objects = {a->Owner(), outsider->Owner()};

    // The clone is put under its own source, yet just two probes may be created: the copy must not
    // include itself.
    const Ref<Probe> clone = Instantiate(a, Vec3(5, 0, 0), {}, a->Owner());
    EXPECT_EQ(Notes(), "a.create a.enable inner.create inner.enable");
    EXPECT_EQ(clone->number, 3);
    EXPECT_EQ(clone->other->Owner()->Parent(), clone->Owner());
    // The outsider is not part of the copied tree, so the clone refers to the same one.
    EXPECT_EQ(clone->other->other, outsider);
    EXPECT_EQ(clone->other->objects, (std::vector{clone->Owner(), outsider->Owner()}));
    EXPECT_EQ(clone->other->WorldPosition(), Vec3(5, 0, 0));
}

} // namespace
} // namespace engine
