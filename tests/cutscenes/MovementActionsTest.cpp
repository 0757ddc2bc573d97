/*
 * Sends characters walking through the movement actions and checks where they end up and when each
 * action counts as completed. An action is started by hand; the walker then moves with the
 * simulated frames, while the action learns of the arrival in its own Update. Ending an action and
 * ending the walk are separate things: some kinds halt the character when they end, others let it
 * walk on.
 */
#include "cutscenes/actions/MovementActions.h"
#include "cutscenes/CutsceneTest.h"

using namespace engine;

namespace {

class MovementActionsTest : public CutsceneTest {
protected:
    /// Runs the action's updates once a frame until it ends; false after `frames`.
    template <class A>
    static bool UpdateToEnd(A& action, int frames = 600)
    {
        // Completion is tested before each frame, so an action that has already ended costs no
        // time. The default of 600 frames is ten seconds at 60 frames a second.
        for (int i = 0; i < frames && !action.IsCompleted(); ++i) {
            RunFrames();
            action.Update();
        }
        return action.IsCompleted();
    }
};

} // namespace

TEST_F(MovementActionsTest, AWalkEndsAfterArrivingAndEndingItEarlyHaltsOnlyWhereTheKindSaysSo)
{
    const Ref<BaseCharacter> fox = Walker("Fox");
    ActionGoTo walk;
    walk.CharacterName = "Fox";
    walk.Target = Vec3(4, 0, 0);
    walk.Speed = 8;
    walk.DirectionToLookAfter = -1;
    walk.Start();
    EXPECT_TRUE(fox->MovementController->IsMoving);
    ASSERT_TRUE(UpdateToEnd(walk));
    EXPECT_NEAR(fox->GetPosition().x, 4, 0.2f);

    ActionGoTo halted;
    halted.CharacterName = "Fox";
    halted.Target = Vec3(0, 0, 0);
    halted.Speed = 2;
    halted.Start();
    // Ten frames at speed 2 bring the fox from 4 to about 3.7. Left walking, it would reach 0
    // during the next two seconds, so a position above 2 shows that it was halted.
    RunFrames(10);
    halted.Finish();
    RunSeconds(2);
    EXPECT_GT(fox->GetPosition().x, 2) << "a stage that ends halts it where it is";

    const Vec3 from = fox->GetPosition();
    ActionGoToPoint onward;
    onward.CharacterName = "Fox";
    onward.Target = Vec3(8, 0, 0);
    onward.Speed = 4;
    onward.Start();
    RunFrames(5);
    onward.ForceFinish();
    // From about 3.7 to 8 at speed 4 takes a little over a second, so three seconds are enough if
    // the walk goes on without its action.
    RunSeconds(3);
    EXPECT_NEAR(fox->GetPosition().x, 8, 0.2f) << "from " << from.x << ", it walks on to its target";
}

TEST_F(MovementActionsTest, AWalkToACharacterNotInTheTownPlacesItOrEndsAtOnce)
{
    ActionGoTo placing;
    placing.CharacterName = "Mayor";
    placing.Target = Vec3(2, 0, 0);
    placing.Start();
    const Ref<BaseCharacter> mayor = game->GetCharacterByName("Mayor");
    ASSERT_TRUE(mayor) << "made from its template where the walk goes";
    EXPECT_EQ(mayor->GetPosition(), Vec3(2, 0, 0));

    // The kinds share a base, so one loop covers them. With no such character to move, each must
    // end inside Start, without any Update.
    for (auto walk : {std::shared_ptr<ActionWalk>(std::make_shared<ActionGoToPoint>()),
                      std::shared_ptr<ActionWalk>(std::make_shared<ActionGoToNamedPoint>()),
                      std::shared_ptr<ActionWalk>(std::make_shared<ActionGoToRandomPoint>()),
                      std::shared_ptr<ActionWalk>(std::make_shared<ActionGoToAndDelete>())}) {
        walk->CharacterName = "Nobody";
        walk->Start();
        EXPECT_TRUE(walk->IsCompleted());
    }
}

TEST_F(MovementActionsTest, ANamedRandomWalkNeverGoesBackToTheLastPointItWasSentTo)
{
    Walker("Fox");
    std::vector<std::string> targets;
    // With two names, never repeating the last means strict alternation; picks without that rule
    // would pass the five comparisons only once in 32 runs. Each round uses a new action, so the
    // last target has to be remembered outside it.
    for (int i = 0; i < 6; ++i) {
        auto walk = std::make_shared<ActionGoToRandomNamedPoint>();
        walk->CharacterName = "Fox";
        walk->points = {"P2", "P6"};
        // Directions pair with points by index: P2 gets 3, and P6, which has no entry, gets -1.
        walk->directions = {3};
        walk->Speed = 20;
        walk->Start();
        targets.push_back(walk->Target);
        EXPECT_EQ(walk->DirectionToLookAfter, walk->Target == "P2" ? 3 : -1) << "a missing direction keeps the facing";
        ASSERT_TRUE(UpdateToEnd(*walk));
    }
    for (size_t i = 1; i < targets.size(); ++i)
        EXPECT_NE(targets[i], targets[i - 1]);

    ActionGoToRandomNamedPoint single;
    single.CharacterName = "Fox";
    single.points = {targets.back()};
    single.Start();
    EXPECT_EQ(single.Target, targets.back()) << "one name is taken even when it was the last";

    ActionGoToRandomPoint positions;
    positions.CharacterName = "Fox";
    positions.points = {Vec3(5, 0, 0)};
    positions.DirectionToLookAfter = 6;
    positions.Start();
    EXPECT_EQ(positions.Target, Vec3(5, 0, 0));
    EXPECT_EQ(positions.DirectionToLookAfter, 6) << "without directions, its own";

    ActionGoToRandomPoint none;
    none.CharacterName = "Fox";
    none.Start();
    EXPECT_TRUE(none.IsCompleted()) << "no points, no walk";
}

TEST_F(MovementActionsTest, AWalkThatCanNeverArriveEndsOnceTheCharacterHasStoodStillAWhile)
{
    // Sent at speed 0, it reads as walking and never moves.
    const Ref<BaseCharacter> fox = Walker("Fox");
    ActionGoToNamedPoint stuck;
    stuck.CharacterName = "Fox";
    stuck.Target = "P6";
    stuck.Start();
    EXPECT_TRUE(fox->MovementController->IsMoving);
    // Nine seconds of standing must not end the walk and two more must, so the limit lies between
    // 9 and 11 seconds.
    EXPECT_FALSE(UpdateToEnd(stuck, 60 * 9));
    EXPECT_TRUE(UpdateToEnd(stuck, 60 * 2));
    EXPECT_EQ(fox->GetPosition(), Vec3(0));

    // Halted by someone else on its way, a walker keeps its path and stands; the other one arrives.
    const Ref<BaseCharacter> owl = Walker("Owl", Vec3(8, 0, 0));
    ActionGoToCharacters both;
    both.characterDatas = {{.CharacterName = "Fox", .DirectionToLookAfter = -1, .x = 6, .Speed = 2},
                           {.CharacterName = "Owl", .DirectionToLookAfter = -1, .x = 4, .Speed = 4}};
    both.Start();
    RunFrames(10);
    // The owl needs about a second for its 4 units, so from then on only the standing fox holds
    // the action open, until the same limit ends it.
    fox->MovementController->Stop();
    EXPECT_FALSE(UpdateToEnd(both, 60 * 9));
    EXPECT_NEAR(owl->GetPosition().x, 4, 0.2f);
    EXPECT_TRUE(UpdateToEnd(both, 60 * 2));
}

TEST_F(MovementActionsTest, ACharacterSentOffLeavesTheRegistryAtOnceAndTheTownOnArriving)
{
    const Ref<BaseCharacter> fox = Walker("Fox");
    ActionGoToAndDelete leave;
    leave.CharacterName = "Fox";
    leave.Target = Vec3(3, 0, 0);
    leave.Speed = 6;
    leave.Start();
    EXPECT_TRUE(leave.IsCompleted());
    EXPECT_FALSE(game->GetCharacterByName("Fox")) << "no longer found while it walks";
    EXPECT_TRUE(fox);
    RunSeconds(2);
    // The reference was never reassigned; it turns false because the character itself is
    // destroyed. The walk of 3 units at speed 6 takes about half a second.
    EXPECT_FALSE(fox) << "gone on arriving";

    // Skipped before it started, it removes the character at the end of the frame.
    Walker("Owl");
    auto skipped = std::make_shared<ActionGoToAndDelete>();
    skipped->CharacterName = "Owl";
    skipped->ForceFinish();
    EXPECT_TRUE(game->GetCharacterByName("Owl"));
    RunFrames();
    EXPECT_FALSE(game->GetCharacterByName("Owl"));
}

TEST_F(MovementActionsTest, SeveralCharactersWalkAtOnceAndTheActionWaitsForAllThatSetOut)
{
    const Ref<BaseCharacter> fox = Walker("Fox");
    const Ref<BaseCharacter> owl = Walker("Owl", Vec3(8, 0, 0));
    ActionGoToCharacters walk;
    // The fox has 2 units at speed 8, about 0.25 s, and the owl 7 units at speed 2, about 3.5 s,
    // so at 0.6 s just the fox has arrived. The ghost is not in the town and must not be waited
    // for.
    walk.characterDatas = {{"Fox", -1, 2, 0, 8}, {"Ghost", -1, 5, 0, 8}, {"Owl", -1, 1, 0, 2}};
    walk.Start();
    EXPECT_TRUE(walk.IsRunning());
    RunSeconds(0.6);
    walk.Update();
    EXPECT_TRUE(walk.IsRunning()) << "the owl is slow";
    EXPECT_NEAR(fox->GetPosition().x, 2, 0.2f);
    ASSERT_TRUE(UpdateToEnd(walk));
    EXPECT_NEAR(owl->GetPosition().x, 1, 0.2f);

    ActionGoToCharacters nobody;
    nobody.Start();
    EXPECT_TRUE(nobody.IsRunning()) << "it never ends inside its start";
    nobody.Update();
    EXPECT_TRUE(nobody.IsCompleted());
}
