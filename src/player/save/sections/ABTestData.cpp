/*
 * Names the twelve fields of the test group record that the save reads and writes.
 */
#include "player/save/sections/ABTestData.h"

#include "engine/reflect/Describe.h"

void ABTestData::Describe(engine::TypeBuilder<ABTestData>& type)
{
    ENGINE_FIELDS(type, groupname, variant, level, levelstart, levelend, groupaver, groupbver, ts, te, maxppl, reg,
                  mbv);
}
