#include "match3/specials/chips/Firework.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"

namespace Match3Engine {

ENGINE_TYPE(Firework, Component);

void Firework::Describe(TypeBuilder<Firework>& type)
{
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Firework::Initialize()
{
    GetChip()->id = colorId;
    Pending();
}

Routine Firework::DestroyChipFunction()
{
    Pending();
    GetChip()->HideChip();
    co_return;
}

} // namespace Match3Engine
