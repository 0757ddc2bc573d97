/*
 * Finds the toggle that is on among those that have joined. Toggle fills the list and applies the
 * rule; Toggle::Set() asks Current() whether switching off would leave none.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {

ENGINE_TYPE(ToggleGroup, Component);

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type)
{
    ENGINE_FIELDS(type, allowNone);
}

Ref<Toggle> ToggleGroup::Current() const
{
    const auto found =
        std::ranges::find_if(members, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == members.end() ? nullptr : *found;
}

} // namespace engine
