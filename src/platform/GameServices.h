#pragma once

#include "platform/Service.h"
#include "platform/StandIn.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The phone's own player accounts, with their leaderboards and achievements.
class GameServices : public Service<GameServices> {
public:
    using Callback = std::function<void(bool success)>;

    struct Player {
        std::string id;
        std::string name;
        bool underage = false;
    };

    static std::unique_ptr<GameServices> MakeDefault();

    /// Nothing until someone has signed in.
    virtual std::optional<Player> LocalPlayer() const = 0;
    bool IsAuthenticated() const { return LocalPlayer().has_value(); }
    virtual void Authenticate(Callback done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Callback done) = 0;
    /// 100 percent completes the achievement.
    virtual void ReportProgress(const std::string& achievement, double percent, Callback done) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard() = 0;
};

/// The desktop stand-in, which keeps the reports. It starts signed out.
class DesktopGameServices : public GameServices {
public:
    std::optional<Player> LocalPlayer() const override { return player; }
    void Authenticate(Callback done) override;
    void ReportScore(std::int64_t score, const std::string& board, Callback done) override;
    void ReportProgress(const std::string& achievement, double percent, Callback done) override;
    /// The phone's own screens; here a notice says what they would show.
    void ShowAchievements() override;
    void ShowLeaderboard() override;

    Outcome outcome = Outcome::Succeed;
    std::optional<Player> player;
    std::map<std::string, std::int64_t> scores;
    std::map<std::string, double> achievements;
    std::vector<std::string> shownScreens;

private:
    /// Sends `done` the outcome, and tells whether that is a success.
    bool Answer(Callback done) const;
};

} // namespace platform
