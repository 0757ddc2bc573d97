/*
 * Makes a WavyLine beam between two objects: Create stores the distance and makes the beam,
 * OnCreate passes that distance to Prepare, and Update destroys the object once Advance returns
 * false.
 */
#include "match3/specials/effects/beams/MoveToBomb.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "match3/board/content/ContentAssistant.h"

namespace Match3Engine {

ENGINE_TYPE(MoveToBomb, WavyLine);

Ref<MoveToBomb> MoveToBomb::Create(Ref<SceneObject> start, Ref<SceneObject> end)
{
    isCreate = true;
    // Stored ahead of GetItem because OnCreate needs it.
    startToEnddistance = glm::distance(start->WorldPosition(), end->WorldPosition());
    const auto beam = ContentAssistant::main->GetItem<MoveToBomb>("MoveToBomb", start->WorldPosition());
    beam->start = start;
    beam->end = end;
    return beam;
}

void MoveToBomb::OnCreate()
{
    Prepare(startToEnddistance, engine::Random::Range);
}

void MoveToBomb::Update()
{
    if (!Advance(isCreate))
        engine::Destroy(Owner());
}

} // namespace Match3Engine
