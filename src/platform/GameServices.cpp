/*
 * Answers sign-in and reports from the `outcome` set on the object, and keeps what succeeded in
 * its public members. Sign-in and both reports pass through `Answer`, whose result decides whether
 * the state changes, so a failed call leaves it as it was.
 */
#include "platform/GameServices.h"

#include "platform/StandInNotice.h"

namespace platform {

std::unique_ptr<GameServices> GameServices::MakeDefault()
{
    return std::make_unique<DesktopGameServices>();
}

void DesktopGameServices::Authenticate(Callback done)
{
    if (Answer(std::move(done)))
        player = Player{"desktop-player", "Robin"};
}

void DesktopGameServices::ReportScore(std::int64_t score, const std::string& board, Callback done)
{
    // The latest report wins, even a lower one: 500 and then 300 leaves 300.
    if (Answer(std::move(done)))
        scores[board] = score;
}

void DesktopGameServices::ReportProgress(const std::string& achievement, double percent, Callback done)
{
    if (Answer(std::move(done)))
        achievements[achievement] = percent;
}

void DesktopGameServices::ShowAchievements()
{
    shownScreens.emplace_back("achievements");
    StandInNotice::Show("Achievements");
}

void DesktopGameServices::ShowLeaderboard()
{
    shownScreens.emplace_back("leaderboard");
    StandInNotice::Show("Leaderboard");
}

bool DesktopGameServices::Answer(Callback done) const
{
    // `Cancel` counts as a failure too, so `done` gets false.
    const bool success = outcome == Outcome::Succeed;
    AnswerLater(std::bind_front(std::move(done), success));
    return success;
}

} // namespace platform
