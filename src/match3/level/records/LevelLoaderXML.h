#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Match3Engine {

struct FieldData;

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
    /// The level of such a document; null also when its lines don't form a rectangle.
    static std::shared_ptr<FieldData> TryParseLevel(const std::string& document, const std::string& sourceName);

private:
    std::string _filename;
    std::istream* _inputStream = nullptr;
};

} // namespace Match3Engine
