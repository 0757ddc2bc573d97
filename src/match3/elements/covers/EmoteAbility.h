#pragma once

#include "match3/board/Ability.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace Match3Engine {

class Chip;
class Slot;

/// The spoon that points at the cell where one blow would win. It takes no event, and fades at the first.
class EmoteAbility : public Ability {
public:
    static void Describe(TypeBuilder<EmoteAbility>& type);

    void Initialize();
    void Emote_HammerHint();
    Ref<Chip> GetChip() const;
    void Attack() { DestroyEmote(); }
    void DestroyEmote();

    bool OnMatch() override;
    bool OnExplode() override { return OnMatch(); }
    bool OnMatchNear(int) override { return OnMatch(); }
    bool OnSwap(IHandlerVisitor& visitor, Side swapSide) override;
    bool OnMove(IHandlerVisitor&, Vec3) override { return OnMatch(); }
    void OnFocused() override;
    int GetLayer() const override { return 20; }
    void SetLayer(int) override {}

    Ref<Slot> slot;
    bool destroying = false;

private:
    Routine Fade(float duration);

    Ref<engine::Skeleton> hammer;
};

} // namespace Match3Engine
