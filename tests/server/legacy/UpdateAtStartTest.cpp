// The version check of a real start against the local server, which tells the versions that its folder names.

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Script.h"
#include "support/EngineTest.h"

using namespace engine;
using gametool::Play;

namespace {

class UpdateAtStartTest : public EngineTest {
protected:
    /// The server names builds that many numbers newer than this one.
    void Publish(int newer, int least)
    {
        const int build = ResourceManager::GetGeneralSettings()->GetBuildNumber();
        Files::Write(DataFolder() + "/versions.json",
                     fmt::format(R"({{"status":"ok","data":{{"android":"{}","androidLeast":{}}}}})", build + newer,
                                 least ? build + least : 0))
            .OrThrow();
    }

    gametool::LocalServer server;
};

TEST_F(UpdateAtStartTest, AnOutdatedBuildMayPutTheUpdateOffAndGoOn)
{
    Publish(10, 0);
    Play("game --server " + server.Url() +
         "\nwait-for window UpdatePopup\nexpect text Later\nexpect not text Exit\ntap UpdatePopup/Panel/Buttons/Skip\n"
         "wait-for --seconds 60 scene Match3Scene");
}

TEST_F(UpdateAtStartTest, ABuildOlderThanTheLeastSupportedStaysOnTheUpdate)
{
    Publish(10, 5);
    Play("game --server " + server.Url() +
         "\nwait-for window UpdatePopup\nexpect text Exit\nexpect not text Later\nback\nwait 30\n"
         "expect window UpdatePopup\nexpect not scene Match3Scene");
}

} // namespace
