/*
 * Compares the pointer's contact with that of the frame before and plays a click on a new contact,
 * unless the last click is too recent.
 */
#include "events/wheel/ChunkPoint.h"

#include "audio/AudioManager.h"
#include "core/KelpConstants.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "events/wheel/WheelContact.h"

ENGINE_TYPE(ChunkPoint, Component);

void ChunkPoint::Describe(TypeBuilder<ChunkPoint>& type)
{
    ENGINE_FIELDS(type, hit, time);
}

void ChunkPoint::OnStart()
{
    hit = false;
    time = 0;
}

void ChunkPoint::OnCollisionEnter()
{
    if (hit)
        return;
    PlayUiSound(KelpConstants::UI_AUDIO_CLIP_DEMO);
    time = 0;
    hit = true;
}

void ChunkPoint::Update()
{
    const bool now = PointerTouches(*this, Owner()->WorldPosition(), ContactDegrees);
    if (now && !touching)
        OnCollisionEnter();
    touching = now;
    // A contact ignored while hit is set does not restart the clock.
    time += engine::Time::Delta();
    if (time > QuietSeconds)
        hit = false;
}
