/*
 * Builds the whole show of the plate as one sequence: it flies in, the cover lifts, three awards
 * fly out, the cover returns and the plate leaves. PlateAnimation joins the parts, and Fly makes
 * every curved path from the control and end points that share an index. Paths and fixed points
 * become world positions while the sequence is built, not while it plays, so a parent that moves
 * later doesn't carry them along.
 */
#include "player/popups/GiftPlate.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

#include "engine/ui/Image.h"

namespace {

/// When an award sets off and shrinks, and how long each of its two squashes takes.
struct AwardTiming {
    // The times count from the start of the awards' part, not from the start of the whole
    // animation.
    Vec3 start;
    float departure, squashSeconds, shrinking;
};

const AwardTiming AwardTimings[] = {
    {{553, 475.6f, 1}, 0, 0.1f, 0.6f}, {{675, 475.6f, 1}, 0.6f, 0.2f, 1.3f}, {{619, 475.6f, 1}, 1.2f, 0.2f, 1.9f}};
const Vec3 Wide{1.12f, 0.92f, 1};
const Vec3 Tall{0.92f, 1.12f, 1};
const Vec3 CoverLifted{630, 500, 0};
const Vec3 CoverClosed{619, 352, 0};
const Vec3 ExitStart{609, 723, 0};
// Path 0 is the arrival and 1 to 3 are the awards.
constexpr int ExitPath = 4;
constexpr float Beat = 0.12f;

Tween Turn(Ref<SceneObject> object, float degrees, float seconds)
{
    return Tweens::Rotate(object, {0, 0, degrees}, seconds);
}

} // namespace

// In a template, a key that starts with a small letter is no component.
ENGINE_TYPE_NAMED(gift, Component, "GiftPlate");

void gift::Describe(TypeBuilder<gift>& type)
{
    // The code reads cotrolPoint and endPoint at 0 to 4 and starPoint at 0; at() throws if a list
    // is shorter.
    ENGINE_REQUIRED(type, cotrolPoint, starPoint, endPoint, Top, AwardOne, AwardTwo, AwardThree);
    ENGINE_FIELDS(type, Buton, times, _pointCount);
    ENGINE_METHODS(type, PlateAnimation);
}

void gift::OnStart()
{
    // The same points start the paths in AwardsPart, so the awards don't jump when they depart.
    for (int i = 0; i < 3; ++i)
        Awards()[i]->SetWorldPosition(Point(AwardTimings[i].start));
}

Tween gift::Fly(Ref<SceneObject> object, Vec3 start, int path, float seconds) const
{
    // The start is passed in rather than read from the object, which may be elsewhere while the
    // sequence is being built.
    const auto points = UIAnimationAssistant::main->Bezier2Path(start, cotrolPoint.at(path)->WorldPosition(),
                                                                endPoint.at(path)->WorldPosition());
    return Tweens::FollowPath(object, points, seconds, {PathType::Linear});
}

Sequence gift::CoverPart() const
{
    const Sequence part = Tweens::NewSequence(Top)
                              .Insert(0, Tweens::Move(Top, Point(CoverLifted), 0.3f))
                              .Insert(0, Turn(Top, 30, 0.3f))
                              .Insert(0, Tweens::Scale(Top, Wide, Beat))
                              .Insert(0.13f, Tweens::Scale(Top, Tall, Beat))
                              .Insert(0.15f, Tweens::Scale(Top, 1.f, Beat));
    // The awards reach full opacity at 0.18 seconds, while the cover is still on its way up.
    for (const Ref<SceneObject>& award : Awards())
        part.Insert(0.18f, Tweens::Fade(award->GetComponent<Image>(), 1, 0.01f));
    return part;
}

Sequence gift::AwardsPart() const
{
    const Sequence part = Tweens::NewSequence(Owner());
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> award = Awards()[i];
        const AwardTiming& timing = AwardTimings[i];
        // Path 0 belongs to the plate, hence i + 1. The second award goes wide from 0.6 to 0.8 and
        // tall from 0.8 to 1.0, then shrinks from 1.3.
        part.Insert(timing.departure, Fly(award, Point(timing.start), i + 1, 0.8f))
            .Insert(timing.departure, Tweens::Scale(award, Wide, timing.squashSeconds))
            .Insert(timing.departure + timing.squashSeconds, Tweens::Scale(award, Tall, timing.squashSeconds))
            .Insert(timing.shrinking, Tweens::Scale(award, Vec3(0.8f, 0.8f, 1), 0.2f));
    }
    return part;
}

void gift::PlateAnimation()
{
    const Ref<SceneObject> plate = Owner();
    // The turns take 1.4 seconds together, so the arrival lasts that long unless `times` is
    // greater.
    const Sequence arrival = Tweens::NewSequence(plate)
                                 .Insert(0, Fly(plate, starPoint.at(0)->WorldPosition(), 0, times))
                                 .Insert(0, Turn(plate, 5, 1.2f))
                                 .Insert(1.2f, Turn(plate, 0, 0.2f));
    // Three beats of 0.12 make 0.36 seconds; inserted at 0.7, the wobble ends at 1.06, within the
    // arrival, and doesn't delay the cover.
    const Sequence wobble = Tweens::NewSequence(plate)
                                .Append(Tweens::Scale(plate, Vec3(0.92f, 1, 1), Beat))
                                .Append(Tweens::Scale(plate, Vec3(1, 0.92f, 1), Beat))
                                .Append(Tweens::Scale(plate, 1.f, Beat));
    const Sequence coverBack =
        Tweens::NewSequence(plate).Append(Tweens::Move(Top, Point(CoverClosed), 0.3f)).Join(Turn(Top, 0, 0.3f));
    const Sequence exit = Tweens::NewSequence(plate)
                              .Append(Tweens::Scale(plate, Vec3(1.1f, 1.1f, 1), Beat))
                              .Append(Fly(plate, Point(ExitStart), ExitPath, 0.8f))
                              .Join(Turn(plate, -15, 0.3f));
    // With an arrival of 1.4 seconds, the cover lifts until 1.7, the awards take until 3.8, the
    // cover is back at 4.1 and the plate is gone at about 5.0.
    Tweens::NewSequence(plate)
        .Append(arrival)
        .Insert(0.7f, wobble)
        .Append(CoverPart())
        .Append(AwardsPart())
        .Append(coverBack)
        .Append(exit);
}
