#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Match3Engine {

struct FieldData;
struct LevelDataXML;

/// What a level document holds: a level to play, or a template of what falls into one, which names no colours.
enum class LevelFileKind { Level, Template };

/// Reads and writes the level documents: `T` is `LevelDataXML`, `LevelsBalance`, `LevelsScheme` or
/// `DropRateBalanceGroup`.
class LevelLoaderXML {
public:
    explicit LevelLoaderXML(std::string filename);
    explicit LevelLoaderXML(std::istream* stream);

    /// Throws when the file is missing or the document malformed.
    template <class T>
    T Load();
    /// The only encoding is "UTF-8".
    template <class T>
    static void Save(const T& obj, const std::string& fileName, const std::string& encodingName = "UTF-8");

    /// A document held in memory; null, with a log line, when it is malformed.
    template <class T>
    static std::shared_ptr<T> TryParse(const std::string& document, const std::string& sourceName);
    /// A level document; null, with a log line that names `sourceName`, when it is malformed or `Unplayable`. The
    /// loader and the content check both take their levels from here, and `refusal` gets what the log line says.
    static std::shared_ptr<LevelDataXML> TryParseLevelDocument(const std::string& document,
                                                               const std::string& sourceName, LevelFileKind kind,
                                                               std::string* refusal = nullptr);
    /// The level of such a document.
    static std::shared_ptr<FieldData> TryParseLevel(const std::string& document, const std::string& sourceName,
                                                    LevelFileKind kind = LevelFileKind::Level);
    /// Why the board cannot play a level that reads well, or empty: its lines must form a rectangle, and a level to
    /// play must be at most `Constants::MaxFieldWidth` columns wide, hold a cell, and make chips of two colours or
    /// more, or every chip that falls into it completes a match and its cascade never ends; and each of its goals must
    /// name something to collect.
    static std::string Unplayable(const FieldData& level, LevelFileKind kind);
    /// The first goal for chips of a colour that the level never makes, or empty: neither its chip set nor any of its
    /// cells gives that colour, for a chip at the start, a tree, a well, a machine or a generator, and the goal could
    /// never be met. Levels made for tools keep such a goal so that they never end; a level that players play may not.
    static std::string GoalOfAbsentColour(const FieldData& level);

private:
    std::string _filename;
    std::istream* _inputStream = nullptr;
};

} // namespace Match3Engine
