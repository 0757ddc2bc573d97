// The texts that the game's code asks for by name, which no template or settings field names for the check to see.

#include "content/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/data/Xml.h"
#include "gametool/content/ContentCheck.h"
#include "player/BoosterType.h"

#include <set>

namespace gametool {
namespace {

using namespace engine;

/// Each key, with the file of the code that asks for it; the build lists them.
const std::vector<std::pair<std::string_view, std::string_view>> CodeTextKeys = {
#include "CodeTextKeys.inc"
};

/// Without its text the player would read the key, wherever the code shows it; a texts file that is missing loses
/// every text that it held.
void CheckCodeTexts(const ContentPlace& place)
{
    std::set<std::string_view> told;
    for (const auto& [key, file] : CodeTextKeys) {
        const std::string name(key);
        // Without a table of texts no key has one, and the check of the language's settings names the fault.
        if (Language::Has(name) || Language::Get(name).empty() || !told.insert(key).second)
            continue;
        place.Report(fmt::format("there is no English text for \"{}\", which the code of {} shows", key, file));
    }
}

/// The names of the countries are read from their own file, whole: a profile, a clan or a ranking that shows a country
/// would break on a name that it lacks, and show none without the file.
void CheckCountryNames(const ContentPlace& place)
{
    constexpr char file[] = "texts/en/countries.xml";
    const Asset<TextAsset> text = Assets::BuiltIn().Load<TextAsset>(file);
    if (!text) {
        place.Report(fmt::format("{} is missing; no country would have its name", file));
        return;
    }
    std::set<std::string> named;
    try {
        const XmlElement root = XmlElement::Parse(text->text, file);
        for (const XmlElement* entry : root.FindAll("entry"))
            if (!entry->attributes.empty())
                named.insert(entry->attributes.front().second);
    } catch (const std::exception&) {
        return; // The check of well-formed text reports it.
    }
    std::vector<std::string> lacking;
    for (const Language::ISOCountryCode code : EnumValues<Language::ISOCountryCode>())
        if (!named.contains(EnumName(code)))
            lacking.push_back(EnumName(code));
    if (!lacking.empty())
        place.Report(fmt::format("{} lacks the names of {} countries, such as {}; a screen that shows one would break",
                                 file, lacking.size(), lacking.front()));
}

/// The level's panel offers four boosters: the windows that sell or open one, and the level's lesson of one, show its
/// name and what it does by keys made from its kind.
void CheckPanelBoosterTexts(const ContentPlace& place)
{
    for (int kind = static_cast<int>(BoosterType::WoodenSpoon); kind <= static_cast<int>(BoosterType::CakeSpade);
         ++kind)
        for (const char* prefix : {"Gift.", "GiftDesc.", "match3fue."})
            if (const std::string key = prefix + EnumName(static_cast<BoosterType>(kind));
                !Language::Has(key) && !Language::Get(key).empty())
                place.Report(
                    fmt::format("there is no English text for \"{}\", which the level's booster panel shows", key));
}

const Registered<ContentCheck> checks{{.name = "texts of the code", .finish = CheckCodeTexts},
                                      {.name = "texts of the panel's boosters", .finish = CheckPanelBoosterTexts},
                                      {.name = "names of the countries", .finish = CheckCountryNames}};

} // namespace
} // namespace gametool
