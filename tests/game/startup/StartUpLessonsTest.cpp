#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/startup/StartUpSettingFields.h"
#include "game/startup/StartUpSettings.h"
#include "gametool/content/ContentCheck.h"
#include "support/EngineTest.h"
#include "support/StartRefused.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr char Missing[] = "missing";

/// One value of a shipped lesson, damaged: left out, or set to the JSON text. The place is written as the faults name
/// it, such as "steps[0].condition.match3Level".
struct LessonDamage {
    const char* lesson;
    const char* place;
    const char* damage;
    /// What the fault must say.
    const char* named;
    /// Further values set before it, by place.
    std::vector<std::pair<const char*, const char*>> before = {};
};

void PrintTo(const LessonDamage& each, std::ostream* stream)
{
    *stream << each.lesson << " " << each.place << " " << each.damage;
}

// Each left a level without its lesson, or in the middle of one, while the start and the check went on: a new player
// would meet the level's new piece with no word of what to do.
const LessonDamage Damages[] = {
    {"first_matches", "key", Missing, "key is missing; a lesson without a key never starts"},
    {"first_matches", "key", R"("")", "key is empty"},
    {"first_matches", "steps", Missing, "steps is missing"},
    {"line_bomb", "steps", "[]", "steps is empty"},
    {"first_matches", "steps[0].condition", Missing,
     "steps[0].condition.match3Level is 0, not a level of the main "
     "track from 1 to 60"},
    {"fish", "steps[0].condition.match3Level", "-5", "steps[0].condition.match3Level is -5"},
    {"cake_spade", "steps[0].condition.match3Level", "61", "steps[0].condition.match3Level is 61"},
    {"bomb", "steps[0].condition.match3TypeKey", R"("abc")", "steps[0].condition names the track Default \"abc\""},
    {"bomb", "steps[0].condition.match3Type", R"("Event")", "steps[0].condition names the track Event \"\""},
    // The first lesson listed for a level is the one that plays there.
    {"line_bomb", "steps[0].condition.match3Level", "1",
     "steps[0].condition names level 1 of the main track, whose lesson is match3/tutorial/lessons/first_matches"},
    {"first_matches", "steps[0].mechanic", Missing, "steps[0].mechanic is missing"},
    {"first_matches", "steps[0].mechanic.actions", "[]", "steps[0].mechanic.actions is empty"},
    {"pastry_bag", "steps[0].mechanic.actions", Missing, "steps[0].mechanic.actions is empty"},
    {"grass", "steps[0].mechanic.actions[1]", Missing,
     "steps[0].mechanic.actions holds only pauses; the step would show nothing"},
    // Cells off the board, or in one of its holes: the step leaves the board free and never shows.
    {"first_matches", "steps[0].mechanic.actions[0].data.centerSlot", "[30, 4]",
     "steps[0].mechanic.actions[0].data.centerSlot is [30, 4], not a cell of its level's board of 7 columns and 7 "
     "rows"},
    {"first_matches", "steps[0].mechanic.actions[1].data.nearSlot", "[0, 0]",
     "steps[0].mechanic.actions[1].data.nearSlot is [0, 0], not a cell"},
    {"first_matches", "steps[0].mechanic.actions[0].data.nearSlot", Missing,
     "steps[0].mechanic.actions[0].data.nearSlot is [0, 0], not a cell"},
    {"cake_spade", "steps[0].mechanic.actions[2].data.availSlots[0]", "[8, 3]",
     "steps[0].mechanic.actions[2].data.availSlots[0] is [8, 3], not a cell of its level's board of 8 columns"},
    {"wooden_spoon", "steps[0].mechanic.actions[2].data.availSlots", "[]",
     "steps[0].mechanic.actions[2].data.availSlots is empty"},
    {"first_matches", "steps[0].mechanic.actions[0].data.availSlots", "[[3, 4]]",
     "steps[0].mechanic.actions[0].data.availSlots lacks the nearSlot [3, 5]"},
    {"grass", "steps[0].mechanic.actions[1].data.slotPosition", "[3, 30]",
     "steps[0].mechanic.actions[1].data.slotPosition is [3, 30], not a cell"},
    // Waits that the player would sit through with no word, or that end the step before it is read.
    {"first_matches", "steps[0].mechanic.actions[0].delayBeforeBlackMask", "1099511627776",
     "steps[0].mechanic.actions[0].delayBeforeBlackMask is 1099511600000, not a number of seconds from 0 to 20"},
    {"bomb", "steps[0].mechanic.actions[1].condition.time", "600",
     "steps[0].mechanic.actions[1].condition.time is 600, not a number of seconds from 0 to 20"},
    {"ice", "steps[0].mechanic.actions[1].condition.time", "0",
     "steps[0].mechanic.actions[1].condition.time is 0; the step's words would close before they could be read"},
    {"first_matches", "steps[0].mechanic.actions[0].waitMovesBeforeShowFUE", "20",
     "steps[0].mechanic.actions[0].waitMovesBeforeShowFUE is 20, and its level gives 20 moves"},
    {"line_bomb", "steps[0].mechanic.actions[0].condition.movesCount", "3",
     "steps[0].mechanic.actions[0].condition.movesCount is 3, not 0 or 1"},
    // These choose one of three, or two, places for their words; the booster step lights a button of the panel.
    {"rainbow", "steps[0].mechanic.actions[2].data.popupShownPositions", "[[0, -660]]",
     "steps[0].mechanic.actions[2].data.popupShownPositions has 1 place, and this step needs 3"},
    {"first_matches", "steps[0].mechanic.actions[2].data", Missing,
     "steps[0].mechanic.actions[2].data.popupShownPositions is missing; the lesson's words would have no place"},
    {"first_matches", "steps[0].mechanic.actions[2].data.popupShownPositions[0][0]", "1099511627776",
     "steps[0].mechanic.actions[2].data.popupShownPositions[0] is [1099511600000, 220], not a place on the screen of "
     "1080 by 1920"},
    {"first_matches", "steps[0].mechanic.actions[2].data.popupShownPositions[0][0]", Missing,
     "steps[0].mechanic.actions[2].data.popupShownPositions[0] is [220], not a point of two numbers [x, y]"},
    // Without the swap that makes it, the bomb to tap is not there.
    {"bomb", "steps[0].mechanic.actions[0]", Missing,
     "steps[0].mechanic.actions[1].data.centerSlot is [3, 3], which holds no bomb or rainbow on its level's board"},
    {"fish", "steps[0].mechanic.actions[0]", Missing,
     "steps[0].mechanic.actions[1].data.centerSlot is [4, 3], which holds no bomb or rainbow on its level's board"},
    // Level 6 places a line bomb and a square bomb at [3, 3] and [4, 3], beside plain chips.
    {"bomb",
     "steps[0].mechanic.actions[2].data.centerSlot",
     "[2, 3]",
     "steps[0].mechanic.actions[2].data.centerSlot is [2, 3], which holds no bomb or rainbow on its level's board",
     {{"steps[0].condition.match3Level", "6"},
      {"steps[0].mechanic.actions[0].condition", R"({"movesCount": 0})"},
      {"steps[0].mechanic.actions[2].data.availSlots", "[[2, 3]]"}}},
    // A text key that names no text shows as the key.
    {"bomb", "steps[0].mechanic.actions[0].data.popupTextKey", "123",
     "steps[0].mechanic.actions[0].data.popupTextKey is \"123\", which names no text"},
    {"wooden_spoon", "steps[0].mechanic.actions[1].boosterType", R"("Bomb_H")",
     "steps[0].mechanic.actions[1].boosterType is Bomb_H, not a booster of the level's panel"},
    // A booster that the level has not opened yet shows a lock, and one lit and another armed teaches the wrong one.
    {"wooden_spoon", "steps[0].mechanic.actions[1].boosterType", R"("CakeSpade")",
     "steps[0].mechanic.actions[1].boosterType names the CakeSpade, which opens on level 21 in "
     "SettingsBundles/BoosterSettings.asset; on level 7 its button is locked"},
    {"oven_mitten", "steps[0].mechanic.actions[1].boosterType", R"("WoodenSpoon")",
     "steps[0].mechanic.actions[1].boosterType is WoodenSpoon, and steps[0].mechanic.actions[2] arms the OvenMitten"},
    // Left out, the booster is named for that alone, not for the first booster of the panel that it would be.
    {"cake_spade", "steps[0].mechanic.actions[1].boosterType", Missing,
     "steps[0].mechanic.actions[1].boosterType is missing; the step would not know whose button to light"},
    {"oven_mitten", "steps[0].mechanic.actions[1].heldPopupTextKey", R"("zzz")",
     "steps[0].mechanic.actions[1].heldPopupTextKey is \"zzz\", which names no text"},
    {"first_matches", "steps[0].mechanic.actions[0].data.additionalItemsOffset", "[[5000, 0]]",
     "steps[0].mechanic.actions[0].data.additionalItemsOffset[0] is [5000, 0], further than half the screen of 1080 "
     "by 1920"},
    // Of the wrong kind: the reader says so, and leaves the field at its default.
    {"first_matches", "steps[0].condition.match3Level", R"("abc")", "steps.condition.match3Level: expected a number"},
    // A fraction, or a number beyond the field, is no whole number: the lesson itself is named, not one whose level
    // the cut value would take.
    {"first_matches", "steps[0].condition.match3Level", "2.5",
     "steps.condition.match3Level: 2.5 is not a whole number from -2147483648 to 2147483647"},
    {"first_matches", "steps[0].condition.match3Level", "1e12", "steps.condition.match3Level: 1000000000000.0 is not"},
    {"cake_spade", "steps[0].condition.match3Level", "1099511627776",
     "steps.condition.match3Level: 1099511627776 is not a whole number"},
    {"bomb", "steps[0].condition.match3Level", "true", "steps.condition.match3Level: true is not a whole number"},
    {"bomb", "steps[0].mechanic.actions[0].condition.movesCount", "0.5",
     "mechanic.actions.condition.movesCount: 0.5 is not a whole number"},
    // A step that points at every item of a kind, moved to a level without any, would show its words alone.
    {"stones", "steps[0].condition.match3Level", "19",
     "steps[0].mechanic.actions[1] points at each of the stones of its level's board, which holds none"},
    {"nuggets", "steps[0].condition.match3Level", "19", "steps[0].mechanic.actions[1] points at each of the nuggets"},
    {"mowers", "steps[0].condition.match3Level", "19", "steps[0].mechanic.actions[1] points at each of the lawnmowers"},
    {"walls", "steps[0].condition.match3Level", "19", "steps[0].mechanic.actions[1] points at each of the walls"},
    {"portals", "steps[0].condition.match3Level", "19",
     "steps[0].mechanic.actions[1] points at each of the portals' entries"},
    {"ice", "steps[0].condition.match3Level", "19", "steps[0].mechanic.actions[1] points at each of the shells"},
    // The hole that lights the step's cells or button: of no size, with a pivot off its edges, or with a frame wider
    // than itself, it leaves them dark while the pointer shows where they are.
    {"cake_spade", "steps[0].mechanic.actions[1].data.maskProperties.size", "[0, 158]",
     "steps[0].mechanic.actions[1].data.maskProperties.size is [0, 158], not a width and height above 0"},
    {"cake_spade", "steps[0].mechanic.actions[2].data.maskProperties.size", "[-774, 105]",
     "steps[0].mechanic.actions[2].data.maskProperties.size is [-774, 105]"},
    {"cake_spade", "steps[0].mechanic.actions[2].data.maskProperties.size", "[1e30, 105]",
     "steps[0].mechanic.actions[2].data.maskProperties.size is [1e+30, 105]"},
    {"cake_spade", "steps[0].mechanic.actions[1].data.maskProperties.pivot", "[5, 0.5]",
     "steps[0].mechanic.actions[1].data.maskProperties.pivot is [5, 0.5], not a point of the hole"},
    {"cake_spade", "steps[0].mechanic.actions[2].data.maskProperties.pivot", "[0.5, -1]",
     "steps[0].mechanic.actions[2].data.maskProperties.pivot is [0.5, -1]"},
    {"cake_spade", "steps[0].mechanic.actions[1].data.maskProperties.slice", "[100, 24, 100, 24]",
     "steps[0].mechanic.actions[1].data.maskProperties.slice is [100, 24, 100, 24], not borders from 0 on that fit "
     "the hole of 158 by 158"},
    {"cake_spade", "steps[0].mechanic.actions[2].data.maskProperties.slice", "[24, -24, 24, 24]",
     "steps[0].mechanic.actions[2].data.maskProperties.slice is [24, -24, 24, 24]"},
    {"cake_spade", "steps[0].mechanic.actions[1].data.maskProperties.sprite", Missing,
     "steps[0].mechanic.actions[1].data.maskProperties.sprite is missing"},
    {"cake_spade", "steps[0].mechanic.actions[1].data.maskProperties.scale", "[0, 1]",
     "steps[0].mechanic.actions[1].data.maskProperties.scale is [0, 1]"},
};

std::string FileOf(const LessonDamage& each)
{
    return fmt::format("match3/tutorial/lessons/{}.asset", each.lesson);
}

/// The node with the value at the place replaced, or left out; a place just past the end of a list is added.
Json WithDamage(const Json& node, std::string_view place, const Json* damage)
{
    if (place.starts_with('[')) {
        const size_t end = place.find(']');
        const size_t index = std::stoul(std::string(place.substr(1, end - 1)));
        std::string_view rest = place.substr(end + 1);
        rest.remove_prefix(rest.starts_with('.') ? 1 : 0);
        std::vector<Json> items = node.Items();
        if (rest.empty() && !damage)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        else if (rest.empty() && index == items.size())
            items.push_back(*damage);
        else
            items.at(index) = rest.empty() ? *damage : WithDamage(items.at(index), rest, damage);
        return Json::Array(std::move(items));
    }
    const size_t end = std::min(place.find('.'), place.find('['));
    const std::string key(place.substr(0, end));
    std::string_view rest = end == std::string_view::npos ? std::string_view() : place.substr(end);
    rest.remove_prefix(rest.starts_with('.') ? 1 : 0);
    Json copy = node;
    if (rest.empty() && !damage)
        copy.Remove(key);
    else
        copy.Set(key, rest.empty() ? *damage : WithDamage(node[key], rest, damage));
    return copy;
}

std::string Damaged(const LessonDamage& each)
{
    Json json = Json::Parse(Files::Read(ProjectFolder() + "/assets/" + FileOf(each)).value());
    for (const auto& [place, value] : each.before) {
        const Json set = Json::Parse(value);
        json = WithDamage(json, place, &set);
    }
    if (std::string_view(each.damage) == Missing)
        return WithDamage(json, each.place, nullptr).Dump();
    const Json damage = Json::Parse(each.damage);
    return WithDamage(json, each.place, &damage).Dump();
}

class StartUpLessonsTest : public EngineTest, public testing::WithParamInterface<LessonDamage> {};

TEST_P(StartUpLessonsTest, TheStartEndsAndTheContentCheckRefusesTheLessonNamingItsFileAndPlace)
{
    const LessonDamage& each = GetParam();
    const std::string file = FileOf(each);
    AddAsset(file, Damaged(each));
    ExpectTheStartEndsNaming(file, each.named);
    TakeErrors();

    Assets::BuiltIn().ForgetLoaded();
    gametool::CheckFile(Assets::BuiltIn(), file);
    const std::vector<std::string> found = TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(found, [&](const std::string& line) {
        return line.starts_with(file) && line.find(each.named) != std::string::npos;
    })) << testing::PrintToString(found);
}

std::string NameOf(const testing::TestParamInfo<LessonDamage>& info)
{
    std::string name = fmt::format("{}_{}_{}", info.param.lesson, info.param.place, info.index);
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachDamageThatLosesALesson, StartUpLessonsTest, testing::ValuesIn(Damages), NameOf);

class ShippedLessonsTest : public EngineTest {
protected:
    /// The faults of the shipped lesson once the places are damaged, in order, as the test of each damage does it.
    static std::vector<std::string> FaultsOf(const char* lesson,
                                             std::vector<std::pair<const char*, const char*>> damages)
    {
        Json json = Json::Parse(Files::Read(ProjectFolder() + "/assets/" + FileOf({lesson, "", "", ""})).value());
        for (const auto& [place, damage] : damages) {
            const Json value = Json::Parse(damage);
            json = WithDamage(json, place, &value);
        }
        const std::string path = fmt::format("match3/tutorial/lessons/{}", lesson);
        Assets::BuiltIn().ForgetLoaded();
        AddAsset(path + ".asset", json.Dump());
        return LessonFaults(Assets::BuiltIn(), path);
    }
};

TEST_F(ShippedLessonsTest, ALessonThatTheListLeavesOutEndsTheStartAndTheCheckNamingTheList)
{
    const std::string file = "FUESettings.asset";
    const Json list = Json::Parse(Files::Read(ProjectFolder() + "/assets/" + file).value());
    AddAsset(file, WithDamage(list, "settings[0]", nullptr).Dump());
    const std::string fault =
        "FUESettings.asset: settings lacks match3/tutorial/lessons/first_matches, a lesson beside "
        "those that it lists; it would never play";
    try {
        RequireStartUpSettings();
        ADD_FAILURE() << "the start went on";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), StartsWith(fault));
    }
    TakeErrors();
    Assets::BuiltIn().ForgetLoaded();
    gametool::CheckFile(Assets::BuiltIn(), file);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(StartsWith(fault)));
}

TEST_F(ShippedLessonsTest, EveryShippedLessonPlaysOnItsLevelsBoard)
{
    const std::vector<std::string> lessons = ListedSettings(Assets::BuiltIn(), "FUESettings", "settings");
    EXPECT_THAT(lessons, testing::SizeIs(testing::Gt(20)));
    for (const std::string& lesson : lessons)
        EXPECT_THAT(LessonFaults(Assets::BuiltIn(), lesson), testing::IsEmpty()) << lesson;
}

TEST_F(ShippedLessonsTest, ALaterStepOfTheSameTrackPlaysTheFirstStepsMechanicOnItsOwnLevelsBoard)
{
    // The game reads only the first step's mechanic of a track: the later step names a level and nothing else.
    const char* level18 = R"({"condition": {"match3Level": 18}})";
    EXPECT_THAT(FaultsOf("first_matches", {{"steps[1]", level18}}), IsEmpty());
    // Level 56 lacks a cell of the second swap, which the lesson shows there when it repeats.
    const char* level56 = R"({"condition": {"match3Level": 56}, "mechanic": {"type": "FUEMechanic", "actions": []}})";
    EXPECT_THAT(FaultsOf("first_matches", {{"shouldRepeat", "true"}, {"steps[1]", level56}}),
                ElementsAre(HasSubstr("steps[0].mechanic.actions[1].data.nearSlot is [4, 2], not a cell of the board "
                                      "of level 56, where steps[1] plays it too, of 9 columns and 7 rows"),
                            HasSubstr("steps[0].mechanic.actions[1].data.availSlots[1] is [4, 2], not a cell")));
}

TEST_F(ShippedLessonsTest, OnlyASwapStepNeedsAPartnerForItsLitCell)
{
    // The spoon's, the big bomb's and the spade's steps light one cell; the first swap of the bomb's lesson has two.
    for (const char* lesson : {"wooden_spoon", "bomb", "cake_spade"})
        for (const char* partner : {"[0, 0]", "[30, 30]"})
            EXPECT_THAT(FaultsOf(lesson, {{"steps[0].mechanic.actions[2].data.nearSlot", partner}}), IsEmpty())
                << lesson << " " << partner;
    EXPECT_THAT(FaultsOf("bomb", {{"steps[0].mechanic.actions[0].data.nearSlot", "[30, 30]"}}),
                ElementsAre(HasSubstr("steps[0].mechanic.actions[0].data.nearSlot is [30, 30], not a cell"),
                            HasSubstr("steps[0].mechanic.actions[0].data.availSlots lacks the nearSlot [30, 30]")));
}

TEST_F(ShippedLessonsTest, AStepForATapNeedsNoStepBeforeItOnceThePlayerHasPlayedOn)
{
    // Five seconds of free play stand in for the swap that makes the bomb, or the player may make it first.
    const char* freePlay = R"({"type": "FUELockExitAction", "condition": {"time": 5}})";
    EXPECT_THAT(FaultsOf("bomb", {{"steps[0].mechanic.actions[0]", freePlay}}), IsEmpty());
    EXPECT_THAT(FaultsOf("bomb", {{"steps[0].mechanic.actions[0].waitMovesBeforeShowFUE", "2"},
                                  {"steps[0].mechanic.actions[0].condition", R"({"movesCount": 0})"}}),
                IsEmpty());
    EXPECT_THAT(FaultsOf("bomb", {{"steps[0].mechanic.actions[0].condition", R"({"movesCount": 0})"}}),
                ElementsAre(HasSubstr("steps[0].mechanic.actions[2].data.centerSlot is [3, 3], which holds no bomb")));
}

TEST_F(ShippedLessonsTest, AStepForATapBeforeAnyMoveNeedsABombThatTheLevelsFilePlacesOnItsCell)
{
    // Level 6 places a line bomb at [3, 3] and a square bomb at [4, 3]; the bomb lesson, moved there, taps one of them
    // before the player moves.
    const auto tapOnLevel6 = [](const char* cell) {
        const std::string cells = fmt::format("[{}]", cell);
        return FaultsOf("bomb", {{"steps[0].condition.match3Level", "6"},
                                 {"steps[0].mechanic.actions[0].condition", R"({"movesCount": 0})"},
                                 {"steps[0].mechanic.actions[2].data.centerSlot", cell},
                                 {"steps[0].mechanic.actions[2].data.availSlots", cells.c_str()}});
    };
    EXPECT_THAT(tapOnLevel6("[3, 3]"), IsEmpty());
    EXPECT_THAT(tapOnLevel6("[4, 3]"), IsEmpty());
    EXPECT_THAT(tapOnLevel6("[2, 3]"),
                ElementsAre(HasSubstr("steps[0].mechanic.actions[2].data.centerSlot is [2, 3], which holds no bomb")));
    // The codes of the bombs' kinds make nothing when a level gives them for a cell's chip, a splash chip is no bomb
    // that the step lets the player tap, and a lizard takes the place of the bomb on its cell.
    const std::string file = "leveldesign/MainLevels/st006.xml";
    const std::string level = Files::Read(ProjectFolder() + "/assets/" + file).value();
    const std::string lineBomb = R"(<Cell exists="true" epdType="1"/>)";
    ASSERT_NE(level.find(lineBomb), std::string::npos);
    for (const char* cell :
         {R"(<Cell exists="true" tile="21"/>)", R"(<Cell exists="true" id="26"/>)",
          R"(<Cell exists="true" tile="2" epdType="6"/>)", R"(<Cell exists="true" epdType="1" clb_clr="2"/>)"}) {
        std::string changed = level;
        changed.replace(changed.find(lineBomb), lineBomb.size(), cell);
        AddAsset(file, changed);
        EXPECT_THAT(tapOnLevel6("[3, 3]"),
                    ElementsAre(HasSubstr("actions[2].data.centerSlot is [3, 3], which holds no bomb")))
            << cell;
    }
    AddAsset(file, level);
}

TEST_F(ShippedLessonsTest, TheRainbowsStepNeedsAThirdPlaceOnlyForTheMiddleRowsOfAnOddBoard)
{
    const char* twoPlaces = "[[0, -660], [0, -600]]";
    const char* place = "steps[0].mechanic.actions[2].data.popupShownPositions";
    // Level 26 has eight rows, level 5 seven.
    EXPECT_THAT(FaultsOf("rainbow", {{"steps[0].condition.match3Level", "26"}, {place, twoPlaces}}), IsEmpty());
    EXPECT_THAT(FaultsOf("rainbow", {{place, twoPlaces}}),
                ElementsAre(HasSubstr("popupShownPositions has 2 place, and this step needs 3")));
}

} // namespace
