#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetSource;
}

/// A settings asset that the start reads, by its path among the built-in assets, without extension.
struct StartUpSetting {
    std::string_view path;
    /// Without it the game would wait for ever or break. One that is not needed only loses what it brings.
    bool needed = true;
};

/// Every settings asset that the start reads, so that they are all checked before the game makes anything.
std::span<const StartUpSetting> StartUpSettings();

/// Reads the settings assets of the start, by default the built-in ones. One that is needed and missing, empty or
/// damaged throws an error that names its file and what is wrong with it, so that the start ends instead of waiting in
/// front of a loading screen that can never finish; one that is not needed is logged, and the game goes on without it.
/// So does a level of the main track whose file the game should hold and doesn't.
/// Without the source it also reads the built-in scenes that the game loads, as `MissingStartUpFiles` names them.
void RequireStartUpSettings();
void RequireStartUpSettings(engine::AssetSource& source);

/// What the source lacks of the files that the start cannot go on without, each as a fault that names the file: the
/// settings assets that it needs, and the scenes that the game loads, without which it could not open or would wait on
/// the loading screen for ever.
std::vector<std::string> MissingStartUpFiles(engine::AssetSource& source);
