#pragma once

#include "engine/reflect/TypeInfo.h"

/// A text that the player typed in a dialogue.
struct UserInput {
    static void Describe(engine::TypeBuilder<UserInput>& type);

    std::string key;
    std::string name;
};
