/*
 * Exercises the game's texts from table to screen: lookup, plural forms, name replacement, fonts,
 * the language menu and the download of a language bundle. Most tests lay replacement assets over
 * the shipped ones first and then build small object trees from JSON, because texts and settings
 * are read on first use. Components pick up their text while frames run, and a later switch has to
 * reach them again. The download tests add a local server and drive the menu with short scripts,
 * and the last group damages files that the start depends on.
 */
#include "content/localization/Language.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/LocalizationUtils.h"
#include "content/localization/TextUtils.h"
#include "content/localization/menu/UILanguageButton.h"
#include "content/localization/styles/TextStyleFontAsset.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Zip.h"
#include "engine/net/Network.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "player/save/sections/UserData.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

using namespace engine;
using gametool::Play;

namespace {

// A table made of awkward entries. Button.Yes occurs twice and the tests expect the later text.
// Escaped carries one more layer of escaping than XML removes, and blanks at its ends. The third
// plural pattern is a lone bracket, which is no valid regular expression, and there is a pf3 but
// no pf2.
constexpr char Russian[] = R"(<table><group>
    <entry id="plural_forms">(^|[^1])1$;(^|[^1])[2-4]$;[</entry>
    <entry id="Moves.pf0">ход</entry> <entry id="Moves.pf1">хода</entry> <entry id="Moves.pf3">ходов</entry>
    <entry id="Button.Yes">Нет</entry> <entry id="Button.Yes">Да</entry>
    <entry id="Escaped">  a &amp;amp; b &amp;amp;lt; </entry> <entry id="Blank"> </entry>
</group></table>)";

class LanguageTest : public EngineTest {
protected:
    /// Puts Russian on offer beside English; before the first text is read.
    static void OfferRussian()
    {
        AddAsset("SettingsBundles/LocalizationSettings.asset", R"({"type": "LocalizationSettings",
            "availableLanguageGroup": [{"key": "European", "languages": ["EN", "RU"]}]})");
        // The filter is a static list of Language and not a part of the asset above, so it needs
        // an entry of its own.
        Language::languageFilter.emplace_back("RU");
    }
};

TEST_F(LanguageTest, StartsInEnglishWithTheTextsOfAllFeatures)
{
    // A choice stored by an earlier run is put in place before the first lookup, to show that the
    // start passes over it and comes up in English.
    KeyValueStore::SetString("R2I_lastLanguage", "ZH_CN");
    // The file name is not one the game ships, so finding its entry shows that the folder is read
    // as a whole. Button.Yes, checked below, still comes from the shipped tables.
    AddAsset("texts/en/feature.xml", R"(<entries><entry name="Feature.Title">Hello</entry></entries>)");
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(Language::Get("Feature.Title"), "Hello");
    EXPECT_EQ(Language::Get("Button.Yes"), "Yes");
    // A key without an entry comes back between markers, so it stands out on screen instead of
    // leaving a gap.
    EXPECT_EQ(Language::Get("Nothing"), "#!#Nothing#!#");
    EXPECT_FALSE(Language::SwitchLanguage("no such code"));
    EXPECT_EQ(Language::IsoCountry().size(), 241);
    EXPECT_EQ(Language::IsoCountry().at("AX"), "AALAND ISLANDS");
    // With 241 countries the indexes run from 0 to 240. The last one doubles as the answer for an
    // index out of range, as the loop checks on both sides.
    EXPECT_EQ(Language::GetCountryFullName(240), "Orvandel Rainbow Valley");
    for (const int outside : {-1, 241, 999})
        EXPECT_EQ(Language::GetCountryFullName(outside), "Orvandel Rainbow Valley") << outside;
}

TEST_F(LanguageTest, ASwitchBringsItsTextsAndPluralsAlsoToClosedWindows)
{
    OfferRussian();
    AddAsset("lang_en/Languages/Text/ru_language_all.xml", Russian);
    const auto window = Build(R"({"children": {"Label": {"Text": {}, "TMPLocalize": "Button.Yes"}}})");
    // The label has to take its English text before it is hidden, so that the switch finds a
    // component that has already started and is now inactive.
    RunFrames();
    window->SetActive(false);
    EXPECT_TRUE(Language::SwitchLanguage("ru"));
    EXPECT_EQ(window->Child(0)->GetComponent<Text>()->GetText(), "Да");
    // Reading the XML takes off one layer of escaping and the lookup a second, then the blanks at
    // the ends go. The first entity ends as a plain ampersand, the second still as the entity for
    // a less-than sign.
    EXPECT_EQ(Language::Get("Escaped"), "a & b &lt;");
    EXPECT_EQ(KeyValueStore::GetString("R2I_lastLanguage"), "RU");
    // 1 and 21 end in a 1 with no other 1 before it and take pf0, and 3 matches the second pattern
    // and takes pf1. 11 and 5 match neither, and the broken third pattern must not stop them from
    // reaching pf3.
    for (const auto& [number, word] : {std::pair(1, "ход"), {21, "ход"}, {3, "хода"}, {11, "ходов"}, {5, "ходов"}})
        EXPECT_EQ(LocalizationUtils::GetPluralized("Moves", number), word);

    // A table that cannot be parsed leaves the language without texts: the label shows the marked
    // key and does not keep its Russian word.
    AddAsset("lang_en/Languages/Text/de_language_all.xml", "<broken");
    Language::SwitchLanguage(LanguageCode::DE);
    EXPECT_EQ(window->Child(0)->GetComponent<Text>()->GetText(), "#!#Button.Yes#!#");
}

TEST_F(LanguageTest, AComponentThatCannotRefreshLeavesTheOthersToChangeLanguage)
{
    OfferRussian();
    AddAsset("lang_en/Languages/Text/ru_language_all.xml", Russian);
    // A keyed text on an object without a text element.
    const auto window = Build(R"({"children": {"Broken": {"TMPLocalize": "Button.Yes"},
        "Label": {"Text": {}, "TMPLocalize": "Button.Yes"}}})");
    RunFrames();
    // The keyed object without a text element reports an error as soon as it starts. Taking it
    // here lets the count after the switch cover the switch alone.
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_TRUE(Language::SwitchLanguage("ru"));
    // Broken stands before Label in the template, so a refresh that gave up at the first failure
    // would leave this text in English.
    EXPECT_EQ(window->Find("Label")->GetComponent<Text>()->GetText(), "Да");
    EXPECT_EQ(TakeErrors().size(), 1);

    // A key whose text is empty leaves the text that the template gave.
    const auto blank = Build(R"({"Text": {"text": "Hello"}, "TMPLocalize": "Blank"})");
    // The key is looked up in the Russian table, still in force here, where the entry is a single
    // blank that trimming turns into an empty text.
    RunFrames();
    EXPECT_EQ(blank->GetComponent<Text>()->GetText(), "Hello");
}

TEST_F(LanguageTest, WritesTimersNamesAndConditions)
{
    // A span shows its largest unit and the next one down, even when that is zero, and below a
    // minute the seconds alone. 25 hours give one day and one hour.
    for (const auto& [seconds, text] : {std::pair(59, "59s"), {60, "1m:0s"}, {3600, "1h:0m"}, {25 * 3600, "1d:1h"}})
        EXPECT_EQ(TextUtils::SecondsToText(seconds), text);
    // Parts divided by a comma must all hold, and the format is strict. A blank after the comma or
    // a tab after the sign fails the whole text, although 5 is above 2. So does a bound too large
    // for a 32-bit number, although 5 is below it, and so does an empty text.
    for (const auto& [condition, holds] : {std::pair("> 2,<= 5", true),
                                           {"> 2, <= 5", false},
                                           {">\t2", false},
                                           {"== 5", true},
                                           {"!= 5", false},
                                           {"< 5", false},
                                           {">= 6", false},
                                           {"< 99999999999", false},
                                           {"", false}})
        EXPECT_EQ(TextUtils::ComplexNumberCompare(condition, 5), holds) << condition;
    gametool::StageTownScreen();
    // A player without a name: the word fits where it stands, a sentence's opening included.
    for (const auto& [text, shown] : {std::pair("Hello, %name%!", "Hello, <color=#C8400AFF>friend</color>!"),
                                      {"%name%, could we?", "<color=#C8400AFF>My friend</color>, could we?"},
                                      {"Don't worry, Mayor! %name% and I will.",
                                       "Don't worry, Mayor! <color=#C8400AFF>My friend</color> and I will."},
                                      {"So... \"%name% and I\"", "So... \"<color=#C8400AFF>My friend</color> and I\""},
                                      {"Wait\u2026 %name%?", "Wait\u2026 <color=#C8400AFF>My friend</color>?"},
                                      {"Mr. Bruno, %name%", "Mr. Bruno, <color=#C8400AFF>friend</color>"}})
        EXPECT_EQ(TextUtils::ReplaceDialogueTextByUserInput(text), shown) << text;
    GameController::Instance()->SetUserInput("name", "Mia");
    // The percent sign after 100 does not open a placeholder, and a placeholder without an input
    // falls back to its own key.
    EXPECT_EQ(TextUtils::ReplaceDialogueTextByUserInput("100% %name% and %pet%!"),
              "100% <color=#C8400AFF>Mia</color> and <color=>pet</color>!");
}

TEST_F(LanguageTest, ThePlayersNameReadsOnThePanelsThatShowIt)
{
    // The relative luminance and contrast ratio of the web's accessibility rules.
    const auto luminance = [](const Color& color) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light. The three
        // weights add up to 1, which gives white a luminance of 1 and black 0.
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const auto contrast = [&](const Color& a, const Color& b) {
        // The braces choose the overload that returns values. Called with two plain arguments,
        // minmax would return references to temporaries that are gone by the next line.
        const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
        // Black on white gives 1.05 / 0.05, a ratio of 21, and two equal colours give 1.
        return (light + 0.05f) / (dark + 0.05f);
    };
    gametool::StageTownScreen();
    // The nameless pass comes first because the name, once given, stays for the rest of the test.
    for (const bool given : {false, true}) {
        if (given)
            GameController::Instance()->SetUserInput("name", "Mia");
        const std::vector<RichCharacter> shown = ParseRichText(TextUtils::ReplaceDialogueTextByUserInput("%name%"), 50);
        ASSERT_FALSE(shown.empty());
        // The colour is optional and is dereferenced in the loop below, so a name without one has
        // to end the test here.
        ASSERT_TRUE(shown.front().color);
        // The palest and the deepest paper of the dialogue's and letters' panel and of the bubbles' card; the name is
        // drawn large and bold, for which a ratio of 3 reads.
        for (const Color paper : {Color::FromBytes(0xff, 0xfa, 0xea), Color::FromBytes(0xfd, 0xe6, 0xb8),
                                  Color::FromBytes(0xff, 0xff, 0xff), Color::FromBytes(0xff, 0xf4, 0xdc)})
            EXPECT_GE(contrast(*shown.front().color, paper), 3.f) << paper.r << " " << paper.g << " " << paper.b;
    }
}

TEST_F(LanguageTest, AFontStandsInUntilTheSettingsBundleArrives)
{
    // Both fonts use the same face file, so the name is what tells them apart.
    AddAsset("fonts/Plain.asset", R"({"type": "Font", "faces": [{"file": "truetype/dejavu/DejaVuSans-Bold.ttf"}]})");
    AddAsset("fonts/Fancy.asset", R"({"type": "Font", "faces": [{"file": "truetype/dejavu/DejaVuSans-Bold.ttf"}]})");
    AddAsset("styles/Title.asset", R"({"type": "TextStyleFontAsset", "fontAsset": "fonts/Fancy",
        "usefallback": true, "fallbackFontAsset": "fonts/Plain"})");
    const auto style = Assets::Load<TextStyleFontAsset>("styles/Title");
    const auto text = Build(R"({"Text": {}})")->GetComponent<Text>();
    style->ApplyStyle(*text);
    EXPECT_EQ(text->GetFont()->Name(), "Plain");
    // Setting the flag by hand stands for the moment the settings arrive. The style is applied
    // once more to bring the change to the text.
    style->usefallback = false;
    style->ApplyStyle(*text);
    EXPECT_EQ(text->GetFont()->Name(), "Fancy");
}

TEST_F(LanguageTest, TheMenuOffersEnglishAloneAndChoosingItAgainChangesNothing)
{
    const Ref<UIGameWindow> town = gametool::StageTownScreen();
    const auto menu = Build(R"({"extends": "windows/settings/LanguageMenu"})", town->ContainerForPopups);
    RunFrames();
    const auto buttons = menu->GetComponentsInChildren<UILanguageButton>();
    // Russian is not put on offer in this test, so the menu built from the shipped settings has a
    // single button, already switched on for the current language.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->Owner()->Name(), "EN");
    EXPECT_TRUE(buttons[0]->toggle->IsOn());
    int switches = 0;
    Language::OnSuccessSwitch.Add([&switches] { ++switches; });
    EXPECT_FALSE(Language::SwitchLanguage("EN"));
    EXPECT_EQ(switches, 0);
    // The event is static and its listener refers to a local counter, so it must not outlive the
    // test. Clear drops all listeners, not just this one.
    Language::OnSuccessSwitch.Clear();
}

using LanguageSaveTest = PlayerTest;

TEST_F(LanguageSaveTest, ASavedLanguageThatIsNotOnOfferLeavesTheTextsAsTheyAre)
{
    // A German table does exist here, so the refusal of the saved code cannot be put down to a
    // missing file.
    AddAsset("lang_en/Languages/Text/de_language_all.xml", R"(<t><entry id="Button.Yes">Ja</entry></t>)");
    for (const char* saved : {"de", "zh_cn", "ru", "en"}) {
        UserData user;
        user.langCode = saved;
        // Applying the section is what hands the saved code to the game. A code that was taken up
        // would show in the language or in the word for yes.
        user.Apply();
        EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN) << saved;
        EXPECT_EQ(Language::Get("Button.Yes"), "Yes") << saved;
    }
}

/// Russian is on offer in a bundle with a font and a picture of its own.
class LanguageDownloadTest : public LanguageTest {
protected:
    // Lays out the settings before the town is staged, so that nothing reads the shipped ones
    // first. They link the code RU to the bundle lang_ru and to the font Cyrillic, and the bundle
    // gets the server's address. The server is a member and so already exists when this body runs.
    LanguageDownloadTest()
    {
        AddAsset("SettingsBundles/LanguageCodeToFontAssetSettings.asset", R"({"type": "LanguageCodeToFontAssetSettings",
            "languageCodeToFontAssetsList": [{"code": "EN"}, {"code": "RU", "fontAssetName": "Cyrillic"}]})");
        AddAsset("SettingsBundles/LanguageCodeToBundleSettings.asset", R"({"type": "LanguageCodeToBundleSettings",
            "languageCodeToBundleList": [{"lanCode": "RU", "bundleName": "lang_ru"}]})");
        OfferRussian();
        const Ref<UIGameWindow> town = gametool::StageTownScreen();
        AssetBundlesLoader::Instance()->AddBundleParams(
            {.name = "lang_ru", .fileName = server.Url("/ru"), .version = 1});
        // The shipped menu gains a label and a sign, which show whether the texts, the font and
        // the picture of a bundle have arrived.
        menu = Build(R"({"extends": "windows/settings/LanguageMenu", "children": {
            "Label": {"Text": {}, "TMPLocalize": "Button.Yes", "LocalizedTextStyleComponent": {"textStyle": "ui/text/localized/body"}},
            "Sign": {"Image": {}, "LocalizedImage": {"key": "hello", "localizedImage": "."}}}})",
                     town->ContainerForPopups);
    }

    // Packs the text table, the font and the picture list as one archive. The font is a parameter
    // so that a test can damage it and leave the other two whole.
    static std::string RussianBundle(
        const std::string& font = R"({"type": "Font", "faces": [{"file": "truetype/dejavu/DejaVuSans-Bold.ttf"}]})")
    {
        // The entry names matter: Cyrillic is the font that the settings name for RU, and hello is
        // the key that the sign in the menu asks for.
        return WriteZip(
            {{"ru_language_all.xml", Russian},
             {"Cyrillic.asset", font},
             {"LocalizedImagesSettings.asset",
              R"({"type": "LocalizedImagesSettings", "imageList": [{"imageKey": "hello", "imageSprite": "ui/icons#star"}]})"}});
    }

    LoopbackServer server;
    Ref<SceneObject> menu;
};

TEST_F(LanguageDownloadTest, ChoosingALanguageDownloadsItWithItsFontAndPictures)
{
    server.Serve("/ru", RussianBundle());
    Play("wait 1\ntap RU\nwait-for text Да\nwait-for closed ServiceDownloadPopup");
    EXPECT_EQ(menu->Find("Label")->GetComponent<Text>()->GetFont()->Name(), "Cyrillic");
    EXPECT_TRUE(menu->Find("Sign")->GetComponent<Image>()->GetSprite());
    // The way back is expected at once, without a wait. The row for EN names no font, so the label
    // returns to the one of its own style.
    Play("tap EN\nexpect text Yes");
    EXPECT_EQ(menu->Find("Label")->GetComponent<Text>()->GetFont()->Name(), "Font_Cake SDF");
}

TEST_F(LanguageDownloadTest, ADamagedFontOfTheBundleLeavesTheTextsInTheirFont)
{
    // The font's JSON breaks off inside its list of faces, while the archive around it stays
    // readable.
    server.Serve("/ru", RussianBundle(R"({"type": "Font", "faces": [{"file": )"));
    Play("wait 1\ntap RU\nwait-for window ServiceDownloadPopup");
    // The damaged file is named once, and the switch goes on without it.
    EXPECT_TRUE(RunUntil([] { return !Errors().empty(); }, 5));
    // ElementsAre asks for exactly one error, so a second report of the same file fails the test.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Cyrillic.asset: ")));
    Play("wait-for text Да\nwait-for closed ServiceDownloadPopup");
    // The language did change, but the label keeps its usual font, and the picture from the same
    // bundle still arrives.
    EXPECT_EQ(menu->Find("Label")->GetComponent<Text>()->GetFont()->Name(), "Font_Cake SDF");
    EXPECT_TRUE(menu->Find("Sign")->GetComponent<Image>()->GetSprite());
}

TEST_F(LanguageDownloadTest, BackingOutOfAFailedDownloadRestoresTheChoice)
{
    // Nothing is served at the address in this test, so the progress stays at 0% until the escape
    // key closes the popup. The toggle that the tap moved to RU has to return to EN.
    Play("wait 1\ntap RU\nwait 2\nexpect text 0%\nkey escape\nwait-for closed ServiceDownloadPopup");
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    EXPECT_TRUE(menu->FindDescendant("EN")->GetComponent<Toggle>()->IsOn());
}

TEST_F(LanguageDownloadTest, CancelOnlyClosesThePopupAndTheLanguageFollowsItsDownload)
{
    // The answer stops after 16 bytes until Resume is called, which holds the download open for as
    // long as the popup is being cancelled.
    server.Route("/ru", LoopbackServer::Response{.body = RussianBundle(), .stallAfter = 16});
    Network::SetLoopbackPatience(0.2f);
    Play("wait 1\ntap RU\nwait-for window ServiceDownloadPopup\ntap text:Cancel\nwait-for closed ServiceDownloadPopup");
    // The bundle is still incomplete, so the language cannot have changed yet. It changes after
    // the rest has come, with the popup long closed.
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    server.Resume();
    Play("wait-for text Да");
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::RU);
}

/// A file that every window needs, emptied or cut short.
class DamagedStartFileTest : public EngineTest, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(DamagedStartFileTest, StopsTheStartNamingTheFile)
{
    const auto [file, keptPercent] = GetParam();
    const std::string text = Files::Read(ProjectFolder() + "/assets/" + file).value();
    // Multiplying before dividing matters in whole numbers: 101 bytes at 50 percent keep 50,
    // whereas 50 / 100 taken first would give 0.
    AddAsset(file, text.substr(0, text.size() * keptPercent / 100));
    EXPECT_THAT([] { CreateStartUpManagers(); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(testing::StartsWith(file), testing::HasSubstr("the game cannot go on without"))));
    // The errors recorded on the way to the exception are expected, so they are taken before the
    // test ends.
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStartFileTest,
                         testing::Combine(testing::Values("lang_en/Languages/Text/en_language_all.xml",
                                                          "texts/en/shop.xml", "fonts/default.asset"),
                                          testing::Values(0, 50)),
                         [](const testing::TestParamInfo<DamagedStartFileTest::ParamType>& info) {
                             // These stems already consist of letters and underscores, which
                             // GoogleTest accepts, so no character is replaced here. A file with
                             // another character in its stem would need that.
                             std::string name = Files::StemOf(std::get<0>(info.param));
                             return name + (std::get<1>(info.param) == 0 ? "_Empty" : "_CutShort");
                         });

} // namespace
