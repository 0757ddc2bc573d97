/*
 * Describes the build's settings to the engine's reflection and derives version numbers, display
 * texts, server addresses and account storage keys from them. Most of this hangs on the
 * environment, which serves both as an index into the address lists and as the choice between key
 * names.
 */
#include "game/settings/GeneralSettings.h"

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/base/Log.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "platform/Device.h"

ENGINE_TYPE(GeneralSettings, engine::Resource);

void GeneralSettings::Describe(engine::TypeBuilder<GeneralSettings>& type)
{
    // Names are taken as the members spell them, `_enbaleBotDDA` included; correcting one here
    // alone would part it from its stored value.
    ENGINE_FIELDS(type, DontEncryptLocalSaves, ForceShowLogOnDevice, serverDebugMode, serverGodFingerMode,
                  serverLevelDesignMode, DontCheckUpdateAward, EnableIAPInChina, ShowButtonONLoadingScreen, _debugMode,
                  _npcDialogueForceShow, _fueShow, _forceGameFueShow, _enableGodFinger, _useResourcesLevels,
                  _useLocalResources, _showCoord, _enableBotUI, _levelLoopTest, _enbaleBotDDA, _levelDesignMode,
                  _enableEditorAnalyticsUpload, _enableSimpleChipSwitch, cacheExpirationDelay, majorBundleVersion,
                  bundleVersion, BUNDLE_VERSION_ITERATION, androidVersionCode, serverBaseUrls, abBaseUrls, environment);
    ENGINE_FIELDS(type, levelTestEnvironment, levelDesignServer, DialogWelcomRepeatLevel, TurnplateOpenLevel, AbLevels,
                  AbBundleResourceNames, ABLoadForwardNum, RateUsLevel, iosBuildNumber, webglBuildNumber, newUserName,
                  AdAlwaysReady, GetCP_IOS_CHN);
}

int GeneralSettings::MajorBundleVersionInt() const
{
    // Packs two values into one number: with the default iteration of 10, Production (4) and
    // bundle version 12 give 4 + 12 * 10 = 124. The iteration must stay above the highest content
    // line, or different pairs could give the same number.
    return static_cast<int>(majorBundleVersion) + bundleVersion * BUNDLE_VERSION_ITERATION;
}

int GeneralSettings::GetBuildNumber() const
{
    return engine::ParseInt(androidVersionCode);
}

std::string GeneralSettings::GetSimpleVerText() const
{
    return fmt::format("{} ({})", platform::Device::Current().App().version, MajorBundleVersionInt());
}

std::string GeneralSettings::GetVersionText() const
{
    const platform::AppInfo app = platform::Device::Current().App();
    // The label before the bundle number is localized, so this text changes with the language,
    // while the simple one does not.
    return fmt::format("{} ({}) {}: {}", app.version, app.buildIdentifier,
                       Language::Get("AboutWindow.bundle", KelpConstants::LOCALIZATION_SHEET_COMMON),
                       MajorBundleVersionInt());
}

std::string GeneralSettings::GetBaseURL(Environment server) const
{
    // The list must follow the order of Environment's values; `at` throws std::out_of_range when
    // it is too short.
    return serverBaseUrls.at(static_cast<size_t>(server));
}

std::string GeneralSettings::GetABURL() const
{
    const std::string& address = abBaseUrls.at(static_cast<size_t>(environment));
    engine::Log("A/B level address: {}", address);
    return address;
}

namespace KelpConstants {
namespace {

// Reads the environment anew on each call, so the general settings must be available before a key
// is asked for. Environments other than Production and OfficeLan share the third name.
std::string KeyByEnvironment(const char* production, const char* office, const char* other)
{
    const Environment environment = ResourceManager::GetGeneralSettings()->environment;
    return environment == Environment::Production ? production : environment == Environment::OfficeLan ? office : other;
}

} // namespace

// Account data is stored under these names; changing one would leave existing values behind under
// the old name.
std::string GetKeyUserTag()
{
    return KeyByEnvironment("p_usertag", "office_usertag", "game_usertag");
}

std::string GetKeyGameToken()
{
    return KeyByEnvironment("p_game_token", "office_game_token", "game_token");
}

} // namespace KelpConstants
