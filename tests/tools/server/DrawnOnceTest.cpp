// The local server's kept drawings, such as the players' faces, asked for by many at once.

#include "server/topics/DrawnOnce.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(DrawnOnceTest, AKeyIsDrawnOnceHoweverManyAskForItAtOnce)
{
    constexpr int Askers = 32;
    std::atomic<int> drawings = 0, arrived = 0;
    DrawnOnce<int, std::string> kept([&](const int& key) -> std::optional<std::string> {
        ++drawings;
        // Long enough for every other asker to come while this draws.
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             arrived < Askers && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);
        return "face " + std::to_string(key);
    });
    std::vector<std::optional<std::string>> got(Askers);
    std::vector<std::thread> askers;
    for (int i = 0; i < Askers; ++i)
        askers.emplace_back([&, i] {
            ++arrived;
            got[i] = kept.Get(7);
        });
    for (std::thread& asker : askers)
        asker.join();
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(got, std::vector<std::optional<std::string>>(Askers, "face 7"));
    EXPECT_EQ(kept.Get(7), "face 7");
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(kept.Size(), 1u);
}

TEST(DrawnOnceTest, DifferentKeysAreDrawnSideBySideAndNobodyWaitsForTheDrawingOfOthers)
{
    // The first key's drawing lasts until the second's has been drawn: drawn one at a time, the second never would.
    std::mutex mutex;
    std::condition_variable changed;
    bool secondDrawn = false;
    DrawnOnce<int, std::string> kept([&](const int& key) -> std::optional<std::string> {
        std::unique_lock lock(mutex);
        if (key == 2) {
            secondDrawn = true;
            changed.notify_all();
            return "second";
        }
        return changed.wait_for(lock, 10s, [&] { return secondDrawn; }) ? "first, beside the second" : "first alone";
    });
    std::optional<std::string> first;
    std::thread drawing([&] { first = kept.Get(1); });
    // The first is being drawn, or about to be; either way the second does not wait for it.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(kept.Get(2), "second");
    drawing.join();
    EXPECT_EQ(first, "first, beside the second");
}

TEST(DrawnOnceTest, ADrawingThatFailsOrMakesNothingIsKeptByNobodyAndDrawnAgainByTheNext)
{
    int drawings = 0;
    DrawnOnce<int, std::string> kept([&](const int&) -> std::optional<std::string> {
        switch (++drawings) {
        case 1: return std::nullopt;
        case 2: throw std::bad_alloc();
        case 3: throw std::runtime_error("the pattern is damaged");
        default: return "drawn";
        }
    });
    EXPECT_EQ(kept.Get(1), std::nullopt);
    EXPECT_EQ(kept.Size(), 0u);
    // What a drawing threw reaches the asker, as a failed allocation must to be answered as one.
    EXPECT_THROW(kept.Get(1), std::bad_alloc);
    EXPECT_THROW(kept.Get(1), std::runtime_error);
    EXPECT_EQ(kept.Size(), 0u);
    EXPECT_EQ(kept.Get(1), "drawn");
    EXPECT_EQ(kept.Get(1), "drawn");
    EXPECT_EQ(drawings, 4);
}

TEST(DrawnOnceTest, ThoseWhoWaitedForAFailedDrawingGetItsFailureAndAreNotLeftWaiting)
{
    std::atomic<bool> secondAsking = false;
    std::atomic<int> drawings = 0;
    DrawnOnce<int, std::string> kept([&](const int&) -> std::optional<std::string> {
        if (++drawings > 1)
            return "drawn";
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             !secondAsking && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);
        throw std::bad_alloc();
    });
    std::thread first([&] { EXPECT_THROW(kept.Get(1), std::bad_alloc); });
    while (drawings == 0)
        std::this_thread::sleep_for(1ms);
    secondAsking = true;
    // It waited for the first drawing, or came after it and drew anew.
    try {
        EXPECT_EQ(kept.Get(1), "drawn");
    } catch (const std::bad_alloc&) {
    }
    first.join();
    EXPECT_EQ(kept.Get(1), "drawn");
}

} // namespace
