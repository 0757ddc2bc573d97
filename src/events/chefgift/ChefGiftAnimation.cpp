/*
 * Moves the dish and its boosters with tweens and returns the length of each motion in seconds.
 * The static calls pass to the one `instance` and, without it, do nothing or return 0; only the
 * flight of a booster to its cell can run without a dish. `SetData` comes first: it makes the
 * boosters children of the dish and leaves it at `gift_start`. The fly-in then brings it to
 * `center`, single parts move for the lid, and the fly-out starts from `center` and ends by hiding
 * the dish.
 */
#include "events/chefgift/ChefGiftAnimation.h"

#include "audio/AudioManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "events/chefgift/ChefGiftViews.h"
#include "match3/screens/boosters/FreeBoosterObj.h"

using namespace engine;

ENGINE_TYPE(ChefGiftAnimation, Component);

namespace {

// Child indices in the dish while no booster is inside. Boosters go in from index 1 and push the
// later parts back, with three of them `TopPart` from 7 to 10, so `Dress` sets the pictures before
// it adds the boosters.
constexpr int ButtonPart = 0;
constexpr int TaskPart = 5;
constexpr int FirstTaskPart = 6;
constexpr int TopPart = 7;
/// The dish comes in tilted and straightens as it lands.
constexpr float StartTilt = 25;

/// Where a booster's own picture sits among its parts, and the picture that shows it inside the dish.
constexpr char BoosterPicture[] = "Icon";
constexpr char PictureInDish[] = "Boxed";

} // namespace

void ChefGiftAnimation::Describe(TypeBuilder<ChefGiftAnimation>& type)
{
    ENGINE_REQUIRED(type, chefgift, gift_start, center, gift_end);
    ENGINE_FIELDS(type, gift_control, giftTop, giftButton, task, booster, times);
}

void ChefGiftAnimation::OnCreate()
{
    if (!instance)
        instance = this;
}

std::vector<Vec3> ChefGiftAnimation::Curve(Vec3 from, Vec3 control, Vec3 to, int points, bool flat)
{
    std::vector<Vec3> path;
    for (int j = 0; j < points; ++j) {
        // Both ends lie on the path: with 10 points, t goes from 0 to 1 in steps of 1/9. A single
        // point would divide by 0, so it takes t = 1, the end of the curve.
        const float t = points > 1 ? static_cast<float>(j) / static_cast<float>(points - 1) : 1;
        const float u = 1 - t;
        // The curve bends toward `control` without reaching it: with heights 0, 1 and 0 for the
        // three points, the middle (t = 0.5) is at 0.5.
        Vec3 point = u * u * from + 2 * u * t * control + t * t * to;
        if (flat)
            point.z = 0;
        path.push_back(point);
    }
    return path;
}

Vec3 ChefGiftAnimation::BoosterControl(Vec3 from, Vec3 to)
{
    // The pull lies 2 to the side and 1 up: a flight from (1, 0) to a target at x = 4 is pulled
    // toward (3, 1).
    if (to.x < from.x)
        return {from.x - 2, from.y + 1, 0};
    if (to.x > from.x)
        return {from.x + 2, from.y + 1, 0};
    return {0, 0, 0};
}

Ref<SceneObject> ChefGiftAnimation::Part(int pos) const
{
    const auto parts = chefgift->Children();
    // A place outside the dish gives an empty reference, which the callers test before they use
    // it.
    return pos >= 0 && pos < std::ssize(parts) ? parts[pos] : Ref<SceneObject>();
}

void ChefGiftAnimation::SetPicture(int pos, const Asset<engine::Sprite>& sprite) const
{
    if (const auto part = Part(pos))
        if (const auto picture = part->GetComponent<SpriteRenderer>())
            picture->sprite = sprite;
}

void ChefGiftAnimation::FadePart(int pos, float alpha) const
{
    if (const auto part = Part(pos))
        if (const auto picture = part->GetComponent<SpriteRenderer>())
            Tweens::Fade(picture, alpha, ChefGiftViews::SwapSeconds);
}

void ChefGiftAnimation::SetData(std::span<const Ref<FreeBoosterObj>> boosterObjs, int Level)
{
    if (instance)
        instance->Dress(boosterObjs, Level);
}

void ChefGiftAnimation::Dress(std::span<const Ref<FreeBoosterObj>> boosterObjs, int level)
{
    // Level 0 is dressed as level 1, which keeps `level - 1` a valid index from 0 to 2.
    level = std::clamp(level, 1, ChefGiftViews::MaxLevel);
    const auto pick = [](const std::vector<Asset<engine::Sprite>>& sprites, int index) {
        // A list with too few pictures gives an empty sprite instead of a read past its end.
        return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Asset<engine::Sprite>();
    };
    SetPicture(ButtonPart, pick(giftButton, level - 1));
    SetPicture(TopPart, pick(giftTop, level - 1));
    SetPicture(TaskPart, pick(task, level - 1));
    SetPicture(FirstTaskPart, pick(task, 0));
    // The two task parts take turns: level 1 shows the first one, levels 2 and 3 the other. Both
    // are faded each time, so the dish can be dressed again for another level.
    FadePart(level == 1 ? FirstTaskPart : TaskPart, 1);
    FadePart(level == 1 ? TaskPart : FirstTaskPart, 0);
    // The boosters take their places in the dish where it comes to rest, and fly in with it.
    chefgift->SetWorldPosition(center->WorldPosition());
    chefgift->SetLocalAngle(0);
    chefgift->SetActive(true);
    // Level 2 takes the boosters 0, 1 and 2; a shorter list ends the loop early.
    for (int k = 0; k <= level && k < std::ssize(boosterObjs); ++k) {
        const Ref<FreeBoosterObj>& item = boosterObjs[k];
        if (!item)
            continue;
        item->Owner()->SetParent(chefgift);
        // The button part keeps index 0 and the boosters follow it in their own order.
        item->Owner()->SetSiblingIndex(k + 1);
        const Ref<SceneObject> body = item->Owner()->ChildCount() > 0 ? item->Owner()->Children()[0] : nullptr;
        const Ref<SceneObject> picture = body ? body->Find(BoosterPicture) : nullptr;
        if (!picture)
            continue;
        // Only the renderer is switched off. The picture for the dish is a child of this object
        // and would vanish with it if the object were made inactive.
        if (const auto own = picture->GetComponent<SpriteRenderer>())
            own->SetEnabled(false);
        if (const Ref<SceneObject> inDish = picture->Find(PictureInDish)) {
            if (const auto shown = inDish->GetComponent<SpriteRenderer>())
                shown->sprite = pick(booster, k);
            inDish->SetActive(true);
        }
    }
    // Moved only now that the boosters are its children, so that they go along to the start and
    // take the tilt too.
    chefgift->SetWorldPosition(gift_start->WorldPosition());
    chefgift->SetLocalAngle(StartTilt);
}

float ChefGiftAnimation::DishCoverFlyin(int /*Level*/)
{
    return instance ? instance->FlyIn() : 0;
}

float ChefGiftAnimation::FlyIn()
{
    PlayUiSound("fastmovein");
    // Without a control point the pull is the end point itself, which makes the path a straight
    // line.
    const Vec3 control = gift_control.empty() ? center->WorldPosition() : gift_control[0]->WorldPosition();
    const auto path = Curve(gift_start->WorldPosition(), control, center->WorldPosition(), PathPoints, false);
    const Sequence flight = Tweens::NewSequence(this);
    // The curve is already cut into points, so the tween only joins them with straight lines.
    flight.Append(Tweens::FollowPath(chefgift, path, times, {.type = PathType::Linear, .resolution = PathPoints}));
    flight.Join(Tweens::Rotate(chefgift, Vec3(0), times));
    return flight.Duration();
}

float ChefGiftAnimation::DishCoverOpenClose(float distance1, float distance2, float rotate, int pos)
{
    return instance ? instance->MovePart(distance1, distance2, rotate, pos) : 0;
}

float ChefGiftAnimation::MovePart(float distance1, float distance2, float rotate, int pos)
{
    const Ref<SceneObject> part = Part(pos);
    // A missing part still takes the usual time, so the level waits as long as it would for a real
    // motion.
    if (!part)
        return OpenCloseSeconds;
    const Sequence motion = Tweens::NewSequence(this);
    // The first distance is the height and the second the x position. All three tweens run
    // together, so the whole lasts 0.3 seconds, not 0.9.
    motion.Append(Tweens::MoveY(part, distance1, OpenCloseSeconds));
    motion.Join(Tweens::MoveX(part, distance2, OpenCloseSeconds));
    motion.Join(Tweens::Rotate(part, Vec3(0, 0, rotate), OpenCloseSeconds));
    return motion.Duration();
}

float ChefGiftAnimation::BombsInDishCoverFlyToSlot(Ref<SceneObject> chip, Ref<SceneObject> targetPos)
{
    const Vec3 from = chip->WorldPosition();
    const Vec3 to = targetPos->WorldPosition();
    const auto path = Curve(from, BoosterControl(from, to), to, PathPoints, true);
    // The chip itself carries the sequence when there is no dish.
    const Ref<Object> host = instance ? Ref<Object>(instance) : Ref<Object>(chip);
    const Sequence flight = Tweens::NewSequence(host);
    flight.Append(
        Tweens::FollowPath(chip, path, BoosterFlightSeconds, {.type = PathType::Linear, .resolution = PathPoints}));
    flight.Join(Tweens::Scale(chip, 1, BoosterFlightSeconds));
    return flight.Duration();
}

float ChefGiftAnimation::DishCoverFlyOut(int /*Level*/)
{
    return instance ? instance->FlyOut() : 0;
}

float ChefGiftAnimation::FlyOut()
{
    PlayUiSound("fastmovein");
    // The second control point belongs to the way out; without it the pull is the start point and
    // the path is straight.
    const Vec3 control = gift_control.size() > 1 ? gift_control[1]->WorldPosition() : center->WorldPosition();
    const auto path = Curve(center->WorldPosition(), control, gift_end->WorldPosition(), PathPoints, false);
    const Sequence flight = Tweens::NewSequence(this);
    flight.Append(Tweens::FollowPath(chefgift, path, times, {.type = PathType::Linear, .resolution = PathPoints}));
    // The turn is over after 0.2 seconds, while the flight goes on for `times`.
    flight.Join(Tweens::Rotate(chefgift, Vec3(0, 0, FlyOutAngle), FlyOutTurnSeconds));
    const Ref<SceneObject> dish = chefgift;
    // Appended, not joined, so the dish stays visible until its flight is over.
    flight.AppendCallback([dish] { dish->SetActive(false); });
    return flight.Duration();
}
