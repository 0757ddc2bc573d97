/*
 * Wears a box down point by point and collects it at zero. Explosions and nearby matches lead to
 * Attack, which either shows the next stage or starts CollectRoutine. A short block after each hit
 * keeps simultaneous hits from counting twice.
 */
#include "match3/elements/items/HeartBox.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/elements/CellKit.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float HitCooldown = 0.1f;

}

ENGINE_TYPE(HeartBox, Chip);

void HeartBox::Describe(TypeBuilder<HeartBox>& type)
{
    ENGINE_REQUIRED(type, _bodyRenderer, _stageList);
}

void HeartBox::Initialize(int hp)
{
    _attackBlocked = false;
    _healthPoint = std::clamp(hp, MinHP, MaxHP);
    // Stages start at 0, so 3 points show picture 2.
    SetStage(_healthPoint - 1);
}

void HeartBox::SetStage(int stage)
{
    _bodyRenderer->sprite = ElementKit::ArtAt(_stageList, stage);
}

void HeartBox::Attack(int points)
{
    if (_attackBlocked || _healthPoint <= 0)
        return;
    _attackBlocked = true;
    _healthPoint = std::max(_healthPoint - points, 0);
    if (_healthPoint == 0) {
        StartRoutine(CollectRoutine());
        // Returns with _attackBlocked still set, so nothing can hit the box while it is being
        // collected.
        return;
    }
    ElementKit::PlaySound(Constants::BLOCK_CRUSH_SOUND);
    ElementKit::ShowEffect(*this, Constants::HEARTBOX_CRUSH_EFFECT);
    SetStage(_healthPoint - 1);
    CallLater(HitCooldown, [this] { _attackBlocked = false; });
}

Routine HeartBox::CollectRoutine()
{
    const BusyHold untilReported(Busy::processing);
    co_await Seconds(HitCooldown);
    if (!ElementKit::Collect(*this, {.id = id, .upScale = 1}))
        co_await CellKit::AwaitDestroyClip(this);
    CellKit::TakeOff(this);
}

bool HeartBox::DoMatchNear(int /*nearId*/)
{
    // When StoneBlocked is true the match is reported as handled but costs no point; explosions
    // skip this test.
    return StoneBlocked() || DoExplode();
}

bool HeartBox::DoExplode()
{
    Attack(1);
    return true;
}

bool HeartBox::DoClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

} // namespace Match3Engine
