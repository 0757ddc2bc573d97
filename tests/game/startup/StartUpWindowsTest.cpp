/*
 * Breaks, one at a time, the files that the start of the game needs and checks how the start ends.
 * The first suite takes each window that StartUpWindows lists, pairs it with the kinds of damage
 * that suit it, and expects an Error that begins with the file's name and ends with a fixed
 * sentence. The second suite cuts short files that those windows use, some of which must not end
 * the start. Damaged contents are put in place with AddAsset before CreateStartUpManagers runs,
 * and what was reported on the way is read afterwards through TakeErrors.
 */
#include "game/startup/StartUpWindows.h"

#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/data/Json.h"
#include "engine/reflect/TypeInfo.h"
#include "game/PersistentManagers.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Damage { CutShort, RandomBytes, Empty, Missing, NoWindow, NoOwnNodes };
// Indexed by the value of Damage, and its size is also the number of kinds that EachDamageOfEach
// goes through, so a new kind needs its name here at the same position.
constexpr const char* DamageNames[] = {"CutShort", "RandomBytes", "Empty", "Missing", "NoWindow", "NoOwnNodes"};

struct Case {
    StartUpWindow window;
    Damage damage;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Case;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Case& each, std::ostream* stream)
{
    *stream << each.window.path << " " << DamageNames[static_cast<int>(each.damage)];
}

std::string FileOf(const StartUpWindow& window)
{
    return std::string(window.path) + ".mould";
}

// Reads the file straight from the project folder, so contents put in place with AddAsset do not
// show here, and it works before any fixture exists. A file that cannot be opened gives an empty
// string.
std::string Shipped(const StartUpWindow& window)
{
    std::ifstream stream(ProjectFolder() + "/assets/" + FileOf(window), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The objects that the file itself makes, as against those of its base that it only changes.
bool MakesNodes(const Json& tree)
{
    // One key without a slash is enough: "Title" counts as an object of the file's own,
    // "Body/Title" does not.
    const Json& children = tree["children"];
    return children.IsObject() && std::ranges::any_of(children.Members(), [](const Json::Member& child) {
               return child.key.find('/') == std::string::npos;
           });
}

std::string Damaged(const StartUpWindow& window, Damage damage)
{
    const std::string shipped = Shipped(window);
    // Only the two kinds that take a key out of the tree need it parsed; the others work on the
    // text or ignore it.
    Json tree = damage == Damage::NoWindow || damage == Damage::NoOwnNodes ? Json::Parse(shipped) : Json();
    switch (damage) {
    // A file of 200 bytes or fewer would come back whole, so this kind relies on the shipped files
    // being longer.
    case Damage::CutShort: return shipped.substr(0, 200);
    case Damage::RandomBytes: {
        // Seeded by the path alone, so within a run a window gets the same 300 bytes each time
        // they are asked for.
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string_view>()(window.path)));
        std::string bytes(300, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }
    // What is left still parses, but lacks the entry under the name of the window's type, which is
    // the name the test then looks for in the error.
    case Damage::NoWindow: tree.Remove(TypeInfo::Find(*window.type)->Name()); return tree.Dump();
    case Damage::NoOwnNodes: tree.Remove("children"); return tree.Dump();
    // Empty really means a file of no bytes. Missing does not get here from the test, which
    // handles it without calling this function.
    case Damage::Empty:
    case Damage::Missing: break;
    }
    return "";
}

/// The start with one of the windows that it cannot go on without damaged.
class StartUpWindowsTest : public EngineTest, public testing::WithParamInterface<Case> {};

TEST_P(StartUpWindowsTest, EndsTheStartNamingTheFile)
{
    const auto [window, damage] = GetParam();
    const std::string file = FileOf(window);
    try {
        // No contents can stand for a file that is not there, so this case fills a source of its
        // own and calls RequireStartUpWindows directly, without making the managers.
        if (damage == Damage::Missing) {
            // The others as shipped, this one left out.
            AssetSource source;
            for (const StartUpWindow& other : StartUpWindows())
                if (other.path != window.path)
                    source.AddFile(FileOf(other), [other] { return Shipped(other); });
            RequireStartUpWindows(source);
        } else {
            AddAsset(file, Damaged(window, damage));
            CreateStartUpManagers();
        }
        // Reached only if nothing was thrown; an exception of a type other than Error is not
        // caught below and fails the test by itself.
        ADD_FAILURE() << "the start went on without " << file;
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(file));
        EXPECT_THAT(error.what(), testing::EndsWith("the game cannot go on without this window"));
        if (damage == Damage::Missing)
            EXPECT_THAT(error.what(), testing::HasSubstr("is missing"));
        if (damage == Damage::CutShort || damage == Damage::RandomBytes)
            EXPECT_THAT(error.what(), testing::HasSubstr("parse error"));
        if (damage == Damage::NoWindow)
            EXPECT_THAT(error.what(), testing::HasSubstr(TypeInfo::Find(*window.type)->Name()));
        if (damage == Damage::NoOwnNodes)
            EXPECT_THAT(error.what(), testing::HasSubstr("there is no object"));
    }
    // What the loader and the builder found wrong was reported as well, and named the file.
    const std::vector<std::string> errors = TakeErrors();
    if (damage == Damage::CutShort || damage == Damage::RandomBytes || damage == Damage::NoOwnNodes)
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith(file)));
}

std::vector<Case> EachDamageOfEach()
{
    std::vector<Case> cases;
    // Runs while the tests are being registered. A window whose file only changes objects of its
    // base gets five cases, as taking out its children would remove no object of its own; the
    // others get six.
    for (const StartUpWindow& window : StartUpWindows())
        for (int damage = 0; damage < static_cast<int>(std::size(DamageNames)); ++damage)
            if (static_cast<Damage>(damage) != Damage::NoOwnNodes || MakesNodes(Json::Parse(Shipped(window))))
                cases.push_back({window, static_cast<Damage>(damage)});
    return cases;
}

// Test names may hold only letters, digits and underscores and must differ: "windows/a" with Empty
// becomes "windows_a_Empty". The cast matters because isalnum is undefined for negative values.
std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    std::string path(info.param.window.path);
    std::ranges::replace_if(path, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return path + "_" + DamageNames[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EachWindow, StartUpWindowsTest, testing::ValuesIn(EachDamageOfEach()), NameOf);

struct OtherFile {
    std::string_view file;
    /// Whether the start ends: the parts that those windows are made of, but not the windows that the town screen
    /// makes beforehand, which are made again when they are asked for.
    bool needed;
};

void PrintTo(const OtherFile& each, std::ostream* stream)
{
    *stream << each.file;
}

/// The start with a file cut short that one of those windows uses.
class StartUpWindowPartsTest : public EngineTest, public testing::WithParamInterface<OtherFile> {};

// Both outcomes pass through the same try block: a needed file must lead to the catch, any other
// must let the managers be made.
TEST_P(StartUpWindowPartsTest, EndsTheStartForAPartButNotForAWindowMadeBeforehand)
{
    const auto [file, needed] = GetParam();
    std::ifstream stream(ProjectFolder() + "/assets/" + std::string(file), std::ios::binary);
    AddAsset(std::string(file), std::string(std::istreambuf_iterator<char>(stream), {}).substr(0, 200));
    try {
        CreateStartUpManagers();
        EXPECT_FALSE(needed) << "the start went on without " << file;
    } catch (const Error& error) {
        EXPECT_TRUE(needed) << error.what();
        // The name may stand anywhere in the message here, whereas the file of a window itself had
        // to begin it.
        EXPECT_THAT(error.what(), testing::HasSubstr(std::string(file)));
        EXPECT_THAT(error.what(), testing::EndsWith("the game cannot go on without this window"));
    }
    // Checked whether or not the start ended, so a damaged file that is tolerated must still be
    // reported.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith(std::string(file))));
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, StartUpWindowPartsTest,
    testing::Values(OtherFile{"windows/endings/parts.mould", true}, OtherFile{"windows/entry/parts.mould", true},
                    OtherFile{"windows/startup/tooltips.mould", true}, OtherFile{"town/screen/parts.mould", true},
                    OtherFile{"match3/hud/TopPanel.mould", true}, OtherFile{"match3/hud/goal_slots.mould", true},
                    OtherFile{"ui/window.mould", true}, OtherFile{"windows/prompts/RateUsPopup.mould", false},
                    OtherFile{"windows/cutscenes/CharacterDialogue.mould", false}));

} // namespace
