/*
 * Switches objects on and off at fixed points of a component's life: at creation, at the start,
 * after a delay or on being enabled.
 */
#include "ui/widgets/Switches.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(Delay, Component);
ENGINE_TYPE(DiableOnAwake, Component);
ENGINE_TYPE(DisableComponent, Component);
ENGINE_TYPE(MaskActive, Component);

void Delay::Describe(TypeBuilder<Delay>& type)
{
    ENGINE_FIELDS(type, delayTime);
}

void Delay::OnStart()
{
    Owner()->SetActive(false);
    CallLater(delayTime, [this] { DelayFunc(); });
}

void DiableOnAwake::OnCreate()
{
    // Destruction takes effect only at the end of the frame, so the object is hidden first to keep
    // it from showing until then.
    Owner()->SetActive(false);
    engine::Destroy(Owner());
}

void MaskActive::Describe(TypeBuilder<MaskActive>& type)
{
    ENGINE_REQUIRED(type, mask, Des);
}

void MaskActive::OnEnable()
{
    Des->SetActive(true);
    mask->SetActive(false);
}
