#pragma once

#include "engine/assets/Assets.h"

/// The made-up player and friends of `FacebookActions::DebugLoginFacebook`.
class FacebookDebugSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<FacebookDebugSettings>& type);

    /// Never logged.
    std::string DebugActoken;
    std::string DebugPicUrl;
    std::string id, firstName, lastName, email;
    /// Three lists of the same length.
    std::vector<std::string> friendNames, friendIds, friendPictures;
};
