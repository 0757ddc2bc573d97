#include "engine/animation/ClipPlayer.h"
#include "gametool/content/ContentCheck.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/specials/chips/Rainbow.h"

namespace gametool {
namespace {

using namespace engine;

/// What the board plays on any chip: the hint, the press, and the way through a portal.
constexpr std::array ChipClips{"Flashing",      "ChipWantUp",    "ChipWantDown", "ChipWantLeft",
                               "ChipWantRight", "ChipTapSquash", "PortalIn",     "PortalOut"};

/// A chip whose kind cannot end it stays half destroyed, and whatever waits for it waits for ever. (A subclass of
/// `Chip` answers hits itself.)
void CheckChip(const ContentPlace& place, Component& component)
{
    if (!dynamic_cast<const Match3Engine::Chip*>(&component))
        return;
    const auto destroys = [](const Ref<Component>& part) {
        return part->Type().FindMethod(Match3Engine::Constants::DESTROY_CHIP_FUNC) != nullptr;
    };
    if (typeid(component) == typeid(Match3Engine::Chip) &&
        std::ranges::none_of(component.Owner()->Components(), destroys))
        place.Report(std::string("no component has the method ") + Match3Engine::Constants::DESTROY_CHIP_FUNC);

    const Ref<ClipPlayer> clips = component.GetComponent<ClipPlayer>();
    if (!clips)
        return;
    for (const char* name : ChipClips)
        if (!clips->HasClip(name))
            place.Within("ClipPlayer").Report(std::string("there is no clip ") + name);
    if (component.GetComponent<Match3Engine::Rainbow>() && !clips->HasClip("RainbowIdle"))
        place.Within("ClipPlayer").Report("there is no clip RainbowIdle");
}

const Registered<ContentCheck> checks{{.name = "chips", .component = CheckChip}};

} // namespace
} // namespace gametool
