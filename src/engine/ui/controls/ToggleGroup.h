#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

/// Lets only one of its enabled toggles be on.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// The toggle that is on; empty if none is.
    Ref<Toggle> Current() const;

    /// Whether the toggle that is on can be switched off.
    bool allowNone = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

} // namespace engine
