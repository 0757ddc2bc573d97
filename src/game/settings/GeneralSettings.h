#pragma once

#include "engine/assets/Assets.h"
#include "game/settings/Environment.h"

/// The content line that a build downloads its bundles from.
ENGINE_ENUM(MajorBundleVersion, Test = 1, Dev, Staging, Production);
ENGINE_ENUM(IosChannel, IOS_NOT_SET, KELP_IOS_OFFICIAL, TAPTAP_IOS_CN_NOIAP);

/// Describes the build: its servers, versions, debug and designer switches, and where the level bundles begin.
class GeneralSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<GeneralSettings>& type);

    bool IsProductionBuild() const { return environment == Environment::Production; }
    bool DebugMode() const { return serverDebugMode || (_debugMode && !IsProductionBuild()); }
    bool EnableGodFinger() const { return _enableGodFinger || serverGodFingerMode; }
    bool EnableBotUI() const { return _enableBotUI && serverLevelDesignMode && !IsProductionBuild(); }
    bool EnableEditorAnalyticsUpload() const { return true; }
    bool NPCDialogueForceShow() const { return _npcDialogueForceShow; }
    bool FUEShow() const { return _fueShow; }
    bool ForceFUEShow() const { return _forceGameFueShow; }
    bool UseLocalResourcesLevels() const { return _useResourcesLevels; }
    bool UseLocalResources() const { return _useLocalResources; }
    bool ShowCoord() const { return _showCoord; }
    bool EnableLevelLoopTest() const { return _levelLoopTest; }
    void SetEnableLevelLoopTest(bool value) { _levelLoopTest = value; }
    bool EnableBotDDA() const { return _enbaleBotDDA; }
    void SetEnableBotDDA(bool value) { _enbaleBotDDA = value; }
    bool EnableLevelDesignMode() const { return _levelDesignMode; }
    bool EnableSimpleChipSwitch() const { return _enableSimpleChipSwitch; }

    /// The number in bundle-list paths, version texts and analytics.
    int MajorBundleVersionInt() const;
    int GetBuildNumber() const;
    std::string GetSimpleVerText() const;
    std::string GetVersionText() const;

    std::string GetBaseURL() const { return GetBaseURL(environment); }
    std::string GetBaseURL(Environment server) const;
    std::string GetBaseTestServerURL() const { return GetBaseURL(levelTestEnvironment); }
    std::string GetLevelDesignServerURL() const { return GetBaseURL(levelDesignServer); }
    std::string GetABURL() const;

    bool DontEncryptLocalSaves = false;
    bool ForceShowLogOnDevice = false;
    // The server sets these three for the account.
    bool serverDebugMode = false;
    bool serverGodFingerMode = false;
    bool serverLevelDesignMode = false;
    bool DontCheckUpdateAward = true;
    bool EnableIAPInChina = false;
    bool ShowButtonONLoadingScreen = false;

    // The build's own switches. Game code reads them through the functions above.
    bool _debugMode = false;
    bool _npcDialogueForceShow = false;
    bool _fueShow = false;
    bool _forceGameFueShow = false;
    bool _enableGodFinger = false;
    bool _useResourcesLevels = false;
    bool _useLocalResources = false;
    bool _showCoord = false;
    bool _enableBotUI = false;
    bool _levelLoopTest = false;
    bool _enbaleBotDDA = false;
    bool _levelDesignMode = false;
    bool _enableEditorAnalyticsUpload = false;
    bool _enableSimpleChipSwitch = false;

    int cacheExpirationDelay = 0;
    MajorBundleVersion majorBundleVersion = MajorBundleVersion::Test;
    int bundleVersion = 0;
    int BUNDLE_VERSION_ITERATION = 10;
    std::string androidVersionCode;

    /// Game servers and A/B level files, by `Environment`; each ends in a slash.
    std::vector<std::string> serverBaseUrls;
    std::vector<std::string> abBaseUrls;
    Environment environment = Environment::DevelopmentUS;
    Environment levelTestEnvironment = Environment::DevelopmentUS;
    Environment levelDesignServer = Environment::DevelopmentUS;

    /// The level after which the player is asked for a name, unless that has happened.
    int DialogWelcomRepeatLevel = 0;
    int TurnplateOpenLevel = 0;
    /// The levels above each threshold come from the bundle of the same index.
    std::vector<int> AbLevels;
    std::vector<std::string> AbBundleResourceNames;
    /// How many levels ahead of its threshold a bundle is fetched.
    int ABLoadForwardNum = 0;
    std::vector<int> RateUsLevel;

    // Carried for other platforms.
    std::string iosBuildNumber;
    std::string webglBuildNumber;
    std::string newUserName;
    bool AdAlwaysReady = false;
    IosChannel GetCP_IOS_CHN = IosChannel::IOS_NOT_SET;
};

namespace KelpConstants {

/// Storage keys of the account. They differ by the general settings' server environment, so that a test build keeps
/// off the live account.
std::string GetKeyUserTag();
std::string GetKeyGameToken();

} // namespace KelpConstants
