#pragma once

#include "match3/board/ChipType.h"
#include "match3/elements/ChipElement.h"

namespace engine {
class Sprite;
} // namespace engine

namespace Match3Engine {

class Slot;

/// Something that an egg may hatch.
struct RebornChipRate {
    static void Describe(TypeBuilder<RebornChipRate>& type);

    ChipType::Value chipType = ChipType::None;
    float Weight = 0;
};

/// An egg that matches as a chip of its colour, and then hatches a bomb or a blocker in its cell.
class JoyEgg : public ChipElement {
public:
    static void Describe(TypeBuilder<JoyEgg>& type);

    void SetupJoyEgg(int color);
    Routine DestroyChipFunction();
    void RebornNewChip();

    void OnCreate() override;
    void OnStart() override { QueueIdleClip(); }

    bool isDestroying = false;
    std::vector<RebornChipRate> rebornChipTypes;

private:
    void ShowBreak();
    /// Returns what the break effect is to follow, if anything.
    Ref<Component> Hatch(int kind, Ref<Slot> slot);

    Ref<SceneObject> fxObject;
    std::vector<Asset<engine::Sprite>> sprites;
};

} // namespace Match3Engine
