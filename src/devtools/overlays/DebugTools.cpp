/*
 * Fills a fixed set of text rows with build and session details on each update. `OnStart` reads
 * the version, the P values and the session id once, so later changes to them don't show; `Lines`
 * reads the last level afresh each time.
 */
#include "devtools/overlays/DebugTools.h"

#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "match3/refill/DodController.h"
#include "server/GameServer.h"

using namespace engine;
using Match3Engine::DodController;

ENGINE_TYPE(DebugTools, Component);

namespace {

/// A session id authorises requests, so no more of it is shown than tells sessions apart.
std::string Masked(const std::string& sessionId)
{
    // Shows a quarter of the id, at most 4 characters: 8 characters show 2, 40 show 4, and fewer
    // than 4 show only the asterisks.
    return sessionId == "UNAUTH" ? sessionId : sessionId.substr(0, std::min<size_t>(4, sessionId.size() / 4)) + "****";
}

} // namespace

void DebugTools::Describe(TypeBuilder<DebugTools>& type)
{
    ENGINE_REQUIRED(type, rows);
}

void DebugTools::OnStart()
{
    bundleVersion = AppUtils::GetGameVersion();
    if (GameController::HasInstance())
        realP = GameController::Instance()->GetBoosterCompensation();
    if (DodController::HasInstance())
        currentP = DodController::Instance()->currentP;
    // Masked before it is stored, so the member doesn't hold the full id.
    sessionId = Masked(GameServer::Instance().GetCurrentSessionId());
    Scenes::KeepAcrossScenes(Owner());
}

std::vector<std::string> DebugTools::Lines() const
{
    std::vector<std::string> lines{"version:" + bundleVersion};
    if (GameController::HasInstance()) {
        lines.push_back("UID:" + sessionId);
        lines.push_back(fmt::format("LAST LEVEL:{}", KeyValueStore::GetInt("lastLevel")));
        lines.push_back(fmt::format("Real P:{}", realP));
        if (DodController::HasInstance())
            lines.push_back(fmt::format("Bot P:{}", currentP));
    }
    // No line appears until a scene change has set a time above 0.
    if (SwitchSceneTime > 0)
        lines.push_back(fmt::format("Scene use time:{}", SwitchSceneTime));
    return lines;
}

void DebugTools::Update()
{
    std::vector<std::string> lines = Lines();
    // Matches the text to the rows: missing lines become empty and clear their rows, and lines
    // beyond the last row are dropped.
    lines.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetText(lines[i]);
}
