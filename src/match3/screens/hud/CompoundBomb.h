#pragma once

#include "core/Basics.h"

namespace engine {
class Text;
}

/// A "+n" that shows for a second.
class CompoundBomb : public Component {
public:
    static void Describe(TypeBuilder<CompoundBomb>& type);

    void SetCount(int n);
    void OnStart() override { engine::Destroy(Owner(), 1); }

private:
    Ref<engine::Text> count;
};
