#pragma once

#include "ui/windows/UIPopupWindow.h"

class MailInfo;
class UIMailObject;

/// Shows a letter of the story in the view that the letter's kind names.
class UIMailPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIMailPopup>& type);

    /// Opens nothing for a letter without a view.
    void OpenWindow() override;
    /// Opens the letter that waits in the mail queue under `key`. A letter with gifts stays queued until the save that
    /// pays them, so that a game ended before the tap finds it again; any other leaves the queue as it opens. A key
    /// that names no letter leaves the queue, and the next waiting letter opens in its place.
    void OpenQueuedMail(const std::string& key);
    /// Takes the letter shown out of the mail queue, once, and notes the build that the player has seen.
    void LeaveQueue();
    /// Brings the town's coins counter up to date and notes the build that the player has seen.
    void CloseWindow() override;
    /// A letter with gifts is closed only by its button, which grants them.
    void TryCloseWindowByEscapeButton() override;

    /// Set by the opener.
    Asset<MailInfo> origin;
    Ref<SceneObject> window_base;
    Ref<UIMailObject> source;
    /// The mail queue's entry of the letter shown, until it leaves the queue.
    std::string queuedMail;
};
