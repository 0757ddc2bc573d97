#pragma once

#include "match3/board/chips/ChipBehaviour.h"
#include "match3/session/Busy.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A plain coloured chip.
class SimpleChip : public Collectible {
public:
    static void Describe(TypeBuilder<SimpleChip>& type);

    Ref<Chip> GetChip() const override { return chip; }
    /// While true, the session waits for it.
    virtual bool matching() const { return _matching; }
    virtual void SetMatching(bool value);
    virtual Routine DestroyChipFunction();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<engine::SpriteRenderer> Sr;
    /// When there are any, it shows one of them.
    std::vector<Asset<engine::Sprite>> sprites;
    /// An explosion has pushed it already.
    bool bombMove = false;
    Ref<Chip> chip;

protected:
    /// The effect of its colour, and the sound.
    void PlayCrush() const;

private:
    void ChooseArt();
    void AnnounceDestruction() const;

    BusyFlag _matching{this, Busy::matching, Busy::chipMatching};
};

} // namespace Match3Engine
