/*
 * Registers the probe part as an event part, with nothing described.
 */
#include "events/EventsTestSupport.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ProbePart, EventPart);

void ProbePart::Describe(engine::TypeBuilder<ProbePart>& /*type*/) {}
