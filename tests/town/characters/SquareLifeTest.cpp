/*
 * Lets the town square run for minutes of game time and watches its passers-by from outside,
 * through their positions and the texts in the bubbles. The walkers choose their own moments, so
 * the tests sample the scene four times a second, collect what they see in sets and judge the
 * collection at the end. The last test compares what the town's camera and a level's camera see of
 * the same passer-by.
 */
#include "cutscenes/bubbles/UIBubble.h"
#include "cutscenes/bubbles/UIBubbles.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Text.h"
#include "social/mail/MailManager.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

#include <map>
#include <set>

using namespace engine;

namespace {

// These names serve both for looking up the characters and as keys of the sets and maps below.
constexpr const char* Passers[] = {"Postman", "Grocer", "Granny"};
// Exits and doors are named points of the Square graph. GetNamedPoint throws on a name it does not
// know, so a point renamed in the content has to be renamed here as well.
constexpr const char* Exits[] = {"WestLane", "EastLane", "SouthLane"};
constexpr const char* Doors[] = {"TownHallSteps", "FountainFront", "BakeryDoor", "CottageDoor", "WindmillPath"};

/// The town square of the game's own content, with its passers-by.
class SquareLifeTest : public TownTest {
protected:
    static Ref<BaseCharacter> Passer(const std::string& name)
    {
        return GameController::Instance()->GetCharacterByName(name);
    }
    static Vec3 Point(const std::string& name)
    {
        return Assets::Load<WaypointPathfinder>("SettingsBundles/Waypoints/Square")->GetNamedPoint(name);
    }
    // The array's length is deduced, so lists of different lengths, such as the exits and the
    // doors, can be passed without a count.
    template <size_t N>
    static bool Near(Vec3 position, const char* const (&points)[N])
    {
        return std::ranges::any_of(points,
                                   [&](const char* point) { return glm::distance(position, Point(point)) < 0.5f; });
    }
    /// Every text that a bubble over the square shows now.
    std::set<std::string> BubbleTexts() const
    {
        std::set<std::string> texts;
        // Empty entries and inactive bubbles are passed over, so a text counts only while its
        // bubble is active. Equal texts in two bubbles become one entry of the set.
        for (const Ref<UIBubble>& bubble : screen->bubbles->dialogueBubbles)
            if (bubble && bubble->Owner()->IsActive())
                for (const Ref<Text>& text : bubble->Owner()->GetComponentsInChildren<Text>())
                    texts.insert(text->GetText());
        return texts;
    }
};

TEST_F(SquareLifeTest, PassersByComeInAtAnExitCallAtADoorWithAWordAndLeaveAgain)
{
    // Granny belongs to the expected three only after this step, so it has to come before the
    // watching starts.
    game->Locations()->GetBuildingByName("Fountain")->StepProgress("Fountain_Cleared");
    std::map<std::string, Vec3> arrivedAt;
    std::set<std::string> calledAtADoor, left, said;
    size_t most = 0;
    // A look four times a second sees each passer-by within half a unit of where it came in.
    for (int look = 0; look < 4 * 240; ++look) {
        // 960 looks of a quarter second each make 240 seconds of town life.
        RunSeconds(0.25);
        size_t here = 0;
        for (const char* name : Passers) {
            const Ref<BaseCharacter> passer = Passer(name);
            if (!passer) {
                // Being absent counts as having left only for someone seen earlier. Without this
                // check, everyone not yet arrived at the first look would be taken for gone.
                if (arrivedAt.contains(name))
                    left.insert(name);
                continue;
            }
            ++here;
            // try_emplace keeps the first position and ignores later ones. Overwriting it would
            // leave the place of the last look, which need not be near an exit.
            arrivedAt.try_emplace(name, passer->GetPosition());
            if (Near(passer->GetPosition(), Doors))
                calledAtADoor.insert(name);
        }
        // Keeps the largest number seen at one look, so passers-by who come one after another do
        // not add up.
        most = std::max(most, here);
        said.merge(BubbleTexts());
    }
    EXPECT_EQ(arrivedAt.size(), 3u) << "each kind came, Granny too once the fountain was seen to";
    EXPECT_LE(most, 3u);
    EXPECT_GE(most, 2u);
    for (const auto& [name, position] : arrivedAt)
        EXPECT_TRUE(Near(position, Exits)) << name << " came in at " << position.x << ", " << position.y;
    EXPECT_FALSE(calledAtADoor.empty());
    EXPECT_FALSE(left.empty());
    // Either line is enough, as which of them is spoken depends on who calls where during the run.
    EXPECT_TRUE(said.contains("A letter for you!") || said.contains("Fresh apples today!")) << said.size();
}

TEST_F(SquareLifeTest, ThePostmanCallsALetterForThePlayerOnlyWhileTheMailboxHoldsOne)
{
    // Each call starts with an empty set but carries on with the same town. The second call
    // therefore reports only what was said after the letter had arrived.
    const auto sayFor = [this](int seconds) {
        std::set<std::string> said;
        for (int look = 0; look < 4 * seconds; ++look) {
            RunSeconds(0.25);
            said.merge(BubbleTexts());
        }
        return said;
    };
    ASSERT_TRUE(MailManager::HasInstance());
    // Mail already in the box at the start would let the postman say the line that the first five
    // minutes must not contain.
    MailManager::Instance()->mails.clear();
    const std::set<std::string> withoutMail = sayFor(300);
    EXPECT_FALSE(withoutMail.contains("A letter for you!"));
    // Hearing one of his other lines gives the check above its weight: a postman who never came
    // would not have mentioned a letter either.
    EXPECT_TRUE(std::ranges::any_of(
        std::initializer_list<const char*>{"Post for the bakery!", "Letters for the mayor!", "A card for the cottage!"},
        [&](const char* line) { return withoutMail.contains(line); }))
        << "the postman went his rounds";

    MailManager::Instance()->AddMail("BakerThanks");
    EXPECT_TRUE(sayFor(300).contains("A letter for you!"));
}

TEST_F(SquareLifeTest, ALevelsCameraLeavesTheTownsPeopleOutOfItsPicture)
{
    ASSERT_TRUE(RunUntil([] { return Passer("Postman") || Passer("Grocer"); }, 60));
    // Whichever of the two has come will do. The postman is taken first if both are there.
    const Ref<BaseCharacter> passer = Passer("Postman") ? Passer("Postman") : Passer("Grocer");
    const auto isThePassers = [&](const Renderer* renderer) {
        // The renderers may sit on objects below the character, so the search climbs the parents
        // until it meets the passer's own object or runs out of them.
        for (Ref<SceneObject> object = renderer->Owner(); object; object = object->Parent())
            if (object == passer->Owner())
                return true;
        return false;
    };
    const Ref<Camera> town = Camera::Main();
    // The passer has to be in the town camera's list first. Otherwise his absence from the level's
    // list would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(Renderer::SeenBy(town.Get()), isThePassers));

    const Ref<Camera> level = Instantiate(LoadTemplate<Camera>("match3/scene/BoardCamera"));
    // The level's camera is made while the passer is still in the scene, so he is left out by the
    // camera's choice and not for want of being there.
    const std::vector<Renderer*> seen = Renderer::SeenBy(level.Get());
    EXPECT_FALSE(seen.empty()) << "its own backdrop";
    EXPECT_FALSE(std::ranges::any_of(seen, isThePassers));
}

} // namespace
