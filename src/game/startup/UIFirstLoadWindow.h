#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "ui/windows/UIBaseWindow.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

/// The opening story: two sheets of comic pictures that fade and zoom in one after another with their sounds. Next
/// finishes what plays or goes on; skip closes.
class UIFirstLoadWindow : public UIBaseWindow {
public:
    static constexpr char NameId[] = "UIFirstLoadWindow";
    /// Where the player is: a sheet plays, or has been shown whole.
    enum GraphIndex { FirstPlaying = 0, FirstDone = 1, SecondPlaying = 2, SecondDone = 3 };

    static void Describe(TypeBuilder<UIFirstLoadWindow>& type);

    void OpenWindow() override;
    void OnEnable() override;

    Routine PlayGraphByIndex(int index);
    void StopAnimImmediately();
    void ShowWholeGraph(int index);
    void OnClickNextButton();
    void OnClickSkipButton();

    int GraphIndexNow() const { return graphIndex; }

private:
    Routine PictureStep(Ref<SceneObject> picture);
    void ResetSheets();
    void PlayClip(int index, float volume) const;
    static void SetAlpha(const Ref<SceneObject>& object, float alpha);

    std::vector<Ref<SceneObject>> cartoon1;
    std::vector<Ref<SceneObject>> cartoon2;
    float periodTimePerScene = 0.5f;
    Ref<SceneObject> cartoon1Panel, cartoon2Panel;
    engine::Curve cartoon2Curve;
    Ref<engine::AudioSource> audioSource;
    std::vector<Asset<engine::AudioClip>> clips;
    int graphIndex = FirstPlaying;
    std::vector<engine::Tween> tweeners;
    bool isCompleted = false;
};
