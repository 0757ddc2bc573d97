#pragma once

#include "match3/board/Constants.h"
#include "match3/session/Busy.h"
#include "match3/specials/effects/flights/ArcFlight.h"
#include "match3/specials/effects/flights/SkillLocks.h"

class Character;
enum class BoosterType;

namespace engine {
class ClipPlayer;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Slot;

/// A bomb that the helper beside the board throws onto a cell. The session waits for as long as it exists.
class FlyBombAnimation : public Component, public SkillLocks {
public:
    static void Describe(TypeBuilder<FlyBombAnimation>& type);

    /// Plays a helper's fall-in effect, if there is one, on a cell for that long.
    static void ShowFallInto(Ref<SceneObject> effect, const Slot& slot, float seconds);

    void SetData(Ref<Character> character, BoosterType booster);
    void Initialize() { ForgetLocks(); }
    Routine CastSkillFlytoTarget(Ref<Slot> slot);

    void OnCreate() override { processing = true; }
    void OnDestroy() override;

private:
    float CastSkillFlyTo();
    void SkillFlyToWithSimpleBezierCallback();
    Routine CastSkillCallbackRoutine();

    ArcFlight flight;
    Ref<SceneObject> tailContainer;
    Ref<engine::SpriteRenderer> artsp;
    /// By colour.
    std::vector<Asset<engine::Sprite>> sprite;
    Ref<engine::ClipPlayer> animController;

    Ref<Character> currentCharacter;
    int _chipcolor = 0;
    BombType _bombType = BombType::Bomb_H;
    Ref<SceneObject> _psFallInto;
    Ref<Slot> targetSlot;
    /// Marks the target during the flight.
    Ref<SceneObject> focusedByPlaneFrame;
    BusyFlag processing{this, Busy::processing};
};

} // namespace Match3Engine
