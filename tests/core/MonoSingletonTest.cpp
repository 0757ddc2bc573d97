/*
 * Follows manager objects through creation, duplication, change of scene and quitting, using three
 * small types that differ in how they register.
 */
#include "core/MonoSingleton.h"

#include "core/SimpleMonoSingleton.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

namespace {

using MonoSingletonTest = EngineTest;

struct Keeper : MonoSingleton<Keeper> {
    // Counting the calls shows that the duplicate is destroyed without being initialised.
    void Init() override { ++inits; }
    int inits = 0;
};

struct Loner : MonoSingleton<Loner> {
    // Hides the base class's own step at creation, so this manager exists in the scene without
    // being registered.
    void OnCreate() override {}
};

struct Simple : SimpleMonoSingleton<Simple> {};

TEST_F(MonoSingletonTest, IsMadeOnlyOnRequestAndDestroysDuplicates)
{
    EXPECT_FALSE(Keeper::Instance());
    const auto first = Keeper::CreateInstance(false);
    EXPECT_EQ(first->Name(), "Keeper");
    EXPECT_EQ(Keeper::CreateInstance(false), first);

    const auto duplicate = Make<Keeper>();
    RunFrames();
    EXPECT_FALSE(duplicate->Owner());
    EXPECT_EQ(duplicate->inits, 0);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->inits, 1);

    // Quitting gives up the instance even though the object was never destroyed by the test.
    engine::Frame::NotifyQuit();
    EXPECT_FALSE(Keeper::HasInstance());
}

TEST_F(MonoSingletonTest, AnUnregisteredManagerIsFoundRatherThanMadeAgain)
{
    const auto loner = Make<Loner>();
    EXPECT_FALSE(Loner::HasInstance());
    // CreateInstance searches the scene before making anything, which is how it finds the
    // unregistered object.
    EXPECT_EQ(Loner::CreateInstance(true), loner);
}

TEST_F(MonoSingletonTest, OnlyAKeptManagerSurvivesItsScene)
{
    AddAsset("Empty.scene", "{}");
    const auto kept = Keeper::CreateInstance(true);
    const auto simple = Simple::Instance();
    Loner::CreateInstance(false);
    engine::Scenes::Load("Empty");
    RunFrames();
    EXPECT_EQ(Keeper::Instance(), kept);
    EXPECT_FALSE(Loner::Instance());
    EXPECT_TRUE(Simple::Instance());
    // The old object went with its scene, and asking again made a new one.
    EXPECT_NE(Simple::Instance(), simple);
}

} // namespace
