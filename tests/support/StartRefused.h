#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "engine/base/Log.h"
#include "game/startup/StartUpSettings.h"

/// Expects the start-up settings' check to end the start with an error that begins with `file` and names `named`.
inline void ExpectTheStartEndsNaming(const std::string& file, const std::string& named)
{
    try {
        RequireStartUpSettings();
        ADD_FAILURE() << "the start went on";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(file + ": "));
        EXPECT_THAT(error.what(), testing::HasSubstr(named));
        EXPECT_THAT(error.what(), testing::HasSubstr("the game cannot go on without these settings"));
    }
}
