#pragma once

#include <string>

/// Where the game's servers are.
struct ConstantsNetwork {
    /// Ends in a slash.
    static std::string GetBaseURL();
    static std::string GetBundleType() { return "android"; }
};
