#pragma once

#include "match3/elements/Immovable.h"

namespace engine {
class LineRenderer;
class Material;
} // namespace engine

namespace Match3Engine {

class Chip;
class Slot;

/// Marks a cell on which carried items leave the board.
class Collector : public Immovable {
public:
    static void Describe(TypeBuilder<Collector>& type);

    Ref<Chip> GetChip() const override;
    void Initialize() override {}
    /// The code's tens are the line's length; an odd one is a bottom line, and one above 99 has no arrow.
    void SetSprite(int code);
    void SetLength(int len);

    void Update() override;

    Ref<Slot> slot;
    bool isBottomLine = false;
    Ref<engine::LineRenderer> linerender;
    Ref<SceneObject> Art;

private:
    float scrollSpeed = 0.35f;
    /// Of a normal line and a bottom line.
    std::vector<Asset<engine::Material>> materials;
};

} // namespace Match3Engine
