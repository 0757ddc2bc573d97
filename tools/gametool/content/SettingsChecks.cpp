#include "engine/assets/Assets.h"
#include "engine/data/Strings.h"
#include "game/startup/StartUpSettingFields.h"
#include "game/startup/StartUpSettings.h"
#include "gametool/content/ContentCheck.h"

namespace gametool {
namespace {

using namespace engine;

/// The fields that the start refuses to go on without: the pass phrase of the save, the versions that name the
/// server's bundle list, the build number and the addresses of each environment. A file with one of them damaged
/// must not ship, though it loads; nor a settings file with a null at any depth, which the start refuses in the
/// settings that it needs.
void CheckEssentialFields(const ContentPlace& place, AssetSource& source, const std::string& fileName)
{
    if (!fileName.ends_with(".asset"))
        return;
    const std::string_view path = std::string_view(fileName).substr(0, fileName.size() - 6);
    for (const StartUpSetting& setting : StartUpSettings())
        if (EqualsIgnoreCase(setting.path, path))
            for (const std::string& fault : EssentialFieldFaults(source, setting.path))
                place.Report(fault);
    // The reader gives a null its field's default, or an empty record where the game expects one that is there.
    for (const std::string& field : NullFields(source, path))
        place.Report(fmt::format("{} is null; leave it out for its default", field));
    if (EqualsIgnoreCase(path, "FUESettings"))
        for (const std::string& fault : UnlistedLessons(source))
            place.Report(fault);
    for (const std::string& lesson : ListedSettings(source, "FUESettings", "settings"))
        if (EqualsIgnoreCase(lesson, path))
            for (const auto& faults : {LessonFaults(source, path), LessonWordFaults(source, path)})
                for (const std::string& fault : faults)
                    place.Report(fault);
}

/// The start ends without a settings file that it needs or a scene that it loads, as it ends with one that is damaged.
void CheckStartUpFilesThere(const ContentPlace& place)
{
    for (const std::string& fault : MissingStartUpFiles(Assets::BuiltIn()))
        place.Report(fault);
}

const Registered<ContentCheck> checks{
    {.name = "essential settings fields", .file = CheckEssentialFields},
    {.name = "start-up files", .finish = CheckStartUpFilesThere},
};

} // namespace
} // namespace gametool
