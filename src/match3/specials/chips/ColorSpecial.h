#pragma once

#include "match3/board/Position.h"
#include "match3/specials/chips/SpecialChip.h"

namespace engine {
class AudioSource;
}

namespace Match3Engine {

class Slot;

/// The base of rainbows and splashes: special chips that work on every chip of one colour.
class ColorSpecial : public SpecialChip {
public:
    static void Describe(TypeBuilder<ColorSpecial>& type);

    /// Offers one rainbow or splash to the level's goals.
    static void ReportGoal(int id, Vec3 bornPos, Ref<SceneObject> item);

    /// Lets the activated look sound, unless effects are muted.
    void EnableActivationSound() const;

    void OnCreate() override;
    void OnDestroy() override;

    /// The colour to work on; -1 until it is chosen.
    int ActId = -1;
    /// An extra pause after each shot.
    float LightningBornDelay = 0.1f;
    Ref<SceneObject> psIdle;

protected:
    /// While it exists, the session knows which bombs are being set off together, and these pay no coins.
    class BombMix {
    public:
        BombMix(int bombType, int color);
        BombMix(const BombMix&) = delete;
        ~BombMix();
    };

    /// Whether it may go off now, in which case it picks up the jam under it. If not, it is at rest again.
    bool AcceptDestroyRequest();
    Position Cell() const;
    /// After a swap, the cell that holds its partner; else the one that it fell from, if any.
    Ref<Slot> PreviousSlot() const;
    Ref<Chip> PreviousSlotChip() const;
    void LeaveBoard();

private:
    Ref<engine::AudioSource> psMatchAudioSource;
};

} // namespace Match3Engine
