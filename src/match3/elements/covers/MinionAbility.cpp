/*
 * Runs a ghost that takes hits from blasts and nearby matches, while a match on its own cell is
 * swallowed without harm. `Initialize` sets the level, the art and the idle clip and enters the
 * ghost in the field's cache, which `OnDestroy` undoes. `TryCrush` lets one hit through in each
 * board event to `Attack`, which makes the ghost dizzy first and collects it on a later hit.
 */
#include "match3/elements/covers/MinionAbility.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(MinionAbility, Ability);

void MinionAbility::Describe(TypeBuilder<MinionAbility>& type)
{
    ENGINE_REQUIRED(type, animController, _renderer, _sprite, _idleParticles, _moveParticles, _freezeParticles);
}

void MinionAbility::Initialize(int newLevel)
{
    level = newLevel;
    SetSpriteByLevel(level - 1);
    eventCountBorn = SessionAssistant::EventCount();
    // Stopped before `PlayAnim`, which starts the idle particles again.
    _idleParticles->Stop();
    _moveParticles->Stop();
    PlayAnim(Idle);
    FieldAssistant::CacheItem(this);
}

void MinionAbility::SetSpriteByLevel(int index, bool /*base*/)
{
    _renderer->sprite = ElementKit::ArtAt(_sprite, index);
}

void MinionAbility::PlayAnim(int type)
{
    static const std::map<int, const char*> clips{{Idle, "GhostIdle"},          {Move, "GhostMove"},
                                                  {MoveDown, "GhostMove_down"}, {MoveUp, "GhostMove_up"},
                                                  {Dizzy, "GhostDizziness"},    {Hit, "GhostIdle"}};
    if (!clips.contains(type))
        return;
    // The freeze effect shows with the dizzy clip, and each other known type hides it.
    _freezeParticles->Owner()->SetActive(type == Dizzy);
    if (type == Idle || type == Hit)
        _idleParticles->Play();
    else
        _idleParticles->Stop();
    // In this method the moving particles start only with `Hit` and stop only with `Dizzy`; other
    // types leave them as they are.
    if (type == Hit)
        _moveParticles->Play();
    else if (type == Dizzy)
        _moveParticles->Stop();
    animController->Play(clips.at(type));
}

void MinionAbility::TryCrush()
{
    if (CellKit::TakeEvent(eventCountBorn) && level > 0)
        Attack();
}

void MinionAbility::Attack()
{
    --level;
    Log("0926012 -- Attack()  销毁一层");
    ElementKit::PlaySound(Constants::HONEY_CRUSH_SOUND);
    SetSpriteByLevel(level - 1);
    PlayAnim(Dizzy);
    // From level 2, the first hit leaves 1, sets `isDizzled` and returns here; the second leaves 0
    // and goes on to the collection.
    if (!std::exchange(isDizzled, true) || level > 1 || !_root)
        return;

    ElementKit::ShowEffect(*this, "049GhostCrush");
    ElementKit::Collect(*this, {.id = ChipType::MinionBall, .mouldName = "049_MinionAbility"});
    _root->RemoveAbility(this);
    Log("0926012 -- Attack()  RemoveAbility<MinionAbility>");
    Destroy(Owner());
}

Ref<Chip> MinionAbility::GetChip() const
{
    // The position is asked for only while the ghost has a root.
    return _root ? FieldAssistant::main->GetChip(X(), Y()) : nullptr;
}

bool MinionAbility::OnExplode()
{
    TryCrush();
    return true;
}

int MinionAbility::GetLayer() const
{
    return _renderer->SortingOrder();
}

void MinionAbility::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

} // namespace Match3Engine
