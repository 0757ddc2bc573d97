#pragma once

#include "match3/board/Ability.h"
#include "match3/elements/bottles/LiquidBottle.h"

namespace engine {
class ClipPlayer;
class Renderer;
} // namespace engine

namespace Match3Engine {

class ArtRootComponent;
struct CellData;
class Slot;

/// A pumpkin that lies over the chips of a rectangle, from its root to the right and down. Each board event that hits
/// it adds juice; once full, it explodes the whole board.
class Pumpkin : public Ability, public LiquidHolder {
public:
    static void Describe(TypeBuilder<Pumpkin>& type);

    void Initialize(const CellData& cell);
    /// Moves it to the middle of its rectangle.
    void SetPosition();
    Ref<engine::ClipPlayer> AnimationController() const { return animationController; }

    bool OnMatch() override { return true; }
    bool OnExplode() override { return OnFillTriggerReaction(); }
    bool OnMatchNear(int) override { return OnFillTriggerReaction(); }
    bool OnPressDown(IHandlerVisitor&) override { return true; }
    bool OnPressUp(IHandlerVisitor&) override { return true; }
    bool OnClick(IHandlerVisitor& visitor) override;
    bool OnSwap(IHandlerVisitor&, Side) override { return true; }
    bool OnMove(IHandlerVisitor&, Vec3) override { return true; }
    int GetLayer() const override;
    void SetLayer(int) override {}

private:
    bool OnFillTriggerReaction();
    void ShowFill(float share) const;
    Routine DestroyField();
    void SelfDestroy(std::vector<Ref<Slot>> cells);

    Ref<ArtRootComponent> artRoot;
    Ref<engine::Renderer> luquidRenderer;
    Ref<engine::ClipPlayer> animationController;
    std::string _filledParamName = "_Progress";
    int _width = 1;
    int _height = 1;
    /// The last board event that added juice.
    int _eventCount = 0;
};

} // namespace Match3Engine
