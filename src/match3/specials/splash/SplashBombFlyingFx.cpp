/*
 * Flies a splash to a slot and changes the chip there. FlytoTarget starts the tweens and, beside
 * them, either Shoot, which recolours the chip, or ShootBomb, which makes it a bomb. Both wait in
 * Travel for the arrival, ask Land whether there is still something to hit, and end in Leave. The
 * landing reads the colour and the jam flag, so SetColor has to be called before it.
 */
#include "match3/specials/splash/SplashBombFlyingFx.h"

#include "core/RandFuncs.h"
#include "engine/data/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/chips/SimpleChip.h"
#include "match3/elements/covers/Shell.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/BoardEffects.h"

namespace Match3Engine {

using namespace engine;

namespace {

constexpr float ArrivalDistance = 0.1f;
constexpr float CellHeldAfterHit = 0.21f;
constexpr int HitScore = 60;
/// Its position among the clips of "ChipEffectArr".
constexpr int HitSound = 2;
/// The weights of horizontal and vertical line bombs.
constexpr std::array _bombVHTypes{45.f, 55.f};

// The value wraps from 999 to 0 every second. That is enough here, as it is only compared for
// being different.
int WallClockMilliseconds()
{
    constexpr std::int64_t PerSecond = 1000;
    return static_cast<int>(Clock::UtcNow().UnixMilliseconds() % PerSecond);
}

/// Something else may have come into the cell during the flight: a rainbow, say, must not be lost.
bool CanBecomeBomb(const Chip& chip)
{
    return chip.bonus == Chip::BonusType::None &&
           (chip.powerup == Chip::PowerupType::Bomb || chip.GetComponent<SimpleChip>());
}

} // namespace

ENGINE_TYPE(SplashBombFlyingFx, Component);

void SplashBombFlyingFx::Describe(TypeBuilder<SplashBombFlyingFx>& type)
{
    ENGINE_REQUIRED(type, lineCurveArray, factorCurveArray, materials, particle, particle2);
    ENGINE_FIELDS(type, FlySpeed);
}

void SplashBombFlyingFx::OnCreate()
{
    lineRandomIndex = RandFuncs::RndRange(0, static_cast<int>(lineCurveArray.size()));
    factorRandomIndex = RandFuncs::RndRange(0, static_cast<int>(factorCurveArray.size()));
    // Paired with the removal in OnDestroy, so the field knows of this object for as long as it
    // exists.
    FieldAssistant::CacheItem(this);
    holdsBoard = true;
}

void SplashBombFlyingFx::OnDestroy()
{
    holdsBoard = false;
    FieldAssistant::RemoveCachedItem(this);
}

void SplashBombFlyingFx::SetColor(int color, bool jam)
{
    chipColor = color;
    SpreadJamToExplosionMap = jam;
    // A colour without a material is still remembered for the landing. Only the look of the
    // particles stays as it was.
    if (color < 0 || color >= std::ssize(materials))
        return;
    for (const Ref<ParticleSystem>& system : {particle, particle2}) {
        system->SetMaterial(materials[color]);
        system->trails.material = materials[color];
    }
}

float SplashBombFlyingFx::FlytoTarget(Ref<Slot> _targetSlot, int bombType)
{
    targetSlot = _targetSlot;
    targetPosition = targetSlot->WorldPosition();
    lastPos = WorldPosition();
    lastPosTime = WallClockMilliseconds();
    // Every negative type becomes -1, which means painting. From 0 up the chip is to become a
    // bomb.
    _actBombType = std::max(bombType, -1);
    // The routine reads the target and the last position, so both are set before it starts.
    StartRoutine(_actBombType < 0 ? Shoot() : ShootBomb());
    return FlyTo(targetPosition);
}

float SplashBombFlyingFx::FlyTo(Vec3 pos, Vec3, float)
{
    constexpr float SecondsPerCell = 0.6f, LongestFlight = 3, Margin = 0.05f;
    // At speed 1, three units take 1.8 seconds, and from five units on the limit of 3 applies. The
    // caller gets 0.05 more than the length of the tweens.
    const float duration = std::min(glm::distance(WorldPosition(), pos) / FlySpeed * SecondsPerCell, LongestFlight);
    // Across and up share one curve and one duration, so the path is straight in the plane of the
    // board. Only the depth follows a curve of its own.
    const Curve& across = lineCurveArray.at(lineRandomIndex);
    return Tweens::NewSequence(Owner())
               .Append(Tweens::MoveX(Owner(), pos.x, duration).SetEase(across))
               .Join(Tweens::MoveY(Owner(), pos.y, duration).SetEase(across))
               .Join(Tweens::MoveZ(Owner(), pos.z, duration).SetEase(factorCurveArray.at(factorRandomIndex)))
               .Duration() +
           Margin;
}

Routine SplashBombFlyingFx::Travel()
{
    while (move) {
        if (SessionAssistant::logic->getIsTapToSkipClicked())
            Log("{}tap to skip clicked", Type().Name());
        // The turn waits until the clock shows another millisecond, so that there is a movement to
        // take the direction from.
        if (const int now = WallClockMilliseconds(); now != lastPosTime) {
            BoardEffects::PointUpAlong(*Owner(), WorldPosition() - lastPos);
            lastPos = WorldPosition();
            lastPosTime = now;
        }
        if (glm::distance(WorldPosition(), targetPosition) < ArrivalDistance)
            move = false;
        else
            co_await NextFrame();
    }
    // The flight also moves in depth, so the object is put back to local depth 0.
    Owner()->SetLocalPosition(Utils::SetZ(Owner()->LocalPosition(), 0));
    particle->Stop();
}

// On false the object is already being destroyed and the caller must stop. On true the slot waits
// until Leave releases it, so each such path has to end there.
bool SplashBombFlyingFx::Land()
{
    if (!SessionAssistant::logic->IsFieldRemoved()) {
        AudioAssistant::ShotSingle(HitSound);
        if (targetSlot->GetChip()) {
            targetSlot->waitChip = true;
            return true;
        }
    }
    Destroy(Owner());
    return false;
}

Routine SplashBombFlyingFx::Leave()
{
    co_await Seconds(CellHeldAfterHit);
    targetSlot->waitChip = false;
    Destroy(Owner());
}

Routine SplashBombFlyingFx::Shoot()
{
    co_await Travel();
    // Shown before Land is asked, so the hit is seen even if the cell has become empty.
    SessionAssistant::ShowEffect(fmt::format("Splash_Hit_{}", chipColor), WorldPosition());
    if (!Land())
        co_return;
    Paint();
    SpreadJam();
    co_await Leave();
}

Routine SplashBombFlyingFx::ShootBomb()
{
    co_await Travel();
    if (!Land())
        co_return;
    SpreadJam();
    // Awaited before Leave, so the cell stays held through the change: for a new bomb 0.08 + 0.21
    // = 0.29 seconds.
    co_await ChipToBomb(targetSlot);
    co_await Leave();
}

void SplashBombFlyingFx::SpreadJam() const
{
    if (SpreadJamToExplosionMap)
        targetSlot->ProcessJamSpread();
}

void SplashBombFlyingFx::Paint() const
{
    // No null check is needed, as Land has just found a chip and nothing has waited since.
    if (const Ref<Chip> old = targetSlot->GetChip(); !old->destroing)
        FieldAssistant::main->ChangeChipColorTo(old, chipColor);
    // The chip is fetched again because the colour change may have put another one into the slot.
    if (const Ref<Chip> painted = targetSlot->GetChip(); painted && !painted->LockDestroy())
        HUDController::SetScorePopup(targetSlot->WorldPosition(), painted->id, HitScore);
}

Routine SplashBombFlyingFx::ChipToBomb(Ref<Slot> i)
{
    constexpr float AppearTime = 0.08f;
    const Ref<Chip> old = i->GetChip();
    // Looked up anew, since the jam was spread after Land saw the chip.
    if (!old || old->destroing)
        co_return;
    // Nothing between here and the unlocking at the end may return early, or the slot would stay
    // locked.
    i->locked = true;
    HUDController::SetScorePopup(old->WorldPosition(), old->id, HitScore);
    if (CanBecomeBomb(*old)) {
        // Either line type is drawn afresh, with weights 45 to 55. The index drawn serves as both
        // type and radius, so the order of the weights must match the enum. Other types keep the
        // radius they had.
        if (_actBombType <= static_cast<int>(BombType::Bomb_V))
            _actBombType = _actBombRadius = RandFuncs::Sample(_bombVHTypes);
        // The power of a shell on the old chip is handed on to the bomb, or 0 if it had none.
        const Ref<Chip> bomb =
            FieldAssistant::main->AddPowerup(i->x, i->y, _actBombRadius, static_cast<BombType>(_actBombType), chipColor,
                                             0, old->shell ? old->shell->power : 0);
        bomb->IsWarmingUp = false;
        BoardEffects::Attach(fmt::format("Splash_Chip2Bomb_{}", chipColor), bomb->artRoot);
        co_await Seconds(AppearTime);
    } else if (old->bonus == Chip::BonusType::TashWColor) {
        // This bonus chip keeps its kind and only takes the colour. Any other chip that cannot
        // become a bomb is left as it is.
        FieldAssistant::main->ChangeChipColorTo(old, chipColor);
    }
    i->locked = false;
}

} // namespace Match3Engine
