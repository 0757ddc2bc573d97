/*
 * Blends a covering image between transparent white and a chosen colour. Fade only sets up the
 * state; Update then advances it and stops once the transition has passed either end.
 */
#include "core/FadeManager.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

using engine::Color;

ENGINE_TYPE(FadeManager, engine::Component);

void FadeManager::Describe(engine::TypeBuilder<FadeManager>& type)
{
    ENGINE_REQUIRED(type, FadeImage);
}

void FadeManager::Fade(bool showing, float seconds)
{
    isInTransition = true;
    isShowing = showing;
    duration = seconds;
    transition = showing ? 0 : 1;
}

void FadeManager::Fade(bool showing, float seconds, Color cover)
{
    Fade(showing, seconds);
    color = cover;
}

void FadeManager::Update()
{
    if (!isInTransition)
        return;
    // A duration of zero or less gives an infinite step, which ends the fade in a single update.
    const float step = duration > 0 ? engine::Time::Delta() / duration : std::numeric_limits<float>::infinity();
    transition += isShowing ? step : -step;
    FadeImage->color = engine::Lerp(Color::White().WithAlpha(0), color, transition);
    isInTransition = transition >= 0 && transition <= 1;
}
