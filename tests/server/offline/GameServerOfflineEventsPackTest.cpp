/*
 * Checks how a pack of offline events authorizes its upload, stamps and drops its events, and how
 * the client takes the server's answer. The first two tests drive a pack directly with a made-up
 * session string. The last one hands ready-made answers to GameServer, whose current session
 * carries over from one call to the next, so the order of its calls matters.
 */
#include "server/offline/GameServerOfflineEventsPack.h"

#include "game/app/AppUtils.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/PlayerTest.h"

namespace {

using GameServerOfflineEventsPackTest = PlayerTest;

TEST_F(GameServerOfflineEventsPackTest, APackAuthorizesItsUploadOnlyWithARealSession)
{
    for (const char* session : {"", "UNAUTH"})
        EXPECT_FALSE(GameServerOfflineEventsPack(session).IsAuthorized(GameServerAuthType::Session)) << session;
    const GameServerOfflineEventsPack pack("abc");
    EXPECT_TRUE(pack.IsAuthorized(GameServerAuthType::Session));
    EXPECT_EQ(pack.GetAuthorizationString(GameServerAuthType::Session), "Session abc");
    // Bearer and Facebook raise an error here instead of answering false or an empty text, so a
    // caller must not probe a pack with them.
    EXPECT_THROW(pack.IsAuthorized(GameServerAuthType::Bearer), engine::Error);
    EXPECT_THROW(pack.GetAuthorizationString(GameServerAuthType::Facebook), engine::Error);
}

TEST_F(GameServerOfflineEventsPackTest, EventsTakeTheStockOfTheirMomentAndOnlySentOnesAreRemoved)
{
    Game().AddCoins(120);
    GameServerOfflineEventsPack pack("abc");
    pack.AddEvent(GameServerOfflineEventType::SetLevel, true, 5000);
    // Without an explicit time the event takes the current one; the check below allows a second
    // between the stamp and the comparison.
    pack.AddEvent(GameServerOfflineEventType::Login, false);
    EXPECT_EQ(pack.List()[0].time, 5000);
    EXPECT_GE(pack.List()[1].time, AppUtils::GetCurrentUnixTimestampMillis() - 1000);
    EXPECT_EQ(pack.List()[0].coins, Game().GetCoins());
    EXPECT_EQ(pack.List()[0].type(), "SET_LEVEL");

    pack.List()[0].Status = GameServerOfflineEventStatus::Sent;
    // The reset takes the Sent mark off again, so the removal that follows finds nothing to drop
    // and both events stay.
    pack.ResetSentEvents();
    pack.RemoveSentEvents();
    EXPECT_EQ(pack.List().size(), 2u);
    pack.List()[1].Status = GameServerOfflineEventStatus::Sent;
    pack.RemoveSentEvents();
    ASSERT_EQ(pack.List().size(), 1u);
    EXPECT_EQ(pack.List()[0].eventType, GameServerOfflineEventType::SetLevel);

    pack.List()[0].SetType("LOGIN");
    EXPECT_EQ(pack.List()[0].eventType, GameServerOfflineEventType::Login);
    EXPECT_THROW(pack.List()[0].SetType("login"), engine::Error);
}

TEST_F(GameServerOfflineEventsPackTest, AnAnswerToAnUploadTellsItsStatusAndRenewsOnlyTheSessionItWasRecordedUnder)
{
    GameServer& client = GameServer::Instance();
    std::vector<GameServerResponseStatus> heard;
    const auto listen = [&](GameServerResponseStatus status) { heard.push_back(status); };
    GameServerResponse<TrackOfflineEventResponseDTO> answer;
    answer.SetStatus("ok");
    answer.data = TrackOfflineEventResponseDTO{"fresh"};

    // Without a session of its own the client takes none.
    client.OnTrackEventOffline(answer, "UNAUTH", listen);
    EXPECT_EQ(client.GetCurrentSessionId(), "UNAUTH");
    client.GetAccount()->SetLinked("old");
    // This answer belongs to "other" while the account now runs on "old": the listener still hears
    // Ok, but "fresh" is not adopted.
    client.OnTrackEventOffline(answer, "other", listen);
    EXPECT_EQ(client.GetCurrentSessionId(), "old");
    answer.SetStatus("error");
    client.OnTrackEventOffline(answer, "old", listen);
    EXPECT_EQ(client.GetCurrentSessionId(), "old");
    answer.SetStatus("ok");
    client.OnTrackEventOffline(answer, "old", listen);
    EXPECT_EQ(client.GetCurrentSessionId(), "fresh");
    EXPECT_EQ(heard, (std::vector{GameServerResponseStatus::Ok, GameServerResponseStatus::Ok,
                                  GameServerResponseStatus::GameError, GameServerResponseStatus::Ok}));
}

} // namespace
