#pragma once

#include "match3/board/chips/Chip.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

struct CellData;

/// A flower that matches as its present colour. Each match turns it to its next one, and the last withers it.
class ColoredItem : public Chip {
public:
    /// The seconds from one petal to the next.
    static constexpr float TIME_OUT = 0.05f;

    static void Describe(TypeBuilder<ColoredItem>& type);

    void Initialize(const CellData& cell);
    int TargetColor() const { return id; }
    void ForceUpdateColor();
    /// False when it has changed in this event already, or is still changing.
    bool ChangeColor();

    bool DoMatch() override;
    bool DoExplode() override { return true; }
    bool DoClick(IHandlerVisitor& visitor) override;

    void OnDestroy() override;

private:
    using Sprites = std::vector<Asset<engine::Sprite>>;

    const Sprites* Petals() const;
    Routine ChangeColorRoutine();
    Routine WitherRoutine();
    void Report();

    std::vector<Ref<engine::SpriteRenderer>> parts;
    Sprites flowerRed, flowerBlue, flowerCyan, flowerGreen, flowerYellow, flowerPurple;
    size_t _currentIndex = 0;
    int _eventCountBorn = 0;
    bool _replacingAccess = true;
    std::vector<int> _colorEnumeration;
};

} // namespace Match3Engine
