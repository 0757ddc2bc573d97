#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/settings/GeneralSettings.h"
#include "player/save/SaveUserData.h"
#include "support/PlayerTest.h"

#include <fstream>

using namespace engine;

namespace {

// The sanitizers make each reading many times slower, a megabyte of text above all: there every ninth value is
// damaged.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr size_t SweptOneIn = 9;
#else
constexpr size_t SweptOneIn = 1;
#endif

/// One step into a JSON value: a key of an object, or an index of a list. A key into a text steps into the JSON that
/// the text holds, as an event's record is kept.
struct Step {
    std::string key;
    size_t index = 0;

    bool IsIndex() const { return key.empty(); }
};
using Path = std::vector<Step>;

std::string TextOf(const Path& path)
{
    std::string text;
    for (const Step& step : path)
        text += step.IsIndex() ? fmt::format("[{}]", step.index) : (text.empty() ? "" : ".") + step.key;
    return text;
}

/// The value at the path, if there is one.
std::optional<Json> At(const Json& node, const Path& path, size_t from = 0)
{
    if (from == path.size())
        return node;
    if (node.IsString())
        if (const auto inner = Json::TryParse(node.AsString()); inner && (inner->IsObject() || inner->IsArray()))
            return At(*inner, path, from);
    const Step& step = path[from];
    if (step.IsIndex() ? !node.IsArray() || step.index >= node.Size() : !node.IsObject() || !node.Has(step.key))
        return std::nullopt;
    return At(step.IsIndex() ? node[step.index] : node[step.key], path, from + 1);
}

/// The value with what is at the path replaced, or removed when there is nothing to put in its place.
Json Replaced(const Json& node, const Path& path, const std::optional<Json>& with, size_t from = 0)
{
    if (from == path.size())
        return with.value_or(Json());
    if (node.IsString())
        if (const auto inner = Json::TryParse(node.AsString()); inner && (inner->IsObject() || inner->IsArray()))
            return Replaced(*inner, path, with, from).Dump();
    const Step& step = path[from];
    const bool last = from + 1 == path.size();
    if (step.IsIndex()) {
        std::vector<Json> items = node.Items();
        if (step.index < items.size()) {
            if (last && !with)
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(step.index));
            else
                items[step.index] = Replaced(items[step.index], path, with, from + 1);
        }
        return Json::Array(std::move(items));
    }
    std::vector<Json::Member> members = node.Members();
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member->key != step.key)
            continue;
        if (last && !with)
            members.erase(member);
        else
            member->value = Replaced(member->value, path, with, from + 1);
        break;
    }
    return Json::Object(std::move(members));
}

/// Every path into the value, the value's own first.
void Walk(const Json& node, Path& path, const std::function<void(const Path&, const Json&)>& visit)
{
    if (!path.empty())
        visit(path, node);
    if (node.IsString() && !path.empty() && path.back().key == "JSONnodeData")
        if (const auto inner = Json::TryParse(node.AsString()); inner && inner->IsObject())
            return Walk(*inner, path, visit);
    if (node.IsObject()) {
        for (const auto& [key, value] : node.Members()) {
            path.push_back({key});
            Walk(value, path, visit);
            path.pop_back();
        }
    } else if (node.IsArray()) {
        for (size_t i = 0; i < node.Size(); ++i) {
            path.push_back({"", i});
            Walk(node[i], path, visit);
            path.pop_back();
        }
    }
}

/// The damages that a value of this kind can suffer: another kind, null, a number beyond 32 bits, below 0 or beyond any
/// field, a list or a text emptied, or removal.
std::vector<std::pair<std::string, std::optional<Json>>> DamagesOf(const Json& value, bool member)
{
    std::vector<std::pair<std::string, std::optional<Json>>> damages{{"null", Json()}};
    const auto add = [&](const char* name, Json damaged) { damages.emplace_back(name, std::move(damaged)); };
    if (!value.IsString() || Json::TryParse(value.AsString()))
        add("a text", "abc");
    if (value.IsString())
        add("a number", 7);
    if (!value.IsArray())
        add("a list", Json::Array({1}));
    if (!value.IsObject())
        add("an object", Json::Object({{"a", 1}}));
    if (!value.IsBool())
        add("true", true);
    else
        add("a number", 7);
    if (value.IsInteger()) {
        add("a fraction", 2.5);
        add("2^40", std::int64_t{1} << 40);
        add("-2^40", -(std::int64_t{1} << 40));
        add("2^32+7", (std::int64_t{1} << 32) + 7);
        add("-1", -1);
    }
    // A number that no field of the save holds.
    if (value.IsNumber())
        add("1e300", 1e300);
    // A list emptied, a name lost.
    if (value.IsArray() && value.Size() > 0)
        add("an empty list", Json::Array({}));
    if (value.IsString() && !value.AsString().empty())
        add("an empty text", "");
    // A text of a megabyte, and a value of another kind nested as deep as a save may hold.
    add("a huge text", std::string(1 << 20, 'x'));
    Json nested = 1;
    for (int depth = 0; depth < 150; ++depth)
        nested = value.IsObject() ? Json::Array({std::move(nested)}) : Json::Object({{"a", std::move(nested)}});
    add("a deep nesting", std::move(nested));
    if (member)
        damages.emplace_back("removed", std::nullopt);
    return damages;
}

Path PathOf(std::string_view text)
{
    Path path;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '.') {
            ++at;
        } else if (text[at] == '[') {
            const size_t end = text.find(']', at);
            path.push_back({"", std::stoul(std::string(text.substr(at + 1, end - at - 1)))});
            at = end + 1;
        } else {
            const size_t end = text.find_first_of(".[", at);
            path.push_back({std::string(text.substr(at, end - at))});
            at = end == text.npos ? text.size() : end;
        }
    }
    return path;
}

/// Gives each list that the fixture leaves empty a record of values that are not the defaults, so that the sweep also
/// reaches the fields of their items.
void FillEmptyLists(SaveUserData& save)
{
    ProgressData& progress = save.progressData;
    progress.ListOpenedBox = {"box_3"};
    progress.OpenTourClaims = {{.kind = 2, .tournament = "star_2026_52", .place = 3}};
    progress.PaidTourClaims = {"star_2026_51"};
    progress.StarTourGiftGranted = "star_2026_51";
    progress.CompletedAchievements = {{.id = AchievementIds::Complete3LevelWithOutFail, .value = true}};
    save.businessData.business = {{.name = "bakery",
                                   .state = BusinessData::State::Built,
                                   .startTime = 1785000000,
                                   .counter = 2,
                                   .day = 3,
                                   .buildZoneID = 4,
                                   .level = 2,
                                   .currentProgress = 5}};
    save.requestData.requests = {{.FacebookID = "100000000000002",
                                  .FristName = "Ada",
                                  .PictureUrl = "",
                                  .requestType = RequestInfo::RequestType::FriendListSendToMe,
                                  .index = 4,
                                  .pack = "lives_1",
                                  .UserTag = "ada",
                                  .GameName = "Ada"}};
    save.requestData.paidMailClaims = {"claim_7"};
    save.mailData.mails = {"mail_7"};
    save.journalData.storyPhotos = {"photo_1"};
    save.journalData.friends = {"Baker"};
    save.journalData.areas = {"farm"};
    save.journalData.photos = {{.id = "photo_2", .fragments = {"photo_2_a"}}};
    for (const std::shared_ptr<EventData::SEvent>& event : save.eventData.events) {
        event->rewards = {1, 3};
        event->cutscenes = {2};
    }
}

class SaveSweepTest : public PlayerTest {
protected:
    SaveSweepTest() { ResourceManager::GetGeneralSettings()->DontEncryptLocalSaves = true; }

    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    /// As the game's start reads it.
    static std::shared_ptr<SaveUserData> Read()
    {
        Local().ClearSave();
        Local().isInitialSave = false;
        std::shared_ptr<SaveUserData> save = Local().GetLocalSaves();
        return save ? save : Local().GetNewLocalSaves();
    }

    static std::string Fixture() { return Files::Read(ProjectFolder() + "/tests/player/save/level21.json").value(); }
};

/// The damages that a faulty write, an old version or a hand edit leave in a player's save, and what comes of each with
/// the last good copy and without it.
TEST_F(SaveSweepTest, EachDamageOfOneValueCostsOnlyThatValue)
{
    // The player has two stars, a streak of three and a paid stop of the wheel.
    Json good = Json::Parse(Fixture());
    for (const auto& [place, value] : std::vector<std::pair<const char*, Json>>{
             {"progressData.Currencys[0].value", 2},
             {"progressData.WinningStreak", 3},
             {"eventData.wheelStop", Json::Object({{"wheel", 0}, {"sector", 2}, {"price", 300}})}})
        good = Replaced(good, PathOf(place), value);
    constexpr int Coins = 120602;
    ASSERT_EQ(At(good, PathOf("progressData.Currencys[1]"))->Dump(), fmt::format(R"({{"type":1,"value":{}}})", Coins));
    ASSERT_EQ(At(good, PathOf("progressData.Boosters[6]"))->AsInt(), 8);

    const Json text = "abc";
    const Json list = Json::Array({1});
    const Json object = Json::Object({{"a", 1}});
    const Json big = std::int64_t{1} << 40;
    const Json wide = (std::int64_t{1} << 32) + 7;
    struct Case {
        const char* place;
        std::vector<std::optional<Json>> damages;
        /// What the damaged value reads as, with the copy and without it.
        std::function<bool(SaveUserData&, bool copy)> holds;
    };
    const auto coins = [](SaveUserData& save) { return save.progressData.Coins(); };
    const std::vector<Case> cases{
        {"progressData.Currencys[1].value",
         {text, list, object, Json(), std::nullopt},
         [&](SaveUserData& save, bool copy) { return coins(save) == (copy ? Coins : 0); }},
        // The only currency that the save lacks.
        {"progressData.Currencys[1].type",
         {Json(), text, list, Json::Object(), 2.5, wide},
         [&](SaveUserData& save, bool) {
             return coins(save) == Coins && save.progressData.GetAllCurrency().size() == 5;
         }},
        {"progressData.Currencys[1]",
         {Json(), object},
         [&](SaveUserData& save, bool copy) { return coins(save) == (copy ? Coins : 0); }},
        {"progressData.Currencys",
         {Json()},
         [&](SaveUserData& save, bool copy) { return !copy || coins(save) == Coins; }},
        {"progressData.Boosters",
         {Json()},
         [&](SaveUserData& save, bool copy) { return save.progressData.Boosters[6] == (copy ? 8 : 0); }},
        // A list cut short lost the counts after its end; a booster given afterwards has its place.
        {"progressData.Boosters",
         {Json::Array({}), Json::Array({2})},
         [&](SaveUserData& save, bool copy) {
             const auto last = static_cast<BoosterType>(BoosterTypeCount - 1);
             return save.progressData.Boosters[6] == (copy ? 8 : 0) && save.progressData.AddBooster(last, 1) == 1 &&
                    save.progressData.BoostsUsedCounter.size() == BoosterTypeCount;
         }},
        {"progressData.BoostsUsedCounter",
         {Json::Array({})},
         [&](SaveUserData& save, bool copy) { return save.progressData.BoostsUsedCounter[2] == (copy ? 1 : 0); }},
        {"progressData.Boosters[6]",
         {Json()},
         [&](SaveUserData& save, bool copy) { return save.progressData.Boosters[6] == (copy ? 8 : 0); }},
        {"progressData.WinningStreak",
         {Json()},
         [&](SaveUserData& save, bool copy) { return save.progressData.WinningStreak == (copy ? 3 : 0); }},
        // Nothing is given back for a price that is not known.
        {"eventData.wheelStop.price",
         {big, -big.AsInt64()},
         [&](SaveUserData& save, bool copy) { return save.eventData.wheelStop.price == (copy ? 300 : 0); }},
        {"eventData.wheelStop",
         {text, list},
         [&](SaveUserData& save, bool copy) { return save.eventData.wheelStop.wheel == (copy ? 0 : -1); }},
        {"eventData.items[0]",
         {text, list},
         [&](SaveUserData& save, bool copy) { return save.eventData.events.size() == (copy ? 2u : 1u); }},
        // Never a level beyond the highest that was reached, which stays.
        {"progressData.Match3Level",
         {wide},
         [&](SaveUserData& save, bool) { return save.progressData.Match3Level == 21; }},
    };
    const std::string goodText = good.Dump();
    for (const Case& damaged : cases) {
        for (const std::optional<Json>& damage : damaged.damages) {
            for (const bool copy : {true, false}) {
                const std::string where = fmt::format("{} as {}, {} the copy", damaged.place,
                                                      damage ? damage->Dump() : "removed", copy ? "with" : "without");
                const std::string text = Replaced(good, PathOf(damaged.place), damage).Dump();
                Write(LocalStorage::SavePath(), text);
                copy ? Write(LocalStorage::LastGoodPath(), goodText)
                     : (void)Files::Delete(LocalStorage::LastGoodPath());
                std::shared_ptr<SaveUserData> save;
                const std::string log = Logged([&] { save = Read(); });
                EXPECT_TRUE(damaged.holds(*save, copy)) << where;
                EXPECT_EQ(save->progressData.MaxMatch3Level, 21) << where;
                // The stars beside the coins are undamaged, unless the whole wallet is lost.
                if (copy || damaged.place != std::string_view("progressData.Currencys"))
                    EXPECT_EQ(save->progressData.Stars(), 2) << where;
                EXPECT_THAT(log, testing::HasSubstr(std::string("the save: ") + damaged.place)) << where;
                EXPECT_TRUE(save->progressData.MendedOnRead) << where;
                EXPECT_EQ(Files::Read(LocalStorage::LastGoodPath()), copy ? std::optional(goodText) : std::nullopt)
                    << where;
            }
        }
    }
}

/// The build number stays the same from one version of the game to the next, so a last good copy that lacks a key
/// this version writes was written by an earlier one, and still gives back what a damaged file lost.
TEST_F(SaveSweepTest, ACopyFromAnEarlierVersionStillMendsTheSave)
{
    const Json good = Json::Parse(Fixture());
    ASSERT_EQ(good["progressData"]["BuildNumber"].AsInt(), ResourceManager::GetGeneralSettings()->GetBuildNumber());
    const std::string earlier = Replaced(good, PathOf("progressData.GivenOnceGifts"), std::nullopt).Dump();
    Write(LocalStorage::LastGoodPath(), earlier);
    Write(LocalStorage::SavePath(), Replaced(good, PathOf("progressData.Currencys[1].value"), Json("abc")).Dump());

    const std::shared_ptr<SaveUserData> save = Read();
    EXPECT_EQ(save->progressData.Coins(), 120602);
    EXPECT_EQ(save->progressData.MaxMatch3Level, 21);
    EXPECT_TRUE(save->progressData.MendedOnRead);
    EXPECT_EQ(Files::Read(LocalStorage::LastGoodPath()), earlier);
}

/// Damages each value of a level-21 player's save in turn, at every depth, in every way, with and without the last
/// good copy, and holds each reading to the rule: the player goes on as before, every other value stays as it was, the
/// damaged one comes from the copy or else from a default that gives no level beyond what was reached, the log names
/// it, and the file never becomes the last good copy.
TEST_F(SaveSweepTest, NoDamagedValueCostsTheRestOfTheSave)
{
    const std::string fixture = Fixture();
    const auto write = Write;
    const auto read = Read;
    // The fixture as this game reads and writes it.
    write(LocalStorage::SavePath(), fixture);
    Files::Delete(LocalStorage::LastGoodPath());
    const std::shared_ptr<SaveUserData> filled = read();
    ASSERT_FALSE(filled->progressData.MendedOnRead);
    FillEmptyLists(*filled);
    write(LocalStorage::SavePath(), filled->ToString());
    const std::shared_ptr<SaveUserData> whole = read();
    ASSERT_FALSE(whole->progressData.MendedOnRead);
    const std::string good = whole->ToString();
    ASSERT_EQ(good, filled->ToString());
    const Json goodJson = Json::Parse(good);
    ASSERT_EQ(goodJson["progressData"]["MaxMatch3Level"].AsInt(), 21);

    std::map<std::string, int> violations;
    std::string examples;
    int shown = 0;
    int cases = 0;
    size_t values = 0;
    Path root;
    Walk(goodJson, root, [&](const Path& path, const Json& value) {
        // Without its progress a text is not this player's save, whatever else it holds: it gives way to the last good
        // copy whole, or else to the server's save.
        if (TextOf(path) == "progressData" || ++values % SweptOneIn != 0)
            return;
        for (const auto& [damageName, damage] : DamagesOf(value, !path.back().IsIndex())) {
            const std::string damaged = Replaced(goodJson, path, damage).Dump();
            for (const bool copy : {true, false}) {
                write(LocalStorage::SavePath(), damaged);
                copy ? write(LocalStorage::LastGoodPath(), good) : (void)Files::Delete(LocalStorage::LastGoodPath());
                std::shared_ptr<SaveUserData> save;
                const std::string log = Logged([&] { save = read(); });
                const Json readJson = Json::Parse(save->ToString());
                // A value that the field takes as it is was no damage.
                if (damage && readJson == Replaced(goodJson, path, damage))
                    continue;
                ++cases;
                std::vector<std::string> broken;
                const Json& progress = readJson["progressData"];
                if (Local().isInitialSave || progress["MaxMatch3Level"].AsInt() < 21)
                    broken.push_back("the player starts anew");
                // Everything but the damaged value is as it was; a list may have lost the record that holds it.
                const std::optional<Json> now = At(readJson, path);
                bool dropped = false;
                for (size_t length = 1; length <= path.size(); ++length)
                    if (path[length - 1].IsIndex())
                        dropped |= Replaced(goodJson, Path(path.begin(), path.begin() + length), {}) == readJson;
                if (Replaced(goodJson, path, now, 0) != readJson && !dropped)
                    broken.push_back("an undamaged value changed");
                if (copy && now != At(goodJson, path))
                    broken.push_back("not taken from the copy");
                if (progress["Match3Level"].AsInt() > goodJson["progressData"]["Match3Level"].AsInt() ||
                    progress["MaxMatch3Level"].AsInt() > 21)
                    broken.push_back("a level beyond what was reached");
                if (log.find(TextOf(path)) == std::string::npos)
                    broken.push_back("the log does not name it");
                // Neither the reading nor the next write takes the damaged file as the last good copy: a save read as
                // mended is moved aside by the next write, and so must be any other.
                const bool kept =
                    Files::Read(LocalStorage::LastGoodPath()) == (copy ? std::optional(good) : std::nullopt);
                bool movedAside = save->progressData.MendedOnRead;
                if (!movedAside) {
                    LocalStorage::WriteLocalSaves(*save);
                    for (const std::string& name : Files::List(DataFolder()))
                        if (name.starts_with("data.unreadable.")) {
                            movedAside |= Files::Read(DataFolder() + "/" + name) == damaged;
                            Files::Delete(DataFolder() + "/" + name);
                        }
                }
                if (!kept || !movedAside)
                    broken.push_back("the file may become the last good copy");
                for (const std::string& kind : broken)
                    ++violations[kind];
                if (!broken.empty()) {
                    ++violations["cases"];
                    std::string example =
                        fmt::format("{} as {}, {} the copy:", TextOf(path), damageName, copy ? "with" : "without");
                    for (const std::string& kind : broken)
                        example += " " + kind + ";";
                    if (++shown <= 40)
                        examples += example + "\n";
                }
            }
        }
    });
    std::string summary = fmt::format("{} cases", cases);
    for (const auto& [kind, count] : violations)
        summary += fmt::format("; {}: {}", kind, count);
    std::printf("%s\n", summary.c_str());
    EXPECT_EQ(violations["cases"], 0) << summary << "\n" << examples;
}

} // namespace
