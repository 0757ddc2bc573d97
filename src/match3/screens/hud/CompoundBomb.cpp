/*
 * Writes a count into its label with a plus in front, so 3 reads "+3".
 */
#include "match3/screens/hud/CompoundBomb.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(CompoundBomb, Component);

void CompoundBomb::Describe(TypeBuilder<CompoundBomb>& type)
{
    ENGINE_REQUIRED(type, count);
}

void CompoundBomb::SetCount(int n)
{
    count->SetText(fmt::format("+{}", n));
}
