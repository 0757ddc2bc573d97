/*
 * Drives the level statistics controller and compares its state in memory with starsOffline.json
 * in the data folder and with the requests the test server recorded. A test prepares the file,
 * calls Start to build a controller from it, reports wins or asks the server for stars, then reads
 * the file back. Two stores are watched side by side: DictLevelStats, the map by level, whose
 * stars an answer may lower, and listOfflineStarInfo, the list behind the file, which keeps the
 * best. The file must be written before Start, because that is when it is read.
 */
#include "social/ranking/LevelStatsController.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/reflect/Codec.h"
#include "match3/level/Match3Type.h"
#include "server/facebook/FacebookActions.h"
#include "social/SocialServerTest.h"
#include "social/ranking/RobotSettings.h"

using namespace engine;

namespace {

class LevelStatsControllerTest : public SocialServerTest {
protected:
    // A file that cannot be read gives an empty text, so the comparison fails as a plain
    // expectation with both texts shown.
    static std::string File() { return Files::Read(DataFolder() + "/starsOffline.json").value_or(""); }
    // Reads the disk again at every call, so it shows what was saved and not what the controller
    // holds in memory.
    static Json Stored() { return Json::Parse(File())["itemdata"]; }
    /// A new controller reads the file, as a new start does.
    static Ref<LevelStatsController> Start()
    {
        // The previous controller has to be gone before the next is created, or its state in
        // memory could answer in place of the file.
        if (LevelStatsController::HasInstance())
            DestroyImmediately(LevelStatsController::Instance()->Owner());
        return LevelStatsController::CreateInstance(true);
    }
    static void WriteFile(const std::vector<LevelStatsItem>& items)
    {
        // A fatal assertion needs a function that returns void, and on failure it leaves this
        // helper alone: the test that called it runs on with the failure recorded.
        ASSERT_TRUE(Files::Write(DataFolder() + "/starsOffline.json",
                                 ToJson(LevelStarsProgressOffline{.itemdata = items}).Dump()));
    }
};

TEST_F(LevelStatsControllerTest, WonLevelsKeepTheirBestAndTheFileKeepsItsFormAcrossAStart)
{
    Files::Delete(DataFolder() + "/starsOffline.json");
    Ref<LevelStatsController> stats = Start();
    // A start without a file writes the empty form at once, before any level is won.
    EXPECT_EQ(File(), R"({"i":0,"itemdata":[]})");

    stats->UpdateLevelStars(5, 3, 800);
    // Fewer stars but a higher score than the win before. The two are kept apart, so the item ends
    // with 3 stars from the first call and 900 points from the second.
    stats->UpdateLevelStars(5, 2, 900);
    // Compares pointers: after a win the map and the list share one item, so a change through one
    // is seen through the other.
    EXPECT_EQ(stats->DictLevelStats.at(5), stats->listOfflineStarInfo.at(0));
    // The time is not known beforehand, so it is read from the item and put into the expected
    // text.
    const std::int64_t made = stats->DictLevelStats.at(5)->firsttime;
    // Doubled braces are literal braces to fmt. The whole text is compared, so the order of the
    // keys counts too, and attempts and wins still at 0 show that UpdateLevelStars leaves them
    // alone.
    EXPECT_EQ(File(), fmt::format(R"({{"i":0,"itemdata":[{{"levelid":5,"attempts":0,"wins":0,"fails":0,)"
                                  R"("bestscores":900,"beststars":3,"leastmoves":0,"firsttime":{}}}]}})",
                                  made));
    stats = Start();
    EXPECT_EQ(stats->GetLevelStars(5), 3);
    EXPECT_EQ(stats->GetLevelStars(6), 0);
    EXPECT_EQ(stats->DictLevelStats.at(5)->beststars, 3);
}

TEST_F(LevelStatsControllerTest, TheServersStarsReplaceTheMapWhileTheFileKeepsTheBest)
{
    WriteFile({{.levelid = 4, .beststars = 3}, {.levelid = 7, .beststars = 2}});
    // The request asks for levels up to this one; it comes back below as "to".
    Progress().MaxMatch3Level = 9;
    const Ref<LevelStatsController> stats = Start();
    // The answer names level 4 alone. Level 7 is known from the file and must stay in the map,
    // which makes the two levels delivered.
    Answer("levelstats.alllevelstar",
           Json::Object({{"listLevelStarItem", Json::Array({Json::Object({{"level", 4}, {"stars", 1}})})}}));
    size_t delivered = 0;
    stats->OnMapLevelStarsListReady += [&](const LevelStatsController::LevelStatsMap& map) { delivered = map.size(); };
    stats->TryGetMapLevelStar(true, 1, 0);
    Settle();
    EXPECT_EQ(Sent("levelstats.alllevelstar").at(0)["to"], Json(9));
    EXPECT_EQ(delivered, 2u);
    EXPECT_TRUE(stats->MapLevelStarListReady);
    // The map now says 1 while the file still says 3, so the server's stars must not be written
    // through to the item that gets saved.
    EXPECT_EQ(stats->DictLevelStats.at(4)->beststars, 1);
    EXPECT_EQ(Stored()[0]["beststars"], Json(3));

    // An answer that comes after a level first won in this run, and so leaves it out, lowers only the map.
    stats->UpdateLevelStars(8, 3, 500);
    Answer("levelstats.alllevelstar",
           Json::Object({{"listLevelStarItem", Json::Array({Json::Object({{"level", 8}, {"stars", 0}})})}}));
    stats->TryGetMapLevelStar(true, 1, 0);
    Settle();
    EXPECT_EQ(stats->DictLevelStats.at(8)->beststars, 0);
    // The map holds 0 for this level, so GetLevelStars answers from the kept best and not from the
    // map.
    EXPECT_EQ(stats->GetLevelStars(8), 3);
    // Index 2, because level 8 was appended after levels 4 and 7 from the file.
    EXPECT_EQ(Stored()[2]["beststars"], Json(3));

    // A refused answer falls back to the file and still delivers.
    Answer("levelstats.alllevelstar", Json(), "error");
    // Set back to 0 so that the old count of 2 cannot pass for a new delivery.
    delivered = 0;
    stats->OnMapLevelStarsListReady += [&](const LevelStatsController::LevelStatsMap& map) { delivered = map.size(); };
    stats->TryGetMapLevelStar(true, 1, 0);
    Settle();
    // Levels 4, 7 and 8, and the stars that the answers had lowered to 1 and 0 are back at 3.
    EXPECT_EQ(delivered, 3u);
    EXPECT_EQ(stats->DictLevelStats.at(4)->beststars, 3);
    EXPECT_EQ(stats->DictLevelStats.at(8)->beststars, 3);
}

TEST_F(LevelStatsControllerTest, MergingTakesTheBestOfEachCountAndNoMovesIsNoBest)
{
    WriteFile({{.levelid = 3,
                .attempts = 4,
                .wins = 1,
                .fails = 3,
                .bestscores = 500,
                .beststars = 1,
                .leastmoves = 12,
                .firsttime = 111}});
    const Ref<LevelStatsController> stats = Start();
    // The rows run in order on one controller, so each starts from what the last one left.
    // Attempts take the larger count: 4 against 2 stays 4, then 6 wins, then an unset count leaves
    // 6. Moves take the smaller, except that 0 means no record: 12 survives 0 and 15 and gives way
    // to 9.
    const struct {
        LevelStatsItem incoming;
        int leastmoves, attempts;
    } cases[] = {
        {{.levelid = 3, .attempts = 2, .leastmoves = 0}, 12, 4},
        {{.levelid = 3, .attempts = 6, .leastmoves = 15}, 12, 6},
        {{.levelid = 3, .leastmoves = 9}, 9, 6},
    };
    for (const auto& c : cases) {
        stats->UpdateStarOfflineDataItem(std::make_shared<LevelStatsItem>(c.incoming));
        const LevelStatsItem& kept = *stats->listOfflineStarInfo.at(0);
        EXPECT_EQ(kept.leastmoves, c.leastmoves);
        EXPECT_EQ(kept.attempts, c.attempts);
        // No row sets firsttime or bestscores, so 111 and 500 show that unset values do not
        // overwrite known ones.
        EXPECT_EQ(kept.firsttime, 111);
        EXPECT_EQ(kept.bestscores, 500);
    }
    // The same level merges into its item instead of adding a second one.
    EXPECT_EQ(stats->listOfflineStarInfo.size(), 1u);
}

TEST_F(LevelStatsControllerTest, TheMergeTrimsTheFileToItsNewestItemsAndAWinDoesNot)
{
    std::vector<LevelStatsItem> items;
    // Two more than the 10000 that a start keeps. Items are dropped from the front, so levels 1
    // and 2 go and level 3 becomes the first.
    for (int level = 1; level <= 10002; ++level)
        items.push_back({.levelid = level});
    WriteFile(items);
    const Ref<LevelStatsController> stats = Start();
    EXPECT_EQ(stats->listOfflineStarInfo.size(), 10000u);
    EXPECT_EQ(stats->listOfflineStarInfo.front()->levelid, 3);
    // A win appends and saves without trimming: 10000 + 1 items reach the file.
    stats->UpdateLevelStars(20000, 1, 10);
    EXPECT_EQ(Stored().Size(), 10001u);
}

TEST_F(LevelStatsControllerTest, ADamagedOrUnwritableFileNeitherStopsTheGameNorLosesAWin)
{
    const std::string path = DataFolder() + "/starsOffline.json";
    // Bytes that are no JSON, JSON cut off in the middle, and sound JSON whose itemdata is not a
    // list. Nothing is salvaged from the cut one, although level 5 can still be read in it.
    for (const std::string damaged :
         {"\x01\x02garbage", R"({"i":0,"itemdata":[{"levelid":5,"beststars")", R"({"i":0,"itemdata":"x"})"}) {
        ASSERT_TRUE(Files::Write(path, damaged));
        const Ref<LevelStatsController> stats = Start();
        EXPECT_TRUE(stats->listOfflineStarInfo.empty()) << damaged;
        EXPECT_EQ(File(), R"({"i":0,"itemdata":[]})") << damaged;
    }

    // A folder in the file's place makes every write fail.
    ASSERT_TRUE(Files::Delete(path));
    ASSERT_TRUE(Files::Write(path + "/in-the-way", "x"));
    Ref<LevelStatsController> stats = Start();
    stats->UpdateLevelStars(8, 2, 500);
    EXPECT_EQ(stats->GetLevelStars(8), 2);
    ASSERT_TRUE(Files::DeleteFolder(path));
    // The win on level 8 could not be saved and lived on in memory. Each save writes the whole
    // list, so this one carries level 8 to the disk as well.
    stats->UpdateLevelStars(9, 1, 100);
    stats = Start();
    EXPECT_EQ(stats->GetLevelStars(8), 2);
    EXPECT_EQ(stats->GetLevelStars(9), 1);
}

TEST_F(LevelStatsControllerTest, FriendsScoresAndRobotsMakeARanking)
{
    const Ref<LevelStatsController> stats = Start();
    stats->SetFriendScore("F1", Match3Type::Default, "K", 3, 400);
    stats->SetFriendScore("F1", Match3Type::Default, "K", 12, 300);
    stats->SetFriendScore("F2", Match3Type::Default, "K", 3, 900);
    EXPECT_EQ(LevelStatsController::LevelKey(Match3Type::Default, "K", 12), "0_K_12");
    EXPECT_EQ(stats->GetFriendMaxLevel("F1"), 12);
    EXPECT_EQ(stats->GetFriendMaxLevel("none"), 0);
    // Each friend counts with one score. For F1 it is the 300 of level 12, the highest level, and
    // not the 400 of level 3.
    EXPECT_EQ(stats->GetAllLvelAveScore(), (300 + 900) / 2);
    EXPECT_EQ(stats->GetRankEditor(Match3Type::Default, "K", 3).size(), 2u);

    // Without a Facebook login only the level's robots rank, highest first.
    const std::vector<ScoreRankData> ranking = stats->GetRank(Match3Type::Default, "", 1, true);
    ASSERT_GE(ranking.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(ranking, &ScoreRankData::isRobot));
    // std::less uses the operator< of ScoreRankData, so the check follows the order that the type
    // itself defines.
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::less()));
    // A robot's picture can be had from the icon cache under its facebookid once GetRank has
    // returned.
    EXPECT_TRUE(FacebookActions::LoadFriendIconFormCache(ranking[0].facebookid));
    EXPECT_TRUE(stats->GetRank(Match3Type::Default, "", 1, false).empty());
}

TEST_F(LevelStatsControllerTest, TheShortFormReadsBackWhatItWrites)
{
    // bestscores is left unset, as the short text below has no field for it.
    const LevelStarsProgressOffline offline{.itemdata = {{.levelid = 2,
                                                          .attempts = 3,
                                                          .wins = 1,
                                                          .fails = 2,
                                                          .beststars = 2,
                                                          .leastmoves = 7,
                                                          .firsttime = 1709553600}}};
    const Json compact = offline.ToCompactJson();
    // The short form writes i and ft as floating-point numbers, hence the ".0", which the long
    // form does not have.
    EXPECT_EQ(compact.Dump(),
              R"({"i":0.0,"lvl":[{"lv":2,"star":2,"atp":3,"win":1,"fls":2,"mvs":7,"ft":1709553600.0}]})");
    // Comparing the long forms covers every field they write and needs no equality operator on the
    // items.
    EXPECT_EQ(ToJson(LevelStarsProgressOffline::FromCompactJson(compact)), ToJson(offline));
}

} // namespace
