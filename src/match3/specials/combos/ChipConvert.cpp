// Turning chips on the board into new ones that fly in.

#include "core/Pending.h"
#include "match3/specials/combos/BoostManager.h"

namespace Match3Engine {

void BoostManager::ApplyChipConvert(std::vector<Ref<SceneObject>>, int, int, int, int)
{
    Pending();
}

void BoostManager::ApplyChipConvertWell(std::vector<Ref<SceneObject>>, int, int, int, int)
{
    Pending();
}

} // namespace Match3Engine
