#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

namespace engine {
class AssetSource;
}

/// A window template that the game opens on the way that every player takes, by its path among the built-in assets,
/// without extension. Without it a player would come to a screen that never goes on, such as a won level that shows
/// no result.
struct StartUpWindow {
    std::string_view path;
    /// The component that its root carries. When that is a window, its name id is the file's name, by which the
    /// catalogue finds it.
    const std::type_info* type;
};

/// Every window template that the game cannot go on without.
std::span<const StartUpWindow> StartUpWindows();

/// Builds those templates, by default from the built-in assets. One that is missing, empty or damaged, that reports a
/// fault while it is built, or whose root lacks its component throws an error that names its file and what is wrong,
/// so that the start ends instead of leaving the player in front of a window that never comes.
void RequireStartUpWindows();
void RequireStartUpWindows(engine::AssetSource& source);
