/*
 * Tests the moving life of the town: the smoothing of bird paths, the registration of animated
 * objects, and the controllers that put passers-by and birds on the map. The bird tests need no
 * game; they set a path, smooth it and inspect the points. The spawner tests first create the
 * persistent managers, then add a database asset, register characters by name and set the database
 * name on a fresh controller before frames run. Time then passes, and the tests count how many
 * characters stand at the gate, the one spawn point of the graph.
 */
#include "content/AssetBundlesLoader.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "support/EngineTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointData.h"
#include "town/characters/waypoints/WaypointPathfinder.h"
#include "town/map/AnimationObject.h"
#include "town/map/BirdMovementController.h"
#include "town/map/BirdsController.h"
#include "town/map/Passers.h"
#include "town/map/PassersController.h"

#include <numbers>

using namespace engine;

namespace {

// Each call makes new waypoints, so smoothing one path cannot touch the points of another.
WaypointPath Points(std::initializer_list<Vec3> positions)
{
    WaypointPath path;
    for (const Vec3& position : positions)
        path.push_back(std::make_shared<Waypoint>(position));
    return path;
}

class BirdTest : public EngineTest {
protected:
    Ref<BirdMovementController> bird = Make<BirdMovementController>("Sparrow");
};

TEST_F(BirdTest, APathOfOnePointStaysAsItIs)
{
    bird->Path = Points({{3, 0, 4}});
    // A spiral needs a pair of points, so with a single one there is nothing to add.
    bird->MakePathSmooth();
    ASSERT_EQ(bird->Path.size(), 1u);
    EXPECT_EQ(bird->Path[0]->Position(), Vec3(3, 0, 4));
}

TEST_F(BirdTest, ASpiralWindsInTowardEachPointRightAfterTheFirst)
{
    constexpr float Pi = std::numbers::pi_v<float>;
    bird->Path = Points({{0, 2, 0}, {10, 2, 0}});
    bird->MakePathSmooth();
    // From 2 pi down to about 0.083, in steps of 0.2.
    ASSERT_EQ(bird->Path.size(), 34u);
    EXPECT_EQ(bird->Path.front()->Position(), Vec3(0, 2, 0));
    EXPECT_EQ(bird->Path.back()->Position(), Vec3(10, 2, 0));
    const Vec3 outermost = bird->Path[1]->Position();
    // A spiral point lies at angle * stretch / pi from its centre. With the stretch of 10 in use
    // here the first, at 2 pi, is 20 away: 10 + 20 = 30 in x, and 0 in z, as the sine is 0.
    EXPECT_NEAR(outermost.x, 30, 1e-3);
    EXPECT_EQ(outermost.y, 2);
    EXPECT_NEAR(outermost.z, 0, 1e-3);
    // The spiral has 32 points, so the last is 31 steps after the first: 6.283 - 6.2 = 0.083. With
    // the two points of the path itself that makes the 34.
    const float last = 2 * Pi - 31 * 0.2f;
    const Vec3 innermost = bird->Path[32]->Position();
    EXPECT_NEAR(innermost.x, last * 10 * std::cos(last) / Pi + 10, 1e-3);
    EXPECT_NEAR(innermost.z, last * 10 * std::sin(last) / Pi, 1e-3);
    // Each turn comes closer to the point.
    for (size_t i = 2; i < 33; ++i)
        EXPECT_LT(glm::distance(bird->Path[i]->Position(), Vec3(10, 2, 0)),
                  glm::distance(bird->Path[i - 1]->Position(), Vec3(10, 2, 0)))
            << i;

    // The stretches widen the spiral along their own axes.
    bird->stretchX = 20;
    bird->stretchZ = 0;
    bird->Path = Points({{0, 0, 0}, {10, 0, 0}});
    bird->MakePathSmooth();
    // 2 * 20 = 40 away from the centre at 10. The stretch replaces the former 10 and is not added
    // to it.
    EXPECT_NEAR(bird->Path[1]->Position().x, 50, 1e-3);
    // The angle here is 2 pi - 0.8, whose sine is not 0, so the flat z comes from the stretch of
    // 0.
    EXPECT_EQ(bird->Path[5]->Position().z, 0);
}

TEST_F(BirdTest, LaterSpiralsComeFirstAndFarPointsAreDropped)
{
    bird->deltaAngle = 1;
    bird->Path = Points({{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}});
    bird->MakePathSmooth();
    // Points at angles pi / 2 and pi / 2 - 1 for each pair; the spiral of the second pair comes before the first's.
    ASSERT_EQ(bird->Path.size(), 7u);
    // The spirals begin at pi / 2 here, where the cosine is 0: x is that of the centre and z is
    // half the stretch, 5. So x tells which spiral a point belongs to: 1 for the second pair, 0.5
    // for the first.
    EXPECT_NEAR(bird->Path[1]->Position().x, 1, 1e-3);
    EXPECT_NEAR(bird->Path[1]->Position().z, 5, 1e-3);
    EXPECT_NEAR(bird->Path[3]->Position().x, 0.5f, 1e-3);
    EXPECT_NEAR(bird->Path[3]->Position().z, 5, 1e-3);
    EXPECT_EQ(bird->Path[5]->Position(), Vec3(0.5f, 0, 0));

    // Far from the start, the path begins at the first point within reach, and the next spiral still finds a place.
    bird->deltaAngle = 0.2f;
    bird->Owner()->SetWorldPosition({100, 0, 0});
    bird->Path = Points({{0, 0, 0}, {10, 0, 0}, {100, 0, 0}});
    bird->MakePathSmooth();
    ASSERT_FALSE(bird->Path.empty());
    EXPECT_EQ(bird->Path.front()->Position(), Vec3(100, 0, 0));
    EXPECT_GT(bird->Path.size(), 100u);
}

class TownLifeTest : public EngineTest {
protected:
    // The count is pasted into the asset as it stands, so it has to be a JSON object with min and
    // max.
    static void AddDatabase(const std::string& name, const std::string& countOnScene)
    {
        AddAsset("SettingsBundles/PassersData/" + name + ".asset", R"({"type": "PassersDataBase", "countOnScene": )" +
                                                                       countOnScene +
                                                                       R"(, "delay": {"min": 0.5, "max": 1},
                     "data": {"_collection": [{"characterName": "Cat", "spawnCollection": {"_collection": [{"name": "Gate", "weight": 1}]}}]}})");
    }
};

TEST_F(TownLifeTest, AnAnimatedObjectRegistersWithTheGameControllerOnceThereIsOne)
{
    const auto early = Build(R"({"AnimationObject": {"ObjectName": "Cart"}, "MovementController": {}})");
    const auto cart = early->GetComponent<AnimationObject>();
    // There is no game controller yet, so the object has to wait and try again in a later frame.
    EXPECT_FALSE(cart->IsRegistered());
    EXPECT_EQ(cart->MovementController, early->GetComponent<MovementController>());
    CreatePersistentManagers();
    RunFrames(2);
    EXPECT_TRUE(cart->IsRegistered());

    const auto boat = Build(R"({"AnimationObject": {"ObjectName": "Boat"}})")->GetComponent<AnimationObject>();
    // No frame has run since the build: with a game controller in place the registration happens
    // at once. A movement controller is optional.
    EXPECT_TRUE(boat->IsRegistered());
    EXPECT_FALSE(boat->MovementController);
}

TEST_F(TownLifeTest, SpawnersWithoutCharactersToPlaceLeaveTheTownAsItIs)
{
    // No character is registered in this test, so every spawn finds nobody to place.
    AddDatabase("Walkers", R"({"min": 2.7, "max": 4})");
    AddDatabase("Flock", R"({"min": 0, "max": 2.5})");
    CreatePersistentManagers();
    const auto walkers = Make<PassersController>("Passers");
    walkers->dataBaseName = "Walkers";
    const auto flock = Make<BirdsController>("Birds");
    flock->dataBaseName = "Flock";
    const auto missing = Make<PassersController>("Nobody");
    missing->dataBaseName = "Nobody";
    RunSeconds(3);
    EXPECT_EQ(walkers->CurrentCount(), 0);
    // The count runs on for each bird tried, as it names them.
    EXPECT_EQ(flock->CurrentCount(), 3);
    // A database that does not exist leaves its controller idle and raises no error.
    EXPECT_EQ(missing->CurrentCount(), 0);

    // Spawns that come due after the controller has gone do nothing.
    const auto leaving = Make<PassersController>("Leaving");
    leaving->dataBaseName = "Walkers";
    // The controller has to start and schedule its spawns before it is destroyed. The 2 s
    // afterwards outlast the longest delay of 1 s, so those spawns do come due; the test passes if
    // nothing breaks.
    RunFrames();
    Destroy(leaving->Owner());
    RunSeconds(2);
}

/// Passers-by whose characters the registry holds, with walkers on a graph whose gate lies at (4, 1, 0).
class PassersByTest : public EngineTest {
protected:
    // The managers come first, because Register needs the game controller. The gate's node name is
    // the one that the databases give as spawn point.
    PassersByTest()
    {
        CreatePersistentManagers();
        auto gate = std::make_shared<WaypointData>();
        gate->position = {4, 1, 0};
        gate->nodeName = "Gate";
        paths->Map.push_back(gate);
    }

    /// A database of kinds that are each as likely as the others.
    static void AddWalkers(const std::string& name, float least, float most,
                           std::initializer_list<const char*> kinds = {"Cat", "Dog", "Hen"})
    {
        std::string entries;
        // Doubled braces stand for single ones in the formatted text. The list is still empty for
        // the first kind, which therefore gets no comma in front.
        for (const char* kind : kinds)
            entries += fmt::format(R"({}{{"characterName": "{}", "spawnCollection": {{"_collection": [{{"name": "Gate",
                "weight": 1}}]}}}})",
                                   entries.empty() ? "" : ", ", kind);
        AddAsset("SettingsBundles/PassersData/" + name + ".asset",
                 fmt::format(R"({{"type": "PassersDataBase", "countOnScene": {{"min": {}, "max": {}}},
                     "delay": {{"min": 0.5, "max": 1}}, "data": {{"_collection": [{}]}}}})",
                             least, most, entries));
    }

    /// A character of that name in the registry, waiting far from the gate.
    Ref<BaseCharacter> Register(const std::string& name)
    {
        const Ref<SceneObject> object = Build(R"({"position": [-9, -9, 0], "MovementController": {},
            "MainCharacterAI": {"IgnoreChapter": true}})");
        object->SetName(name);
        // The characters share one graph. One without a graph is not put out, as the test of the
        // lost graph shows.
        object->GetComponent<MovementController>()->pathfinder = paths;
        const Ref<BaseCharacter> character = object->AddComponent<CharacterSystem::CatPerson>();
        // The name has to match what the controllers look for: the kind itself for passers-by, the
        // kind and a number for birds.
        character->characterName = name;
        GameController::Instance()->AddCharacter(character);
        return character;
    }

    static int AtTheGate(const std::vector<Ref<BaseCharacter>>& characters)
    {
        // A destroyed character leaves an empty reference, which is skipped. Exact comparison
        // works because characters are set down right on the gate's position.
        return static_cast<int>(std::ranges::count_if(
            characters, [](const Ref<BaseCharacter>& one) { return one && one->GetPosition() == Vec3(4, 1, 0); }));
    }

    std::shared_ptr<WaypointPathfinder> paths = std::make_shared<WaypointPathfinder>();
};

TEST_F(PassersByTest, AsManyComeAsTheLeastAllowsAndNeverMoreThanTheMost)
{
    struct Case {
        float least;
        float most;
        int out;
    };
    // The least is cut to a whole number, 2.7 to 2, and the most caps it, so 3 to 2 gives 2.
    // Between 3 and 4 the controller stops at 3.
    for (const Case& count : {Case{2.7f, 4, 2}, Case{3, 2, 2}, Case{3, 4, 3}}) {
        const std::string database = fmt::format("Walkers{}to{}", count.least, count.most);
        AddWalkers(database, count.least, count.most);
        const std::vector characters{Register("Cat"), Register("Dog"), Register("Hen")};
        const auto passers = Make<PassersController>("Passers");
        passers->dataBaseName = database;
        // The shortest delay is 0.5 s, so nobody can be out after 0.4 s.
        RunSeconds(0.4);
        EXPECT_EQ(passers->CurrentCount(), 0) << "each waits its while first";
        // A kind that is out already is drawn again later, so that each comes once.
        RunSeconds(15);
        EXPECT_EQ(passers->CurrentCount(), count.out) << count.least << " to " << count.most;
        EXPECT_EQ(AtTheGate(characters), count.out) << count.least << " to " << count.most;
        for (const Ref<BaseCharacter>& character : characters)
            if (character->GetPosition() == Vec3(4, 1, 0))
                EXPECT_EQ(character->CharacterAI->passerData->characterName, character->characterName);

        // Leaving, the controller takes its passers-by out of the town and the registry.
        DestroyImmediately(passers->Owner());
        // Those that were put out are destroyed with the controller, and their references turn
        // empty; the ones never drawn remain.
        RunFrames();
        EXPECT_EQ(std::ranges::count_if(characters, [](const auto& one) { return static_cast<bool>(one); }),
                  3 - count.out);
        // Clears the registry for the next case, which registers the same names again. Some of
        // them have gone with the controller, so removing an unknown name has to be harmless.
        for (const char* name : {"Cat", "Dog", "Hen"})
            GameController::Instance()->RemoveCharacterFromScene(name);
        RunFrames();
    }
}

TEST_F(PassersByTest, OneThatLeavesMakesRoomForTheNext)
{
    AddWalkers("Pair", 2, 4, {"Cat", "Dog"});
    Register("Cat");
    const Ref<BaseCharacter> dog = Register("Dog");
    const auto passers = Make<PassersController>("Passers");
    passers->dataBaseName = "Pair";
    RunSeconds(15);
    ASSERT_EQ(passers->CurrentCount(), 2);

    GameController::Instance()->RemoveCharacterFromScene("Cat");
    RunFrames();
    // The controller notices the removal itself and frees the place, so the count falls below the
    // least of 2 and another spawn is due.
    EXPECT_EQ(passers->CurrentCount(), 1);
    // Another cat is there before the next one is due.
    const Ref<BaseCharacter> cat = Register("Cat");
    RunSeconds(15);
    EXPECT_EQ(passers->CurrentCount(), 2);
    EXPECT_EQ(AtTheGate({cat, dog}), 2);
}

TEST_F(PassersByTest, OneWhoseTemplateLostItsWaypointGraphStaysOut)
{
    AddWalkers("Lost", 1, 1, {"Cat"});
    AddWalkers("LostFlock", 1, 1, {"Sparrow"});
    Register("Cat")->MovementController->pathfinder = nullptr;
    // Birds are looked up by kind and running number, so the first sparrow is registered as number
    // 0.
    Register("Sparrow 0")->MovementController->pathfinder = nullptr;
    const auto passers = Make<PassersController>("Passers");
    passers->dataBaseName = "Lost";
    const auto flock = Make<BirdsController>("Birds");
    flock->dataBaseName = "LostFlock";
    const std::string log = Logged([] { RunSeconds(3); });
    // A character that cannot be placed is not counted among the passers-by, and the log names it.
    EXPECT_EQ(passers->CurrentCount(), 0);
    EXPECT_THAT(log, testing::HasSubstr("Cat has no waypoint graph"));
    EXPECT_THAT(log, testing::HasSubstr("Sparrow 0 has no waypoint graph"));
}

TEST_F(PassersByTest, BirdsAreNamedAfterTheirKindAndCountAndPutOutOnce)
{
    AddWalkers("Flock", 0, 2.5f, {"Sparrow"});
    std::vector<Ref<BaseCharacter>> birds;
    for (const char* name : {"Sparrow 0", "Sparrow 1", "Sparrow 2", "Sparrow 3"})
        birds.push_back(Register(name));
    const auto flock = Make<BirdsController>("Birds");
    flock->dataBaseName = "Flock";
    RunFrames();
    // Birds come at once, without the delay of the passers-by. The numbers 0, 1 and 2 are below
    // the most of 2.5, so the fourth sparrow stays where it was.
    EXPECT_EQ(flock->CurrentCount(), 3);
    EXPECT_EQ(AtTheGate({birds[0], birds[1], birds[2]}), 3);
    EXPECT_EQ(birds[3]->GetPosition(), Vec3(-9, -9, 0));

    GameController::Instance()->RemoveCharacterFromScene("Sparrow 0");
    RunSeconds(5);
    EXPECT_EQ(AtTheGate(birds), 2) << "a bird is not replaced";
}

} // namespace
