/*
 * Checks what the game keeps on disk about other players: their list, their scores by level and
 * their pictures. The tests feed it a server answer made by hand and then drop the list in memory,
 * so that the next question has to be answered from the file. Pictures come from a small local web
 * server, which also counts the requests made.
 */
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "server/records/FacebookRecords.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

class PlayerCacheTest : public PlayerTest {
protected:
    // Answers as the server would, with players named Player0, Player1 and so on. Without a
    // picture function they all get a file address, which must not be loaded.
    static void Receive(int players, const std::function<std::string(int)>& picture = {})
    {
        FacebookPlayerListResponse answer;
        answer.SetStatus("ok");
        answer.data.emplace();
        for (int i = 0; i < players; ++i)
            answer.data->fbPlayerList.push_back(
                {"Player" + std::to_string(i), picture ? picture(i) : "file:///etc/passwd"});
        Game().OnGetFacebookPlayerList(answer);
        RunFrames(3);
    }

    const std::string file = DataFolder() + "/playerInfo.json";
};

TEST_F(PlayerCacheTest, PlayersAndTheLatestScoresOfALevelOutliveTheRun)
{
    Receive(35);
    Game().SaveLevelDataToLocal({7, {{100, -1}}});
    Game().SaveLevelDataToLocal({7, {{200, 3}}});
    // The names must not be readable as plain text in the file.
    EXPECT_EQ(Files::Read(file)->find("Player1"), std::string::npos);
    EXPECT_FALSE(GameController::LoadImage("Player1"));

    // With the list in memory gone, what follows can come only from the file.
    Game().fbPlayerDataListFromLocal.reset();
    ASSERT_TRUE(Game().GetLevelDataFromLocal(7));
    // The second save for level 7 replaced the first, so there is one level in the list, with the
    // score of 200.
    EXPECT_EQ(Game().GetLevelDataFromLocal(7)->playerScoreDataList.at(0).score, 200);
    EXPECT_EQ(Game().fbPlayerDataListFromLocal->levelDataList.size(), 1);
    EXPECT_EQ(Game().fbPlayerDataListFromLocal->fbPlayerData.size(), 29);
}

TEST_F(PlayerCacheTest, ThePicturesOfTheFirstThirtyAreFetchedFromTheWebOnly)
{
    LoopbackServer server;
    server.Serve("/face.png", "picture");
    Receive(35, [&](int i) { return i == 3 ? std::string("file:///etc/passwd") : server.Url("/face.png"); });
    // The pictures come on the network's threads, in any order.
    ASSERT_TRUE(RunInRealTimeUntil(
        [] {
            for (int i = 0; i < 30; ++i)
                if (i != 3 && !GameController::LoadImage("Player" + std::to_string(i)))
                    return false;
            return true;
        },
        60));
    // Gives requests that should not be made a second to arrive before they are counted.
    RunSeconds(1);
    // The first thirty players less Player3, whose address is not a web one, make 29.
    EXPECT_EQ(server.Requests().size(), 29u);
    EXPECT_EQ(GameController::LoadImage("Player0"), "picture");
    EXPECT_FALSE(GameController::LoadImage("Player3"));
    EXPECT_FALSE(GameController::LoadImage("Player30"));
}

TEST_F(PlayerCacheTest, ADamagedFileCountsAsNoCacheAndIsReplaced)
{
    Files::Write(file, "rubbish");
    EXPECT_FALSE(Game().CheckIfGetFBPlayerFromLocal());
    Receive(2);
    // Without this the list just received would answer from memory and the damaged file would go
    // unnoticed.
    Game().fbPlayerDataListFromLocal.reset();
    EXPECT_TRUE(Game().CheckIfGetFBPlayerFromLocal());
}

TEST_F(PlayerCacheTest, PicturesStayInTheirFolderAndAreNeverReplaced)
{
    const std::vector<std::string> names{"../escape", "a/b", "a%2Fb", "Zoë"};
    for (const std::string& name : names) {
        Game().SaveImage(name + ".png", name);
        // The second picture under the same name is ignored, so the first one is read back.
        Game().SaveImage(name + ".png", "newer");
        EXPECT_EQ(GameController::LoadImage(name), name);
    }
    // One file for each name shows that no picture left the folder and that "a/b" and "a%2Fb" did
    // not end up in the same file.
    EXPECT_EQ(Files::List(DataFolder() + "/Images").size(), names.size());
}

} // namespace
