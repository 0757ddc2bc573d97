/*
 * Checks the booster tile of the task window and the panel of bought boosters by building each
 * from its template and reading back its texts, sprites and active flags. The tile tests drive the
 * GameController singleton, whose stock, choice and free time the tile displays. The panel test
 * follows one icon from being added to being destroyed after its shrinking animation.
 */
#include "match3/screens/boosters/UIBoosterElementOfTask.h"

#include "engine/assets/Template.h"
#include "engine/data/Clock.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "match3/screens/boosters/UIBonusBomb.h"
#include "match3/screens/boosters/UIBoughtBoosterPanel.h"
#include "support/WindowTest.h"

using namespace engine;
using Match3Engine::UIBonusBomb;
using Match3Engine::UIBoughtBoosterPanel;

namespace {

using BoosterTiles = WindowTest;

GameController& Game()
{
    return *GameController::Instance();
}

// An image without a sprite gives an empty string, so a missing picture fails as an ordinary
// comparison instead of a null access.
std::string PictureOf(Ref<SceneObject> object)
{
    const auto sprite = object->GetComponent<Image>()->GetSprite();
    return sprite ? sprite->Name() : "";
}

TEST_F(BoosterTiles, ATaskTileShowsTheStockTheChoiceOrTheTimeLeft)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* number;
        // Null means that the Timer object must be hidden; otherwise this is its exact text.
        const char* timer;
        bool chosen;
        const char* background;
        const char* badge;
    };
    // The free times cover both formats: 3900 seconds are 1 hour and 5 minutes, shown as 01:05:00,
    // while 59 seconds leave out the hours and show 00:59. The stock number is empty whenever the
    // booster is chosen or free.
    const std::vector<Case> cases{
        {"none", [] {}, "", nullptr, false, "row", "plus"},
        {"two owned", [] { Game().AddBooster(BoosterType::Bomb_Square, 2); }, "2", nullptr, false, "well", "badge_red"},
        {"owned and chosen",
         [] {
             Game().AddBooster(BoosterType::Bomb_Square, 2);
             Game().SelectBooster(BoosterType::Bomb_Square);
         },
         "", nullptr, true, "row_mine", "badge_blue"},
        {"chosen for free with none owned", [] { Game().SelectFreeBooster(BoosterType::Bomb_Square); }, "", nullptr,
         true, "row_mine", "badge_blue"},
        {"free for an hour and five minutes", [] { Game().UseInfinityTimedSquareBomb(3900); }, "", "01:05:00", false,
         "row_mine", "infinity"},
        {"free for 59 seconds", [] { Game().UseInfinityTimedSquareBomb(59); }, "", "00:59", false, "row_mine",
         "infinity"},
    };
    for (const Case& test : cases) {
        const auto tile =
            Instantiate(LoadTemplate<UIBoosterElementOfTask>("windows/endings/parts#Tile"), manager->Owner());
        tile->boosterType = BoosterType::Bomb_Square;
        // The game state is prepared before the tile is refreshed by hand, since no frame runs in
        // this test.
        test.prepare();
        tile->UpdateElement();
        const auto root = tile->Owner();
        const auto timer = root->Find("Timer");
        EXPECT_EQ(root->Find("Stock/Label")->GetComponent<Text>()->GetText(), test.number) << test.name;
        EXPECT_EQ(timer->IsActiveSelf(), test.timer != nullptr) << test.name;
        if (test.timer)
            EXPECT_EQ(timer->GetComponent<Text>()->GetText(), test.timer) << test.name;
        EXPECT_EQ(root->Find("Stock/Chosen")->IsActiveSelf(), test.chosen) << test.name;
        EXPECT_EQ(PictureOf(root), test.background) << test.name;
        EXPECT_EQ(PictureOf(root->Find("Stock")), test.badge) << test.name;
        Destroy(root);
        // The controller outlives the tile, so each case has to undo its stock, choice and free
        // time or the next would start with them. Adding the negative count empties the stock:
        // with 2 owned it adds -2.
        Game().AddBooster(BoosterType::Bomb_Square, -Game().GetBoosterCount(BoosterType::Bomb_Square));
        Game().ClearSelectedBoosters();
        Game().SetIsInfiniteTime(TimedBooster::SquareBomb, false);
    }
}

TEST_F(BoosterTiles, ATaskTileShowsTheStockAgainWhenTheFreeTimeRunsOut)
{
    const auto tile = Instantiate(LoadTemplate<UIBoosterElementOfTask>("windows/endings/parts#Tile"), manager->Owner());
    tile->boosterType = BoosterType::Bomb_Rainbow;
    Game().AddBooster(BoosterType::Bomb_Rainbow, 3);
    Game().UseInfinityTimedRainbow(2);
    // No UpdateElement call here: the tile has to pick up the free time, and later its end, from
    // running frames.
    RunFrames();
    const auto timer = tile->Owner()->Find("Timer");
    EXPECT_EQ(timer->GetComponent<Text>()->GetText(), "00:02");
    // Three seconds are past the two that were granted, so the timer must go and the 3 owned
    // boosters must show again.
    Clock::Jump(TimeSpan::FromSeconds(3));
    RunFrames();
    EXPECT_FALSE(timer->IsActiveSelf());
    EXPECT_EQ(tile->Owner()->Find("Stock/Label")->GetComponent<Text>()->GetText(), "3");
}

TEST_F(BoosterTiles, TheBoughtPanelShowsEachIconAndShrinksAwayTheFirstOfAKind)
{
    const auto panel =
        Instantiate(LoadTemplate<UIBoughtBoosterPanel>("windows/boosters/parts#BoughtPanel"), manager->Owner());
    EXPECT_FALSE(UIBoughtBoosterPanel::IsReady());
    // Two of one kind with another between them, so that Get and Remove have to pick the right
    // icon.
    for (const BoosterType type : {BoosterType::Bomb_H, BoosterType::Bomb_Rainbow_Square, BoosterType::Bomb_H})
        panel->Add(type);
    const Ref<UIBonusBomb> first = panel->Get(BoosterType::Bomb_H);
    ASSERT_TRUE(first && first->icon);
    EXPECT_EQ(PictureOf(panel->Get(BoosterType::Bomb_Rainbow_Square)->icon), "Bomb_Rainbow_Square");
    EXPECT_FALSE(panel->Get(BoosterType::CakeSpade));

    panel->Remove(BoosterType::Bomb_H);
    // Get must already pass over the icon that is shrinking away, although that object still
    // exists.
    const Ref<UIBonusBomb> second = panel->Get(BoosterType::Bomb_H);
    EXPECT_TRUE(second && second != first);
    // At 0.1 seconds the removed icon is alive but smaller than full size; by 0.4 seconds it must
    // be destroyed, which empties the reference and leaves two of the three children.
    RunSeconds(0.1);
    EXPECT_TRUE(first);
    EXPECT_LT(first->Owner()->LocalScale().x, 1);
    RunSeconds(0.3);
    EXPECT_FALSE(first);
    EXPECT_EQ(panel->Owner()->ChildCount(), 2);
}

} // namespace
