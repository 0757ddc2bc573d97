/*
 * Works out one alpha per fade group from the clock in each frame and writes it to the members of
 * that group.
 */
#include "ui/layout/UIGroupFade.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

ENGINE_TYPE(UIGroupFade, Component);

void FadeGroup::Describe(TypeBuilder<FadeGroup>& type)
{
    ENGINE_FIELDS(type, curve, rate, offset, group);
}

void UIGroupFade::Describe(TypeBuilder<UIGroupFade>& type)
{
    ENGINE_FIELDS(type, fadeGroups);
}

void UIGroupFade::Update()
{
    for (FadeGroup& fade : fadeGroups) {
        // The offset is added after the rate is applied, so it counts in curve time.
        const float time = static_cast<float>(Time::Now()) * fade.rate + fade.offset;
        // With a length of 2, a time of 5.5 wraps to 1.5. A curve without length is read at 0, as
        // there is nothing to wrap by.
        fade.m_value = fade.curve.Evaluate(fade.curve.Length() > 0 ? Repeat(time, fade.curve.Length()) : 0);
        for (const Ref<CanvasGroup>& member : fade.group)
            member->alpha = fade.m_value;
    }
}
