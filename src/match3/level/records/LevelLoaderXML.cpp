#include "match3/level/records/LevelLoaderXML.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/XmlMapper.h"
#include "match3/level/records/DropRateBalanceGroup.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelsScheme.h"

#include <istream>

namespace Match3Engine {
namespace {

using namespace engine;

constexpr char RootName[] = "root";

} // namespace

LevelLoaderXML::LevelLoaderXML(std::string filename) : _filename(std::move(filename))
{
    if (_filename.empty())
        throw std::invalid_argument("filename");
}

LevelLoaderXML::LevelLoaderXML(std::istream* stream) : _inputStream(stream)
{
    if (!stream) {
        Log("LevelLoaderXML  LevelLoaderXML(Stream stream)   stream == null");
        throw std::invalid_argument("stream");
    }
}

template <class T>
T LevelLoaderXML::Load()
{
    if (_inputStream)
        return XmlMapper::Read<T>(std::string(std::istreambuf_iterator<char>(*_inputStream), {}), RootName, "stream");

    Log("LevelLoaderXML this._inputStream == null .... _filename=【 {} 】", _filename);
    const std::optional<std::string> document = Files::Read(_filename);
    if (!document)
        throw Error("cannot read {}", _filename);
    return XmlMapper::Read<T>(*document, RootName, _filename);
}

template <class T>
void LevelLoaderXML::Save(const T& obj, const std::string& fileName, const std::string& encodingName)
{
    if (!EqualsIgnoreCase(encodingName, "UTF-8"))
        throw std::invalid_argument("encodingName");
    const std::string document = XmlMapper::Write(obj, RootName);
    Log("xml: obj = {}Filename = {}", document, fileName);
    Files::Write(fileName, document).OrThrow();
}

template <class T>
std::shared_ptr<T> LevelLoaderXML::TryParse(const std::string& document, const std::string& sourceName)
{
    try {
        return std::make_shared<T>(XmlMapper::Read<T>(document, RootName, sourceName));
    } catch (const std::exception& error) {
        LogError("Bad field data: {}", error.what());
        return nullptr;
    }
}

std::shared_ptr<FieldData> LevelLoaderXML::TryParseLevel(const std::string& document, const std::string& sourceName)
{
    const auto root = TryParse<LevelDataXML>(document, sourceName);
    const std::shared_ptr<FieldData> level = root ? root->fieldData : nullptr;
    if (level &&
        std::ranges::any_of(level->lines, [&](const LineData& line) { return line.Count() < level->width(); })) {
        LogError("Bad field data: a line of {} is shorter than the first", sourceName);
        return nullptr;
    }
    return level;
}

#define LEVEL_DOCUMENT(T)                                                                                              \
    template T LevelLoaderXML::Load<T>();                                                                              \
    template void LevelLoaderXML::Save(const T&, const std::string&, const std::string&);                              \
    template std::shared_ptr<T> LevelLoaderXML::TryParse<T>(const std::string&, const std::string&)

LEVEL_DOCUMENT(LevelDataXML);
LEVEL_DOCUMENT(LevelsBalance);
LEVEL_DOCUMENT(LevelsScheme);
LEVEL_DOCUMENT(DropRateBalanceGroup);

} // namespace Match3Engine
