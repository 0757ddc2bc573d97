/*
 * Registers two rules that test animation data against an instance of the template. The clip rule
 * binds each track from the component's owner, assigns the stepped values for real and looks up
 * the methods that events call, while the tween rule only binds its property. Both ignore
 * components of other types, and an exception from either becomes a report in Apply.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/TweenPlayer.h"
#include "gametool/content/ContentCheck.h"

namespace gametool {
namespace {

using namespace engine;

/// Templates share clips, so a track may miss its object; but a clip that finds none of them is a mistake.
void CheckTracks(const ContentPlace& place, const Clip& clip, SceneObject& root)
{
    // A clip without tracks, such as one that only calls events, counts as bound and is not
    // reported below.
    bool anyBound = clip.tracks.empty();
    for (const Clip::Track& track : clip.tracks) {
        const auto binding = track.property.Bind(root);
        if (!binding)
            continue;
        anyBound = true;
        if (!track.curves.empty() && binding->Channels() == 0)
            place.Report(track.property.field + " cannot be animated with numbers");
        AssetReadContext context(place.description);
        // Assigning changes the instance itself. An exception here ends the rule for this
        // component, so its later clips go unchecked.
        for (const Clip::Track::Step& step : track.steps)
            binding->Assign(step.value, context);
    }
    if (!anyBound)
        place.Report("no track finds its object");
}

// Searches only the components on the driver's own object, not on its children; one that has the
// method is enough.
void CheckEvents(const ContentPlace& place, const Clip& clip, const SceneObject& root)
{
    for (const Clip::Call& event : clip.events) {
        const auto takesIt = [&](Ref<Component> component) {
            return component->Type().FindMethod(event.method) != nullptr;
        };
        if (std::ranges::none_of(root.Components(), takesIt))
            place.Report("no component has the method " + event.method);
    }
}

void CheckClips(const ContentPlace& place, Component& component)
{
    const auto* driver = dynamic_cast<const AnimationDriver*>(&component);
    if (!driver)
        return;
    for (const Asset<Clip>& clip : driver->Clips().All()) {
        CheckTracks(place.Within(clip->Name()), *clip, *component.Owner());
        CheckEvents(place.Within(clip->Name()), *clip, *component.Owner());
    }
    // An empty name is accepted; any other must match a clip of this player.
    if (const auto* player = dynamic_cast<const ClipPlayer*>(driver);
        player && !player->play.empty() && !player->HasClip(player->play))
        place.Within("play").Report("there is no clip " + player->play);
}

void CheckTween(const ContentPlace& place, Component& component)
{
    const auto* player = dynamic_cast<const TweenPlayer*>(&component);
    if (player && !AnimatedProperty::Parse(player->property).Bind(*component.Owner()))
        place.Within("property").Report("cannot find " + player->property);
}

const Registered<ContentCheck> checks{
    {.name = "clips", .component = CheckClips},
    {.name = "tweens", .component = CheckTween},
};

} // namespace
} // namespace gametool
