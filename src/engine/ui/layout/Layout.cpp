/*
 * Collects the roots of changed layouts and arranges them, once a frame or whenever Flush() is
 * called. MarkDirty() climbs to the topmost group that a change can affect, and Flush() walks down
 * from there, widths first, then heights. Arranging may mark more objects, so it repeats for a
 * limited number of rounds.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

namespace {

/// Arranging resizes objects, which asks for another round. Layouts that contradict each other stop after this many.
constexpr int MaxRounds = 8;

std::vector<Ref<SceneObject>> dirty;
bool flushing = false;

/// Top down, so that each group arranges within its final size.
void Arrange(const SceneObject& object, Axis axis)
{
    // An object takes its own size before any of its controllers places children in it.
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) { controller.FitSelf(axis); });
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) { controller.ArrangeChildren(axis); });
    for (const Ref<SceneObject>& child : object.Children())
        if (child && HasEnabled<LayoutController>(*child))
            Arrange(*child, axis);
}

const FrameHook hook(Phase::Layout, [] {
    Canvas::FitAll();
    Layout::Flush();
});

} // namespace

SizeRequest Layout::Measure(const SceneObject& object, Axis axis)
{
    // Pairs of priority and wish, so that the greatest pair is the one that counts.
    constexpr std::pair<int, float> none{std::numeric_limits<int>::min(), 0};
    // Priority is compared first, so a wish of 50 at priority 1 beats 80 at priority 0; at equal
    // priority the larger wish wins. A negative wish does not count.
    auto min = none, preferred = none, flexible = none;
    ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) {
        const auto consider = [&](std::pair<int, float>& best, float wish) {
            if (wish >= 0)
                best = std::max(best, {source.LayoutPriority(), wish});
        };
        const SizeRequest request = source.Measure(axis);
        consider(min, request.min);
        consider(preferred, request.preferred);
        consider(flexible, request.flexible);
    });
    return {min.second, std::max(min.second, preferred.second), flexible.second};
}

void Layout::MarkDirty(SceneObject& object)
{
    if (!object.IsActive())
        return;
    Ref<SceneObject> root = &object;
    // A group's size can depend on its children, so the climb goes on while the parent is a group.
    while (root->Parent() && HasEnabled<LayoutGroup>(*root->Parent()))
        root = root->Parent();
    if (HasEnabled<LayoutController>(*root) && std::ranges::find(dirty, root) == dirty.end())
        dirty.push_back(root);
}

void Layout::MarkParentResized(SceneObject& object)
{
    if (HasEnabled<AspectFitter>(object))
        MarkDirty(object);
}

void Layout::Flush()
{
    // A call made while arranging returns at once, with the layout still unsettled.
    if (flushing)
        return;
    LayoutGroup::NoticeTreeChanges();
    flushing = true;
    for (int round = 0; round < MaxRounds && !dirty.empty(); ++round)
        for (const Ref<SceneObject>& root : std::exchange(dirty, {}))
            for (const Axis axis : {AxisX, AxisY})
                if (root)
                    Guarded([&] { Arrange(*root, axis); });
    // Drops what still asks for a round after the last one, so that contradicting layouts do not
    // carry over into the next flush.
    dirty.clear();
    flushing = false;
}

} // namespace engine
