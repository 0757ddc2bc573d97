#pragma once

#include "core/MonoSingleton.h"

/// Moves the game between the splash screen, the town and a level.
class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    static bool IsInLevel() { return HasInstance() && Instance()->CurrentSceneName == "Match3Scene"; }
    void Init() override;
    void LoadInitialBundles();
    /// Loads the level scene, or offers more lives to a player without any.
    void TryStartMatch3(bool fromMatch3, bool showHud, bool fade);

    /// The scene that is being loaded or shown.
    std::string CurrentSceneName;
    /// (previous scene, new scene), when a change has finished.
    engine::Event<const std::string&, const std::string&> OnSceneChanged;
};
