// Two installs of the game, each in a data folder of its own, share one server.

#include <functional>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "platform/DesktopFacebook.h"
#include "server/ConstantsNetwork.h"
#include "support/EngineTest.h"

extern char** environ;

using namespace engine;

namespace {

constexpr char FacebookPlayer[] = "4242";

class InstallsTest : public EngineTest {
protected:
    InstallsTest() : server(DataFolder() + "/server") {}

    /// Plays a script as a run of the game in its own process, with the data of that install.
    void Run(const std::string& install, const std::string& script) const
    {
        const std::string folder = DataFolder() + "/" + install, file = folder + ".play";
        for (const char* name : {ConstantsNetwork::KeyFileName, platform::DesktopFacebook::KeyFileName}) {
            const std::string key = std::string("/") + name;
            Files::Write(folder + key, Files::Read(DataFolder() + key).value(), FileAccess::OwnerOnly).OrThrow();
        }
        Files::Write(file, script).OrThrow();
        const std::string program = ProgramFolder() + "/gametool";
        const char* arguments[] = {program.c_str(), "run", "--data", folder.c_str(), file.c_str(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << install << ":\n" << script;
    }
    std::string Start() const { return "game --server " + server.Url() + "\n"; }
    std::string ToTown() const
    {
        return Start() + "wait-for object SceneLoadingScreen/Buttons/Play\ntap SceneLoadingScreen/Buttons/Play\n"
                         "wait-for window GameUI\n";
    }

    /// The value of a line of an install's settings file, as it is stored there.
    std::string Setting(const std::string& install, const std::string& key) const
    {
        for (const std::string& line : Split(Files::Read(DataFolder() + "/" + install + "/settings.txt").value(), '\n'))
            if (const auto words = Split(line, ' '); words.size() == 3 && words[1] == key)
                return words[2];
        return {};
    }
    /// Spoils the value of a line of an install's settings file, which then cannot be read.
    void Spoil(const std::string& install, const std::string& key) const
    {
        const std::string path = DataFolder() + "/" + install + "/settings.txt";
        std::string text = Files::Read(path).value();
        const size_t line = text.find(" " + key + " ");
        ASSERT_NE(line, std::string::npos);
        text.replace(line + key.size() + 2, 8, "spoiled!");
        Files::Write(path, text).OrThrow();
    }

    gametool::LocalServer server;
};

TEST_F(InstallsTest, ASaveComesBackOnAnotherInstallThroughFacebook)
{
    // The first phone: a player who logs in to Facebook, collects coins and puts the game away.
    Run("phone", Start() + "wait-for scene Match3Scene\nquit\n");
    Run("phone", fmt::format("facebook-player {}\n{}own 555 coins\nwindow Settings\ntap Account/Facebook\nwait 3\n"
                             "expect text \"Log out\"\nfocus off\nwait 2\nquit\n",
                             FacebookPlayer, ToTown()));

    // A new tablet starts as a new player, then logs in to the same Facebook account and takes its save.
    Run("tablet", Start() + "wait-for scene Match3Scene\nquit\n");
    Run("tablet", fmt::format("facebook-player {}\n{}expect not owns 555 coins\nwindow Settings\ntap Account/Facebook\n"
                              "wait-for window SavesResolverWindow\ntap SavesResolverWindow/Panel/Cloud/Choose\n"
                              "tap text:Yes\nwait-for not window SavesResolverWindow\n"
                              "wait-for window GameUI\nwait 2\nexpect owns 555 coins\nquit\n",
                              FacebookPlayer, ToTown()));
    // And it stays with the tablet.
    Run("tablet", ToTown() + "expect owns 555 coins\nquit\n");
}

TEST_F(InstallsTest, AnInstallWhoseGameTokenCannotBeReadLogsInToItsAccountAgain)
{
    Run("phone", Start() + "wait-for scene Match3Scene\nquit\n");
    const std::string tag = Setting("phone", KelpConstants::GetKeyUserTag()),
                      token = Setting("phone", KelpConstants::GetKeyGameToken());
    ASSERT_FALSE(tag.empty());
    Spoil("phone", KelpConstants::GetKeyGameToken());

    Run("phone", ToTown() + "quit\n");
    EXPECT_EQ(Setting("phone", KelpConstants::GetKeyUserTag()), tag);
    // The game keeps the new token that its account was given.
    EXPECT_NE(Setting("phone", KelpConstants::GetKeyGameToken()), token);
    Run("phone", ToTown() + "quit\n");
    EXPECT_EQ(Setting("phone", KelpConstants::GetKeyUserTag()), tag);
}

TEST_F(InstallsTest, AnInstallWhoseSettingsFileIsLostKeepsItsAccount)
{
    // The file holds the login: without it the game came back as a new player of the server, without the account's
    // clan, friends and progress there.
    Run("phone", Start() + "wait-for scene Match3Scene\nquit\n");
    const std::string tag = Setting("phone", KelpConstants::GetKeyUserTag());
    ASSERT_FALSE(tag.empty());
    const std::string path = DataFolder() + "/phone/settings.txt";
    const struct {
        const char* damage;
        std::function<void()> apply;
    } cases[] = {
        {"deleted", [&] { Files::Delete(path).OrThrow(); }},
        {"emptied", [&] { Files::Write(path, "").OrThrow(); }},
        {"zeroed", [&] { Files::Write(path, std::string(Files::Read(path)->size(), '\0')).OrThrow(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        each.apply();
        Run("phone", ToTown() + "quit\n");
        EXPECT_EQ(Setting("phone", KelpConstants::GetKeyUserTag()), tag);
    }
}

} // namespace
