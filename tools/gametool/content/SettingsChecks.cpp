#include "engine/base/Enum.h"
#include "engine/data/Format.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/content/ContentCheck.h"

namespace gametool {
namespace {

using namespace engine;

/// The build number goes to the server as a number, and every environment needs both of its addresses; a build
/// that lacks one fails only when it first talks to that server.
void CheckBuildSettings(const ContentPlace& place, Resource& asset)
{
    const auto* settings = dynamic_cast<const GeneralSettings*>(&asset);
    if (!settings)
        return;
    if (!TryParseInt(settings->androidVersionCode))
        place.Report(fmt::format("androidVersionCode \"{}\" is not a whole number", settings->androidVersionCode));
    const size_t environments = EnumValues<Environment>().size();
    if (settings->serverBaseUrls.size() != environments || settings->abBaseUrls.size() != environments)
        place.Report(fmt::format("serverBaseUrls and abBaseUrls need {} addresses each, one for each environment",
                                 environments));
}

const Registered<ContentCheck> checks{{.name = "build settings", .asset = CheckBuildSettings}};

} // namespace
} // namespace gametool
