/*
 * Plays two sheets of pictures as a routine and lets two buttons cut it short. Opening hides the
 * pictures, enabling starts the first sheet, and the second starts only from the next button. The
 * routine and the buttons share graphIndex, which records how far the player is, and the list of
 * started tweens. Each button therefore stops the routine and the tweens before it changes what is
 * shown.
 */
#include "game/startup/UIFirstLoadWindow.h"

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

// A picture grows from this scale to the next while it fades in.
constexpr float StartScale = 1.8f;
constexpr float EndScale = 2.0f;
/// The two extra objects of the second sheet keep their own size.
constexpr float ExtraScale = 1.0f;
// Objects 0 to 5 are the pictures and the extras follow them: picture 0 has its extra at 6 and
// picture 1 at 7, so the sheet needs 8.
constexpr int SecondSheetPictures = 6;
constexpr int SecondSheetObjects = 8;
/// How long the effect of one of the first two pictures of the second sheet plays before its extra object appears.
constexpr float EffectSeconds = 0.5f;

} // namespace

ENGINE_TYPE(UIFirstLoadWindow, UIBaseWindow);

void UIFirstLoadWindow::Describe(TypeBuilder<UIFirstLoadWindow>& type)
{
    ENGINE_REQUIRED(type, cartoon1, cartoon2, cartoon1Panel, cartoon2Panel);
    ENGINE_FIELDS(type, periodTimePerScene, cartoon2Curve, clips);
    ENGINE_METHODS(type, OnClickNextButton, OnClickSkipButton);
}

void UIFirstLoadWindow::OpenWindow()
{
    if (AudioManager::HasInstance())
        audioSource = AudioManager::Instance()->uiAudioSource;
    ResetSheets();
    UIBaseWindow::OpenWindow();
}

void UIFirstLoadWindow::OnEnable()
{
    StartRoutine(PlayGraphByIndex(FirstPlaying));
}

void UIFirstLoadWindow::ResetSheets()
{
    cartoon1Panel->SetActive(false);
    cartoon2Panel->SetActive(false);
    for (const auto* sheet : {&cartoon1, &cartoon2})
        for (const Ref<SceneObject>& object : *sheet)
            object->SetActive(false);
}

// A missing clip, an empty place in the list or no audio source means silence, so the story runs
// on without sound.
void UIFirstLoadWindow::PlayClip(int index, float volume) const
{
    if (index < static_cast<int>(clips.size()) && clips[index] && audioSource)
        audioSource->PlayOneShot(clips[index], volume);
}

void UIFirstLoadWindow::SetAlpha(const Ref<SceneObject>& object, float alpha)
{
    if (const auto graphic = object->GetComponent<Graphic>())
        graphic->SetAlpha(alpha);
}

// Ends when the picture's time is over, which makes a sheet play one picture after another. The
// tweens run beside the routine and are kept in tweeners so that they can be stopped with it.
Routine UIFirstLoadWindow::PictureStep(Ref<SceneObject> picture)
{
    picture->SetActive(true);
    picture->SetLocalScale({StartScale, StartScale, 1});
    SetAlpha(picture, 0);
    if (const auto graphic = picture->GetComponent<Graphic>())
        tweeners.push_back(Tweens::Fade(graphic, 1, periodTimePerScene));
    tweeners.push_back(Tweens::Scale(picture, EndScale, periodTimePerScene).SetEase(cartoon2Curve));
    co_await Seconds(periodTimePerScene);
}

Routine UIFirstLoadWindow::PlayGraphByIndex(int index)
{
    isCompleted = false;
    graphIndex = index;
    if (index == FirstPlaying) {
        cartoon1Panel->SetActive(true);
        for (int i = 0; i < static_cast<int>(cartoon1.size()); ++i) {
            if (i == 1)
                PlayClip(0, 1.5f);
            else if (i == 2)
                PlayClip(1, 1.0f);
            else if (i == 4)
                PlayClip(2, 1.0f);
            co_await PictureStep(cartoon1[i]);
        }
        // Reached only when the sheet has played to its end; a routine that is stopped leaves the
        // playing state for the button to change.
        graphIndex = FirstDone;
    } else if (index == SecondPlaying) {
        // The loop below reaches index 1 + 6 = 7, so a shorter sheet is refused before the panels
        // change.
        if (cartoon2.size() < SecondSheetObjects)
            throw Error("the intro's second sheet has {} objects, not {}", cartoon2.size(), SecondSheetObjects);
        cartoon1Panel->SetActive(false);
        cartoon2Panel->SetActive(true);
        for (int i = 0; i < SecondSheetPictures; ++i) {
            co_await PictureStep(cartoon2[i]);
            // Pictures 0, 1 and 2 have clips 3, 4 and 5, after the first sheet's clips 0 to 2.
            // Here the sound follows the zoom, while in the first sheet it starts with it.
            if (i <= 2)
                PlayClip(3 + i, 1.0f);
            if (i <= 1) {
                if (const auto effect = cartoon2[i]->GetComponentInChildren<ParticleSystem>())
                    effect->Play();
                co_await Seconds(EffectSeconds);
                cartoon2[i + SecondSheetPictures]->SetActive(true);
            }
        }
        graphIndex = SecondDone;
    }
}

void UIFirstLoadWindow::StopAnimImmediately()
{
    StopAllRoutines();
    // Tweens left running would go on changing alpha and scale after ShowWholeGraph has set the
    // final values.
    for (const Tween& tween : tweeners)
        tween.Kill();
    tweeners.clear();
}

void UIFirstLoadWindow::ShowWholeGraph(int index)
{
    const auto showAll = [](const std::vector<Ref<SceneObject>>& sheet, int extrasFrom) {
        for (int i = 0; i < static_cast<int>(sheet.size()); ++i) {
            const float scale = i >= extrasFrom ? ExtraScale : EndScale;
            sheet[i]->SetActive(true);
            // The same uniform scale as the end of the zoom.
            sheet[i]->SetLocalScale(Vec3(scale));
            SetAlpha(sheet[i], 1);
        }
    };
    if (index == FirstPlaying) {
        cartoon1Panel->SetActive(true);
        cartoon2Panel->SetActive(false);
        showAll(cartoon1, static_cast<int>(cartoon1.size()));
    } else if (index == SecondPlaying) {
        cartoon1Panel->SetActive(false);
        cartoon2Panel->SetActive(true);
        showAll(cartoon2, SecondSheetPictures);
    }
}

// A click while a sheet plays completes it and moves to its done state; a click in a done state
// goes on. From the start that makes four clicks: whole first sheet, second sheet, whole second
// sheet, close.
void UIFirstLoadWindow::OnClickNextButton()
{
    StopAnimImmediately();
    ShowWholeGraph(graphIndex);
    switch (graphIndex) {
    case FirstPlaying:
        ShowWholeGraph(FirstPlaying);
        graphIndex = FirstDone;
        break;
    case FirstDone: StartRoutine(PlayGraphByIndex(SecondPlaying)); break;
    case SecondPlaying:
        ShowWholeGraph(SecondPlaying);
        graphIndex = SecondDone;
        break;
    default: CloseWindow(); break;
    }
}

void UIFirstLoadWindow::OnClickSkipButton()
{
    StopAnimImmediately();
    CloseWindow();
}
