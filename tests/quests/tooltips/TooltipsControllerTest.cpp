/*
 * Checks which prompt the tooltips controller picks for the level being played, and what the push
 * popup does with its answer. A test puts its own prompts into the controller's database, sets the
 * static level fields and then reads the names of the open windows. Because the controller, the
 * level fields and the probe's call list are shared, each test sets the ones it relies on before
 * it acts.
 */
#include "quests/tooltips/TooltipsController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "match3/level/LevelLoadController.h"
#include "quests/tooltips/UITooltipPopups.h"
#include "support/TownTest.h"

using Match3Engine::LevelLoadController;

namespace {

class TooltipsControllerTest : public TownTest {
protected:
    template <class T>
    static Asset<TooltipData> Prompt(ComparerType comparer, int level)
    {
        // The concrete type is kept behind the base pointer, and GetTooltip later searches by that
        // type.
        const auto prompt = std::make_shared<T>();
        prompt->comparerType = comparer;
        prompt->levelInfo = {.match3Type = Match3Type::Default, .match3TypeKey = "", .match3Level = level};
        return prompt;
    }
    static void Playing(int level)
    {
        // Type and key get the same values as in Prompt, which leaves the level number to decide
        // whether a prompt is ready.
        LevelLoadController::Match3Type = Match3Type::Default;
        LevelLoadController::LevelKey = "";
        LevelLoadController::CurrentLevel = level;
    }
    static TooltipsController& Tooltips() { return *TooltipsController::Instance(); }
    static void Use(std::vector<Asset<TooltipData>> prompts)
    {
        auto database = std::make_shared<TooltipDatabase>();
        // Replaces the whole list, so the prompts from the settings are gone afterwards. The order
        // matters to ShowTooltip, which takes the first one that is ready.
        database->tooltips = std::move(prompts);
        Tooltips().tooltipsDatabase = database;
    }
    void Settle()
    {
        // The first wait lets a popup finish opening before it is closed, the second lets it
        // finish closing, so that the next check of the open windows does not see it.
        RunSeconds(1);
        for (const char* name : {UIRateUsPopup::NameId, UIPushEnablePopup::NameId, UIFollowUsPopup::NameId})
            if (const auto popup = UIMainController::Instance()->GetWindow(name); popup && popup->IsWindowVisible())
                popup->CloseWindow();
        RunSeconds(1);
    }
};

TEST_F(TooltipsControllerTest, ThePromptsComeFromTheSettingsAndAreFoundByTheirExactKind)
{
    const auto push = Tooltips().GetTooltip<TooltipPushEnable>();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->comparerType, ComparerType::GreaterEqual);
    EXPECT_GT(push->levelInfo.match3Level, 1);

    // With only the animal quests prompt in the list, asking for the journal prompt must give null
    // and not the other kind.
    Use({Prompt<TooltipOpenAnimalQuests>(ComparerType::Equal, 1)});
    EXPECT_EQ(Tooltips().GetTooltip<TooltipOpenJournal>(), nullptr);
    EXPECT_NE(Tooltips().GetTooltip<TooltipOpenAnimalQuests>(), nullptr);
}

TEST_F(TooltipsControllerTest, TheFirstReadyPromptShowsAndTheRandomOneIsNeverTheLast)
{
    // At level 5 the first prompt is not ready, as 5 is not greater than 30, but the second is, as
    // 5 >= 5. The push popup therefore opens although it stands second.
    Use({Prompt<TooltipFollowUs>(ComparerType::Greater, 30), Prompt<TooltipPushEnable>(ComparerType::GreaterEqual, 5)});
    Playing(5);
    Tooltips().ShowTooltip();
    RunSeconds(1);
    EXPECT_THAT(OpenWindows(), testing::HasSubstr(UIPushEnablePopup::NameId));
    EXPECT_THAT(OpenWindows(), testing::Not(testing::HasSubstr(UIFollowUsPopup::NameId)));
    Settle();

    // The follow-us prompt comes up each time although level 5 does not meet its rule and it was
    // also the previous draw, so the random pick looks at neither. Five draws make a lucky pass
    // unlikely.
    for (int draw = 0; draw < 5; ++draw) {
        Tooltips().ShowRandomTooltip();
        RunSeconds(1);
        EXPECT_THAT(OpenWindows(), testing::HasSubstr(UIFollowUsPopup::NameId));
        EXPECT_THAT(OpenWindows(), testing::Not(testing::HasSubstr(UIPushEnablePopup::NameId)));
        Settle();
    }
}

TEST_F(TooltipsControllerTest, TheRatingPromptWaitsForItsLevelAndNeverReturnsOnceRated)
{
    const Asset<TooltipData> rate = Prompt<TooltipRateUs>(ComparerType::GreaterEqual, 20);
    // Both sides of the limit: 19 is below 20, 20 just meets it, and 31 shows that the prompt
    // stays ready above it.
    for (const auto& [level, ready] : {std::pair{19, false}, {20, true}, {31, true}}) {
        Playing(level);
        EXPECT_EQ(rate->IsReady(), ready) << level;
    }
    Progress().EverRatedUs = true;
    EXPECT_TRUE(rate->IsReady()) << "the controller keeps the answer it was made with";
    // Init reads the saved flag again; only then does the prompt stop, with the level still at 31.
    Tooltips().Init();
    EXPECT_FALSE(rate->IsReady());
}

TEST_F(TooltipsControllerTest, ThePushPopupSwitchesNotificationsByItsAnswerAndReportsIt)
{
    // The list is static, so calls recorded earlier would otherwise end up in the comparison
    // below.
    AnalyticsProbe::calls.clear();
    AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
    RunFrames(2);
    Progress().Match3Level = 12;
    const auto popup = UIMainController::Instance()->GetWindow<UIPushEnablePopup>(UIPushEnablePopup::NameId);
    ASSERT_NE(popup, nullptr);
    std::vector<PopupCallbackType> answers;
    // Accepting comes first, so the second round proves that denying switches notifications off
    // again.
    for (const bool accept : {true, false}) {
        popup->OpenPopup([&](PopupCallbackParameters result) { answers.push_back(result.CallbackType); }, false);
        RunSeconds(1);
        accept ? popup->EnablePushNotifications() : popup->DisablePushNotifications();
        RunSeconds(1);
        EXPECT_EQ(GameController::PushEnabled(), accept);
        EXPECT_FALSE(popup->IsWindowVisible());
    }
    EXPECT_EQ(answers, (std::vector{PopupCallbackType::Accepted, PopupCallbackType::Denied}));
    std::vector<std::string> reports;
    // Other recorded calls are dropped; what remains must be one report for each answer, in order,
    // carrying the level 12 set above.
    std::ranges::copy_if(AnalyticsProbe::calls, std::back_inserter(reports),
                         [](const std::string& call) { return call.starts_with("A.PushPopup"); });
    EXPECT_EQ(reports, (std::vector<std::string>{"A.PushPopup:true:12:false", "A.PushPopup:false:12:false"}));
}

} // namespace
