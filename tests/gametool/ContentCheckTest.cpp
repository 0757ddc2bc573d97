/*
 * Gives content with known faults to the content checks and compares the errors they report. Some
 * tests fill an AssetSource of their own and pass it to CheckContent, which goes through all of
 * its files. Others replace a shipped file with AddAsset and then check the whole built-in content
 * or run a single check, found by its registered name. In both cases the errors are fetched with
 * TakeErrors, and exact lists of them also prove that the sound files beside the faulty ones stay
 * unreported.
 */
#include "gametool/content/ContentCheck.h"

#include "engine/assets/Assets.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

namespace gametool {
namespace {

using namespace engine;
using testing::HasSubstr;

// Not a component but a plain described type, there to show that required fields are also checked
// inside the elements of a list.
struct Shelf {
    static void Describe(TypeBuilder<Shelf>& type) { ENGINE_REQUIRED(type, label); }

    std::string label;
};

// A component for these tests alone, with one required field and one that may be left out.
struct TestCupboard : Component {
    static void Describe(TypeBuilder<TestCupboard>& type)
    {
        ENGINE_REQUIRED(type, door);
        // The list itself may be absent, but a shelf that is in it needs its label.
        ENGINE_FIELDS(type, shelves);
    }

    // No expected error holds this text, so checking a file must not let a failure from here come
    // through.
    void OnCreate() override { throw Error("needs the running game"); }

    Ref<SceneObject> door;
    std::vector<Shelf> shelves;
};

// Makes the type known by its name, which the files below use as a key.
ENGINE_TYPE(TestCupboard, Component);

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, ReportsEveryFaultOnceWithItsFileAndField)
{
    // The first two files are sound: an abstract mould may leave a required field empty. In the
    // settings, abBaseUrls has its 11 entries and is not reported, while serverBaseUrls has only
    // one.
    const std::pair<const char*, const char*> files[] = {
        {"Good.mould", R"({"TestCupboard": {"door": "."}})"},
        {"Base.mould", R"({"abstract": true, "TestCupboard": {}})"},
        {"Many.mould", R"({"templates": {"Bare": {"TestCupboard": {}}}})"},
        {"Room.scene", R"({"children": {"C": {"TestCupboard": {"door": ".", "shelves": [{"label": "a"}, {}]}}}})"},
        {"Art.mould", R"({"SpriteRenderer": {"sprite": "missing"}})"},
        {"broken.json", "{"},
        {"broken.xml", "<a>"},
        {"broken.png", "no picture"},
        {"broken.svg", "<svg"},
        {"GeneralSettings.asset", R"({"type": "GeneralSettings", "majorBundleVersion": "Production", "bundleVersion": 1,
             "environment": "Localhost", "_fueShow": true, "androidVersionCode": "1b", "serverBaseUrls": ["a/"],
             "abBaseUrls": ["a/", "b/", "c/", "d/", "e/", "f/", "g/", "h/", "i/", "j/", "k/"]})"},
    };
    AssetSource source;
    // The source gets a function rather than the text, so the function holds its own copy of what
    // it will return.
    for (const auto& [name, contents] : files)
        source.AddFile(name, [contents] { return contents; });

    // The result matches the number of files, sound ones included: 10 here, although 9 errors are
    // reported.
    EXPECT_EQ(CheckContent(source), std::ssize(files));
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                  "Many.mould: Bare: TestCupboard: door: is required but empty",
                                  "Room.scene: Room/C: TestCupboard: shelves: label: is required but empty",
                                  HasSubstr("Art.mould: Art: SpriteRenderer.sprite"), HasSubstr("broken.json"),
                                  HasSubstr("broken.xml"), HasSubstr("broken.png"), HasSubstr("broken.svg"),
                                  "GeneralSettings.asset: androidVersionCode is \"1b\", not the text of a whole number",
                                  "GeneralSettings.asset: serverBaseUrls is [\"a/\"], not a list of 11 addresses, one "
                                  "for each environment"));
}

TEST_F(ContentCheckTest, RefusesALevelOfFewerThanTwoColours)
{
    // Everything but the chip set is the same in each level, so only the colours can make a
    // difference.
    const auto level = [](const char* chips) {
        return fmt::format(R"(<root><Level><LevelBalance mvs="20"/><ChipSet>{}</ChipSet>)"
                           R"(<Line><Cell exists="true"/><Cell exists="true"/></Line></Level></root>)",
                           chips);
    };
    // Comes to one colour: the second chip has probability 0, and the third repeats the number of
    // the first.
    const std::string one = level(R"(<chip number="1" probability="100"/><chip number="2" probability="0"/>)"
                                  R"(<chip number="1" probability="90"/>)");
    // A probability of 5 is enough for the second colour to count.
    const std::string two = level(R"(<chip number="1" probability="100"/><chip number="4" probability="5"/>)");
    const std::string none = level("");
    const std::pair<const char*, std::string> files[] = {
        {"leveldesign/MainLevels/st901.xml", one},
        {"leveldesign/MainLevels/st902.xml", two},
        {"leveldesign/event/spring/st001.xml", none},
        // What falls into a level names no colours of its own.
        {"leveldesign/MainTPLs/tp901.xml", R"(<root><Level><Line><Cell tile="3"/></Line></Level></root>)"},
        // Cut short: reported once, as malformed.
        {"leveldesign/MainLevels/st903.xml", "<root><Level><Line>"},
    };
    AssetSource source;
    for (const auto& [name, contents] : files)
        source.AddFile(name, [contents] { return contents; });

    CheckContent(source);
    // The list is exact, so the level of two colours and the file under MainTPLs must stay silent,
    // and the level cut short must not also be blamed for lacking colours.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                  "leveldesign/MainLevels/st901.xml: makes chips of 1 colour; a level "
                                  "needs two or more, or its cascade never ends",
                                  "leveldesign/event/spring/st001.xml: makes chips of 0 colours; a level "
                                  "needs two or more, or its cascade never ends",
                                  testing::StartsWith("leveldesign/MainLevels/st903.xml:1: malformed XML")));
}

TEST_F(ContentCheckTest, RefusesALevelWhoseGoalAsksForAColourThatNeverComes)
{
    // The chip set gives colours 1 and 2, and 5 only with probability 0, while the second goal
    // wants three of colour 5. The cell passed in is therefore the one place that colour can come
    // from.
    const auto level = [](const char* cell) {
        return fmt::format(R"(<root><Level><LevelBalance mvs="20"/><ChipSet><chip number="1" probability="100"/>)"
                           R"(<chip number="2" probability="100"/><chip number="5" probability="0"/></ChipSet>)"
                           R"(<CollectChip1 CollectChipColor1="1" CollectChipCount1="9"/>)"
                           R"(<CollectChip2 CollectChipColor2="5" CollectChipCount2="3"/>)"
                           R"(<Line><Cell exists="true"/>{}</Line></Level></root>)",
                           cell);
    };
    // Only the first level has a cell without colour 5; the other three name it in different
    // attributes, and each of these is enough.
    const std::pair<const char*, std::string> files[] = {
        {"leveldesign/MainLevels/st904.xml", level(R"(<Cell exists="true"/>)")},
        // A tree of the colour throws its chips; a chip of it at the start may be collected.
        {"leveldesign/MainLevels/st905.xml", level(R"(<Cell exists="true" isChipBase="true" tile="5"/>)")},
        {"leveldesign/MainLevels/st906.xml", level(R"(<Cell exists="true" tile="5"/>)")},
        {"leveldesign/MainLevels/st907.xml", level(R"(<Cell exists="true" gID="5" gWt="10"/>)")},
    };
    AssetSource source;
    for (const auto& [name, contents] : files)
        source.AddFile(name, [contents] { return contents; });
    CheckContent(source);
    // Goals are counted from 1 as in the attribute names, so "goal 2" is CollectChip2 and the 3 is
    // its CollectChipCount2. The first goal, for a colour that the chips do give, is not reported.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("leveldesign/MainLevels/st904.xml: goal 2 asks for 3 of ChipCyan, a "
                                                   "colour that neither the chip set nor any cell gives, and the level "
                                                   "could not be won"));
}

TEST_F(ContentCheckTest, RefusesALevelWhoseGoalAsksForAnElementThatItNeverHolds)
{
    // The sections stand before the goal in the text, so the arguments of the format come in
    // another order than the parameters. They hold what a level declares outside its cells, and
    // are empty unless given.
    const auto level = [](int goal, const char* cell, const char* sections = "") {
        return fmt::format(R"(<root><Level><LevelBalance mvs="20"/><ChipSet><chip number="1" probability="100"/>)"
                           R"(<chip number="2" probability="100"/></ChipSet>{})"
                           R"(<CollectChip1 CollectChipColor1="{}" CollectChipCount1="4"/>)"
                           R"(<Line><Cell exists="true"/>{}</Line></Level></root>)",
                           sections, goal, cell);
    };
    // Goals 18, 29 and 42 each come once with something that satisfies them and once without; goal
    // 27 comes only with its box. For goal 42 the ice attribute counts and the lcks attribute does
    // not.
    const std::pair<const char*, std::string> files[] = {
        {"leveldesign/MainLevels/st911.xml", level(18, R"(<Cell exists="true"/>)")},
        {"leveldesign/MainLevels/st912.xml", level(18, R"(<Cell exists="true" grs="1"/>)")},
        {"leveldesign/MainLevels/st913.xml", level(29, R"(<Cell exists="true"/>)")},
        {"leveldesign/MainLevels/st914.xml",
         level(29, R"(<Cell exists="true"/>)", R"(<Trucks><Truck x="0" y="0" clr="1" dir="1" trkSpd="1"/></Trucks>)")},
        {"leveldesign/MainLevels/st915.xml", level(27, R"(<Cell exists="true" box="BOX_EMPTY" bx_lvl="1"/>)")},
        {"leveldesign/MainLevels/st916.xml", level(42, R"(<Cell exists="true" ice="2"/>)")},
        {"leveldesign/MainLevels/st917.xml", level(42, R"(<Cell exists="true" lcks="1"/>)")},
    };
    AssetSource source;
    for (const auto& [name, contents] : files)
        source.AddFile(name, [contents] { return contents; });
    CheckContent(source);
    // Three of the seven levels are at fault. The 4 in each message is the CollectChipCount1 that
    // all of them share.
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(
                    "leveldesign/MainLevels/st911.xml: goal 1 asks for 4 of Grass, which the level never holds, and "
                    "the level could not be won",
                    testing::StartsWith("leveldesign/MainLevels/st913.xml: goal 1 asks for 4 of Lawnmower, which"),
                    testing::StartsWith("leveldesign/MainLevels/st917.xml: goal 1 asks for 4 of IceShell, which")));
}

TEST_F(ContentCheckTest, EnglishGivenNoBundleIsBlamedOnItsSettingsNotOnEveryWindowWithoutTexts)
{
    const std::string file = "SettingsBundles/LanguageCodeToBundleSettings.asset";
    AddAsset(file, R"({"type": "LanguageCodeToBundleSettings",
                       "languageCodeToBundleList": [{"lanCode": "EN", "bundleName": null}]})");
    // Goes through the whole built-in content, so the single error expected below also means that
    // no window is blamed for texts that could not be found.
    CheckContent(Assets::BuiltIn());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(
                                  file + ": languageCodeToBundleList[0].bundleName is null, not \"lang_en\"")));
}

TEST_F(ContentCheckTest, EachChannelsProductDataShipsForTheBank)
{
    const char* products = R"({"ProductsData": [{"productKey": "coins_pack_1", "price": 1.99, "gpProductId": "a.b",
        "iosProductId": "a.c", "productType": "consumable", "rewards": [{"id": "Coins", "amount": 500}]}]})";
    // Each round ships one of the two product files and expects the other to be named as missing,
    // so neither can stand in for the other.
    for (const char* shipped : {"StoreProductsData", "PellumarStoreProductsData"}) {
        AssetSource source;
        // The file of the bank is there because the error is reported against it; an empty object
        // is enough for that.
        source.AddFile("windows/shop/BankShopPopup.mould", [] { return "{}"; });
        const std::string file = fmt::format("SettingsBundles/{}.txt", shipped);
        source.AddFile(file, [products] { return products; });
        CheckContent(source);
        const char* missing =
            std::string_view(shipped) == "StoreProductsData" ? "PellumarStoreProductsData" : "StoreProductsData";
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(
                        fmt::format("windows/shop/BankShopPopup.mould: SettingsBundles/{}.txt is missing, so the bank "
                                    "would have no pack to sell",
                                    missing)));
    }
}

TEST_F(ContentCheckTest, EveryTextThatTheCodeShowsIsThere)
{
    const auto* check = Registered<ContentCheck>::Find("texts of the code");
    // The lookup gives something that can be empty, so a check registered under a changed name
    // fails here instead of being called through nothing.
    ASSERT_TRUE(check);
    // The argument is the name that the messages of these checks begin with, as the expected texts
    // further down show.
    check->finish({"content"});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ContentCheckTest, ATextThatOnlyTheCodeShowsIsNamedWhenTheEnglishTextsLackIt)
{
    // A texts file that is missing takes every text that it held: here those of the settings window and its mail.
    AddAsset("texts/en/accounts.xml", "<entries></entries>");
    Registered<ContentCheck>::Find("texts of the code")->finish({"content"});
    // Asks only that this text be among the errors, since emptying the file takes others away as
    // well.
    EXPECT_THAT(TakeErrors(), testing::Contains("content: there is no English text for \"Mail.ReportIssue.Text\", "
                                                "which the code of game/app/AppUtils.cpp shows"));
}

TEST_F(ContentCheckTest, TheNamesOfTheCountriesAreWhole)
{
    const auto* check = Registered<ContentCheck>::Find("names of the countries");
    ASSERT_TRUE(check);
    // The first run takes the file as shipped and must be silent, so the errors of the second can
    // only come from the replacement.
    check->finish({"content"});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    AddAsset("texts/en/countries.xml", R"(<entries><entry name="AX">Aaland Islands</entry></entries>)");
    // The first run has already loaded the texts; they are dropped so that the second one reads
    // the replaced file.
    Assets::BuiltIn().ForgetLoaded();
    check->finish({"content"});
    // The replacement names AX alone, so the error counts the 240 others and gives one of them as
    // an example. They are reported together, not one by one.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(
                                  "content: texts/en/countries.xml lacks the names of 240 countries, such as AF")));
}

TEST_F(ContentCheckTest, AQuestOrDayOfTheStoryWithoutItsTextIsNamed)
{
    // Without the file of the quests' texts every title and day of the journal would show its key.
    AddAsset("texts/en/quests.xml", "<entries></entries>");
    Registered<ContentCheck>::Find("story economy")->finish({"content"});
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains("content: townhall_clear: there is no English text for "
                                          "\"townhall_clear.Title\", the quest's title"));
    // Only the end of the message is compared, so what it says before the missing text is left
    // open.
    EXPECT_THAT(errors, testing::Contains(testing::EndsWith("there is no English text for \"Day.1\", the day's name")));
}

TEST_F(ContentCheckTest, EachGoalOfALevelHasItsRowInTheGoalTables)
{
    const auto* check = Registered<ContentCheck>::Find("rows of the levels' goals");
    ASSERT_TRUE(check);
    // As with the countries, a silent run on the shipped tables comes before the run on the
    // emptied one, with the loaded assets forgotten in between.
    check->finish({"content"});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Emptied, the table of the blockers leaves the stones, the cookies and the gold of their levels without a slot.
    AddAsset("match3/goals/blockers.asset", R"({"type": "TaskDataBase", "taskDatas": []})");
    Assets::BuiltIn().ForgetLoaded();
    check->finish({"content"});
    // The pattern has to match the whole message. It leaves the level number open, so the test
    // does not depend on which level has a Stone goal.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::MatchesRegex(
                                  "leveldesign/MainLevels/st0[0-9]+\\.xml: its goal Stone has no row with a picture in "
                                  "the goal tables of match3/TaskDataBase.asset; its panel would show an empty slot")));
}

TEST_F(ContentCheckTest, TheWordsOfEachGoalAndThePanelsBoostersAreThere)
{
    // Both checks run before the errors are fetched, so the empty list covers the two of them.
    for (const char* name : {"rows of the levels' goals", "texts of the panel's boosters"})
        Registered<ContentCheck>::Find(name)->finish({"content"});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ContentCheckTest, AGoalOrAPanelBoosterWhoseWordsTheTextsLackIsNamed)
{
    // Without these files the goals of blockers and the boosters of the level's panel would show their keys.
    AddAsset("texts/en/blockers.xml", "<entries></entries>");
    AddAsset("texts/en/booster_tips.xml", "<entries></entries>");
    // The first check reports the goals and the second the boosters; their errors are gathered in
    // one list and told apart below by their texts.
    for (const char* name : {"rows of the levels' goals", "texts of the panel's boosters"})
        Registered<ContentCheck>::Find(name)->finish({"content"});
    const std::vector<std::string> errors = TakeErrors();
    // Level, amount and the last digit of the key are left open, as they depend on the level that
    // is reported.
    EXPECT_THAT(errors, testing::Contains(testing::MatchesRegex(
                            "leveldesign/MainLevels/st0[0-9]+\\.xml: its goal Stone of [0-9]+ names the text "
                            "\"CollectStones\\.pf[01]\", which the English texts lack; its words would show the key")));
    // Each of the two keys needs an error of its own; other missing texts may be reported beside
    // them.
    for (const char* key : {"Gift.WoodenSpoon", "match3fue.CakeSpade"})
        EXPECT_THAT(errors,
                    testing::Contains(fmt::format(
                        "content: there is no English text for \"{}\", which the level's booster panel shows", key)));
}

} // namespace
} // namespace gametool
