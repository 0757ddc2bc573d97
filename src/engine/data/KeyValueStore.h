#pragma once

#include <string>

#include "engine/data/Files.h"

namespace engine {

/// Small values that outlive the run, in one file of the data folder that only its owner can read.
/// Changes reach the disk with `Save`, and at shutdown. A key holds one type: read as another, it gives the fallback.
/// The store follows the data folder: setting another one drops unsaved changes. Each save that reads back as it was
/// written is also kept as a last good copy, which gives what a missing, empty or damaged file has lost.
class KeyValueStore {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file atomically if anything has changed, then its copy.
    static FileResult Save();
    /// Forgets unsaved changes and reads the file again, as a restart does.
    static void Reload();
};

} // namespace engine
