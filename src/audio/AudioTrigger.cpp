/*
 * Registers AudioTrigger with AudioEmitter as its base, whose sound a click plays.
 */
#include "audio/AudioTrigger.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(AudioTrigger, AudioEmitter);
