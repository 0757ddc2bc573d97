/*
 * Names the fields by which a level track is reflected.
 */
#include "player/AdditionalMatch3Data.h"

#include "engine/reflect/Describe.h"

void AdditionalMatch3Data::Describe(engine::TypeBuilder<AdditionalMatch3Data>& builder)
{
    ENGINE_FIELDS(builder, type, key, level);
}
