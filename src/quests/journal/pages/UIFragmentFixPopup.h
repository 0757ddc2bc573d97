#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

/// Plays the fitting of a found fragment into its photo, then hands back to its opener on the next tap.
class UIFragmentFixPopup : public UIBaseWindow {
public:
    static constexpr char NameId[] = "FragmentFixPopup";
    /// How long the fitting plays before a tap may close the window.
    static constexpr float FittingSeconds = 2.5f;

    static void Describe(TypeBuilder<UIFragmentFixPopup>& type);

    void OpenWindow() override;
    /// Shows the fragment in the skeleton's skin of that name.
    void OpenPopup(const std::string& skin, Action showBlackCallback);
    /// Once the fitting has played: calls the opener back, once, and closes.
    void OnShowBlackCallback();
    void playEnd() { closeSignal = true; }

    bool CloseSignal() const { return closeSignal; }

    Ref<engine::Skeleton> unlockSpine;

private:
    bool closeSignal = false;
    Action showBlackCallback;
};
