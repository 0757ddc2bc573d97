/*
 * Reveals the stars of a won level one at a time, and later moves the group out of its window.
 * OnCreate hides the stars and puts the group into the window's container; Reset arms the
 * countdown, and Update lights one star per `delay` until `currentEa` reaches `ea`. Both move
 * methods first hand the group to the container on the game UI, then return the length of their
 * tween for callers to wait on.
 */
#include "match3/screens/hud/starFxController.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "match3/screens/endings/UILevelCompleteWindow.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// Shows the first `count` objects and hides the others.
void ShowFirst(const std::vector<Ref<SceneObject>>& objects, int count)
{
    // A count of 0 hides the whole list, and one beyond its size shows it all.
    for (int i = 0; i < std::ssize(objects); ++i)
        objects[i]->SetActive(i < count);
}

} // namespace

// Templates tell components from fields by their capital letter.
ENGINE_TYPE_NAMED(starFxController, Component, "StarFxController");

void starFxController::Describe(TypeBuilder<starFxController>& type)
{
    ENGINE_FIELDS(type, starFX, fxStar_updown, delay);
    ENGINE_REQUIRED(type, canvas, canvasGroup);
}

void starFxController::OnCreate()
{
    myStarFxController = this;
    HideStars();
}

void starFxController::ShowInPlace()
{
    canvasGroup->alpha = 1;
    canvas->SetSortingLayer("Default");
    canvas->overrideSorting = false;
}

void starFxController::HideStars()
{
    ShowFirst(starFX, 0);
    ShowFirst(fxStar_updown, 0);
    gameUIStarContainer = SceneObjectExtensions::GetStarContainerOnGameUI();
    // While its window is being made, the manager doesn't know that yet and must not make another.
    if (const auto window = UIMainController::Instance()->GetWindow("LevelComplete").As<UILevelCompleteWindow>())
        levelcompleteStarContainer = window->starContainer;
    // If no container was found, now or earlier, the group stays under its present parent.
    if (levelcompleteStarContainer)
        Owner()->SetParent(levelcompleteStarContainer);
    ShowInPlace();
    // Scale and position are set back because MoveStarsToMiddle leaves the group enlarged to 1.5,
    // and both moves leave it shifted.
    Owner()->SetLocalScale(Vec3(1));
    Owner()->SetLocalPosition(Vec3(0));
}

void starFxController::Reset()
{
    for (int i = oldStars + 1; i < std::ssize(starFX); ++i)
        starFX[i]->SetActive(false);
    currentEa = 0;
    isEnd = false;
    currentDelay = delay;
    // MoveStarsToTop leaves the group faded out and MoveStarsToMiddle leaves it on the top layer,
    // so both are undone before the stars show again.
    ShowInPlace();
}

void starFxController::enableStars(int enabled)
{
    oldStars = enabled;
    // `at` throws on a count beyond the list, where ShowFirst would just stop at its end.
    for (int i = 0; i < enabled; ++i)
        starFX.at(i)->SetActive(true);
}

void starFxController::Update()
{
    if (isEnd)
        return;
    currentDelay -= Time::Delta();
    if (currentDelay > 0)
        return;
    currentDelay = delay;
    // The end takes one more delay after the last star: with `ea` at 2, stars light after one and
    // two delays, and `isEnd` is set after the third.
    if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
    } else {
        starFX.at(currentEa++)->SetActive(true);
        PlayUiSound("star_win");
    }
}

void starFxController::LeaveWindow()
{
    ShowFirst(fxStar_updown, ea);
    Owner()->SetParent(gameUIStarContainer);
}

float starFxController::MoveStarsToMiddle()
{
    LeaveWindow();
    canvas->overrideSorting = true;
    canvas->SetSortingLayer("OnTopOfAll");
    // With no stars there is nothing to watch, so the move is instant and the returned length is
    // 0.
    const float seconds = ea == 0 ? 0 : 1.4f;
    // The scaling is joined to the move, so both run together and the length is 1.4 seconds, not
    // 2.8.
    return Tweens::NewSequence(this)
        .Append(Tweens::MoveY(Owner(), WorldPosition().y + 13, seconds).SetEase(Ease::OutCirc))
        .Join(Tweens::Scale(Owner(), 1.5f, seconds).SetEase(Ease::OutCirc))
        .Duration();
}

float starFxController::MoveStarsToTop()
{
    LeaveWindow();
    // The parent has changed by now, so the local y is read within the new container. The fade
    // follows the rise, which makes 0.6 + 0.6 = 1.2 seconds.
    return Tweens::NewSequence(this)
        .Append(Tweens::LocalMoveY(Owner(), Owner()->LocalPosition().y + 60, 0.6f).SetEase(Ease::OutCirc))
        .Append(Tweens::Fade(canvasGroup, 0, 0.6f).SetEase(Ease::OutCirc))
        .Duration();
}
