// The texts that the game's code asks for by name, which no template or settings field names for the check to see.

#include "content/localization/Language.h"
#include "gametool/content/ContentCheck.h"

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

const Registered<ContentCheck> checks{{.name = "texts of the code", .finish = CheckCodeTexts}};

} // namespace
} // namespace gametool
