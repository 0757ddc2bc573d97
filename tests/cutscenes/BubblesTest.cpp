/*
 * Speech and icon bubbles are shown over characters in the town, and the tests check how they are
 * pooled, filled and placed. ShowBubble takes a bubble from the pool of its type, gives it a
 * speaker and its data, and the bubble then finds its place frame by frame. Placement tests
 * therefore let frames or time run before they measure. They compare rectangles in the units of
 * bubbles->parent, the layer that bubbles stand on, so that boxes, buttons and heads can be held
 * against one another.
 */
#include "cutscenes/bubbles/UIBubbles.h"

#include "cutscenes/bubbles/UIDialogueBubble.h"
#include "cutscenes/bubbles/UIDialogueBubbleCharacterPoints.h"
#include "cutscenes/bubbles/UIIconsBubble.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/TownTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/map/CameraController.h"

using namespace engine;

namespace {

// Box and Head both give their rectangles in the layer's units, and Meet compares two of them.
// Head needs a character that has been through Dress, since it looks for the child named "Body".
class BubblesTest : public TownTest {
protected:
    BubblesTest() : bubbles(screen->bubbles) {}

    /// Someone at that world point, whose bubbles sit one unit over it.
    static Ref<BaseCharacter> Someone(const std::string& name, Vec3 position = {0, 0, 0})
    {
        const Ref<SceneObject> body = SceneObject::Create(name);
        body->SetWorldPosition(position);
        const Ref<BaseCharacter> character = body->AddComponent<BaseCharacter>();
        character->characterName = name;
        // The bubble's place comes from this offset, so tests move a bubble by moving its speaker.
        character->dialogueOffset = {0, 1, 0};
        return character;
    }

    static std::vector<std::string> ShownIcons(const Ref<UIBubble>& bubble)
    {
        std::vector<std::string> names;
        // Hidden icons are left out, since a bubble keeps its icon slots between texts. A shown
        // icon without a sprite is listed as "?", which makes the comparison fail readably instead
        // of reading a name through an empty reference.
        for (const Ref<Image>& icon : bubble.As<UIIconsBubble>()->icons)
            if (icon->Owner()->IsActiveSelf())
                names.push_back(icon->GetSprite() ? icon->GetSprite()->Name() : "?");
        return names;
    }

    /// Its rectangle in the units of the layer that bubbles stand on.
    Rect Box(const Ref<SceneObject>& object) const
    {
        const RectTransform& area = RectTransform::Of(bubbles->parent);
        const auto corners = RectTransform::Of(object).WorldCorners();
        // Starts from the first corner and widens over all of them, so the result is the upright
        // box around the object even if it is scaled or turned against the layer.
        Vec2 low = area.WorldToLocal(corners[0]);
        Vec2 high = low;
        for (const Vec3& corner : corners) {
            low = glm::min(low, area.WorldToLocal(corner));
            high = glm::max(high, area.WorldToLocal(corner));
        }
        return Rect::FromCorners(low, high);
    }

    Rect Box(const Ref<UIBubble>& bubble) const { return Box(bubble->Owner()); }

    /// Gives someone the town's picture of a character, as the body that shows.
    static void Dress(const Ref<BaseCharacter>& character, const std::string& picture)
    {
        const Ref<SceneObject> body = SceneObject::Create("Body", character->Owner());
        const Ref<SpriteRenderer> renderer = body->AddComponent<SpriteRenderer>();
        renderer->sprite = Assets::Load<Sprite>("Prefabs/ResBundles/Characters/townsfolk#" + picture);
        body->SetLocalScale(Vec3(1.5f));
        // The picture is entered as a skin and made the current one, so that the character counts
        // it as the body it shows.
        character->skinManager.skins = {{"default", renderer}};
        character->skinManager.currentSkin = "default";
    }

    /// The upper half of someone's picture as the town's camera shows it, in the units of the layer of bubbles.
    Rect Head(const Ref<BaseCharacter>& character) const
    {
        const Ref<SpriteRenderer> body = character->Owner()->Find("Body")->GetComponent<SpriteRenderer>();
        const Rect local = body->LocalBounds();
        const Camera& camera = *CameraController::Instance()->MainCamera();
        const RectTransform& area = RectTransform::Of(bubbles->parent);
        Vec2 low(1e9f), high(-1e9f);
        // Two opposite corners are enough for the upper half: the left edge at the middle height,
        // and the right edge at the top.
        for (const Vec2& corner : {Vec2(local.x, local.Center().y), Vec2(local.Max().x, local.Max().y)}) {
            const Vec3 screen = camera.WorldToScreenPoint(Vec3(body->Owner()->WorldMatrix() * Vec4(corner, 0, 1)));
            // Turns screen pixels into layer units by proportion. On a layer 1000 wide that begins
            // at -500, with a screen 2000 pixels wide, pixel 500 becomes -500 + 500 * 1000 / 2000
            // = -250.
            const Vec2 point = area.LocalRect().Min() + Vec2(screen) * area.Size() / Screen::Size();
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return Rect::FromCorners(low, high);
    }

    static bool Meet(const Rect& a, const Rect& b)
    {
        // The comparisons are strict, so boxes that only touch do not meet: with one ending at 10
        // and the other starting at 10, 10 < 10 is false.
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    }

    Ref<UIBubbles> bubbles;
};

TEST_F(BubblesTest, ABubbleIsReusedOnceHiddenAndANewOneIsMadeOnlyWhileItIsInUse)
{
    const Ref<UIBubble> first = bubbles->ShowBubble<UIDialogueBubble>(Someone("Baker"), "Hello!");
    // The first request is served by the bubble that the screen already has; only the second, made
    // while that one is in use, adds to the pool.
    EXPECT_EQ(first, Ref<UIBubble>(bubbles->dialogueBubble));
    const Ref<UIBubble> second = bubbles->ShowBubble<UIDialogueBubble>(Someone("Mayor"), "Good day!");
    EXPECT_NE(second, first);
    EXPECT_EQ(bubbles->dialogueBubbles.size(), 2u);
    EXPECT_TRUE(second->Owner()->IsInside(bubbles->parent));
    ASSERT_TRUE(second->bubbleSpots);
    // Each bubble needs spots of its own, or two speakers at once would pull the same spots to and
    // fro.
    EXPECT_NE(second->bubbleSpots, first->bubbleSpots);
    EXPECT_TRUE(second->bubbleSpots->Owner()->IsActiveSelf());

    first->Hide();
    EXPECT_FALSE(first->Owner()->IsActiveSelf());
    EXPECT_FALSE(first->bubbleSpots->Owner()->IsActiveSelf());
    // Hiding also parks the bubble far outside the view, besides switching it off.
    EXPECT_EQ(first->Owner()->WorldPosition(), Vec3(-1000, -1000, 0));
    // The hidden bubble is handed out again, and the pool stays at two.
    EXPECT_EQ(bubbles->ShowBubble<UIDialogueBubble>(Someone("Helper"), "Hi"), first);
    EXPECT_EQ(bubbles->dialogueBubbles.size(), 2u);
    // The icon bubbles have their own pool.
    EXPECT_EQ(bubbles->ShowBubble<UIIconsBubble>(Someone("Cat"), "house"), Ref<UIBubble>(bubbles->iconsBubble));
}

TEST_F(BubblesTest, LongPhrasesWrapAtAFixedWidth)
{
    const auto bubble = bubbles->ShowBubble<UIDialogueBubble>(Someone("Baker"), "").As<UIDialogueBubble>();
    const auto layout = bubble->dialogueTextElement->GetComponent<LayoutElement>();
    // The limit lies between the two texts: 22 characters leave the preferred width at -1, and 23
    // set it to 400. One bubble takes both texts, so the width has to follow each SetData.
    for (const auto& [text, width] : {std::pair{"Twenty-two characters.", -1.f}, {"Twenty-three characters", 400.f}}) {
        bubble->SetData(text);
        EXPECT_EQ(bubble->dialogueTextElement->GetText(), text);
        EXPECT_EQ(layout->PreferredSize().x, width) << text;
    }
}

TEST_F(BubblesTest, IconNamesArePartedByBlanksAndPunctuation)
{
    const Ref<UIBubble> bubble = bubbles->ShowBubble<UIIconsBubble>(Someone("Baker"), "house warning");
    EXPECT_EQ(ShownIcons(bubble), (std::vector<std::string>{"house", "warning"}));
    struct Case {
        const char* text;
        std::vector<std::string> icons;
    };
    // A doubled comma gives no empty icon, and "none" shows nothing. All texts go to one bubble,
    // so icons of the text before must disappear: after three icons, "none meat" leaves a single
    // one.
    const Case cases[] = {
        {"house,,warning", {"house", "warning"}},
        {"meat! house? warning; meat: house.", {"meat", "house", "warning"}},
        {"none meat", {"meat"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        bubble->SetData(c.text);
        EXPECT_EQ(ShownIcons(bubble), c.icons) << c.text;
    }
}

TEST_F(BubblesTest, TheMainCharactersBubbleStaysOnScreenAndLosesItsSpotsWhenPushed)
{
    const Ref<BaseCharacter> hero = Someone("Alice", {0, 0, 0});
    hero->CharacterAI = hero->Owner()->AddComponent<MainCharacterAI>();
    // This flag sets the hero apart from the passer, who starts at the same point and is moved to
    // the same place. The different outcomes below can then come only from it.
    hero->CharacterAI->MainCharacter = true;
    const Ref<BaseCharacter> passer = Someone("Cat", {0, 0, 0});

    const Ref<UIBubble> own = bubbles->ShowBubble<UIDialogueBubble>(hero, "Here I am!");
    const Ref<UIBubble> other = bubbles->ShowBubble<UIDialogueBubble>(passer, "Meow");
    RunFrames(2);
    EXPECT_TRUE(own->bubbleSpots->Spots->IsActiveSelf());

    // Far beyond the left edge of the screen.
    const float farLeft = CameraController::Instance()->MainCamera()->HalfExtents().x * -4;
    hero->Owner()->SetWorldPosition({farLeft, 0, 0});
    passer->Owner()->SetWorldPosition({farLeft, 0, 0});
    RunFrames(2);
    // The hero's bubble is held at or right of the layer's left edge, away from its speaker, so
    // its spots would point at nobody. The passer's bubble follows him out of sight and keeps its
    // spots.
    EXPECT_GE(RectTransform::Of(own->Owner()).AnchoredPosition().x, 0);
    EXPECT_FALSE(own->bubbleSpots->Spots->IsActiveSelf());
    EXPECT_LT(RectTransform::Of(other->Owner()).AnchoredPosition().x, 0);
    EXPECT_TRUE(other->bubbleSpots->Spots->IsActiveSelf());
}

TEST_F(BubblesTest, BubblesStepAsideFromTheTownsButtonsAndFromOneAnother)
{
    const Ref<UIBubble> first = bubbles->ShowBubble<UIDialogueBubble>(Someone("Baker"), "Fresh flour!");
    // Once it has popped up to its full size.
    RunSeconds(0.5);
    // Measured only at full size, since this box sizes the star and is the place that the bubble
    // must return to at the end.
    const Rect natural = Box(first);
    EXPECT_TRUE(first->bubbleSpots->Spots->IsActiveSelf());

    // A button of the town comes up where the bubble stands, as a building's star does.
    const Ref<SceneObject> star = SceneObject::Create("Star", bubbles->parent);
    star->AddComponent<Button>();
    RectTransform& rect = RectTransform::Of(star);
    rect.SetAnchor(Anchor::BottomLeft);
    rect.SetPivot({0.5f, 0.5f});
    // Half the bubble's width and height, so that the star lies wholly within it once their
    // centres agree.
    rect.SetSize({natural.width / 2, natural.height / 2});
    const Vec2 head = RectTransform::Of(first->Owner()).AnchoredPosition();
    rect.SetAnchoredPosition(head);
    // The anchored position need not be the middle of the box, so the star is placed once,
    // measured, and shifted by the difference of the centres. With the head at y 100, the bubble's
    // centre at 150 and the star's at 100, it ends up at 150.
    rect.SetAnchoredPosition(head + natural.Center() - Box(star).Center());
    const Rect starBox = Box(star);
    // Without an overlap to begin with, the check that they no longer meet would prove nothing.
    ASSERT_TRUE(Meet(starBox, natural));
    RunFrames(2);
    EXPECT_FALSE(Meet(Box(first), starBox));
    EXPECT_FALSE(first->bubbleSpots->Spots->IsActiveSelf()) << "pushed off its place, it loses its spots";

    // A second bubble over someone beside the baker keeps clear of the first and of the star.
    const Ref<UIBubble> second =
        bubbles->ShowBubble<UIDialogueBubble>(Someone("Mayor", {0.1f, 0, 0}), "Every star counts!");
    RunSeconds(0.5);
    EXPECT_FALSE(Meet(Box(second), Box(first)));
    EXPECT_FALSE(Meet(Box(second), starBox));

    // Once the star goes, the first bubble returns over the baker's head.
    Destroy(star);
    RunFrames(2);
    // Compared exactly: the shift is worked out anew from the natural place, so no remainder of
    // the former push may stay behind.
    EXPECT_EQ(Box(first), natural);
}

TEST_F(BubblesTest, BubblesLeaveTheFacesOfThoseWhoSpeakInSight)
{
    // The mayor stands behind the postman, a little higher up the square: the postman's bubble, over his head, would
    // sit on the mayor's face.
    const Ref<BaseCharacter> mayor = Someone("Mayor", {0, 1.4f, 0});
    Dress(mayor, "mayor");
    const Ref<BaseCharacter> postman = Someone("Postman", {0.3f, 0, 0});
    Dress(postman, "postman");
    const Ref<UIBubble> letters = bubbles->ShowBubble<UIDialogueBubble>(postman, "So many letters today!");
    RunSeconds(0.5);
    // Sets the stage for the second half: the face is covered at first, so the clear faces below
    // must be the effect of the mayor starting to speak.
    ASSERT_TRUE(Meet(Box(letters), Head(mayor))) << "while the mayor says nothing, the postman's bubble may cover him";

    const Ref<UIBubble> busy = bubbles->ShowBubble<UIDialogueBubble>(mayor, "So much to do, so little time!");
    RunSeconds(0.5);
    // Checks each of the two bubbles against both heads, the speaker's own included. The first
    // bubble was already up when the mayor began, so it has to move as well.
    for (const Ref<UIBubble>& bubble : {letters, busy})
        for (const Ref<BaseCharacter>& speaker : {mayor, postman})
            EXPECT_FALSE(Meet(Box(bubble), Head(speaker)))
                << bubble->Owner()->Path() << " on " << speaker->characterName;
    EXPECT_FALSE(Meet(Box(letters), Box(busy)));
}

} // namespace
