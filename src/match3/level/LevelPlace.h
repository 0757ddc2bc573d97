#pragma once

#include "match3/level/records/LevelLoaderXML.h"
#include "player/AdditionalMatch3Data.h"

#include <memory>

namespace Match3Engine {

struct FieldData;

/// Where the current track keeps the file that a level number stands for.
struct LevelPlace {
    /// The folder that holds all built-in level data.
    static constexpr char DesignFolder[] = "leveldesign/";

    static LevelPlace OfLevel(int levelNum);
    static LevelPlace OfTemplate(int levelNum);
    /// As in "st007" and "tp007".
    static std::string LevelName(int levelNum);
    static std::string TemplateName(int levelNum);
    /// The tracks on which the save keeps a level for each key.
    static bool IsSideTrack(Match3Type type);
    /// The key and the next level of the animal area that is being played, if any.
    static std::optional<AdditionalMatch3Data> ActiveAreaLevel();

    /// Keys come from the save and from events, and must not lead out of the level folders.
    bool IsSafe() const;

    // These give null for a file that is missing or malformed.
    static std::shared_ptr<FieldData> ReadFile(const std::string& path, LevelFileKind kind);
    static std::shared_ptr<FieldData> ReadDownloaded(const std::string& path, LevelFileKind kind);
    std::shared_ptr<FieldData> ReadBuiltIn() const;
    /// A designer's file in the data folder goes before the built-in one.
    std::shared_ptr<FieldData> ReadDesigned() const;

    /// Below `DesignFolder`, with its slash.
    std::string folder;
    int number = 0;
    std::string fileName;
    std::string key;
    LevelFileKind kind = LevelFileKind::Level;
};

} // namespace Match3Engine
