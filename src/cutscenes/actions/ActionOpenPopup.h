#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

class UIPopupWindow;

struct OpenPopupFields {
    std::string NameId;
};

/// Opens a popup window by name and waits until it closes, with a report or without one (a popup's close button
/// reports nothing); with `DoNotWaitForFinish` it ends as the popup opens. A name of no popup ends it at once.
class ActionOpenPopup : public ActionBase, public OpenPopupFields {
public:
    void Start() override;
    /// A skipped step still opens its popup, unless it had already opened it.
    void ForceFinish() override;
    void Update() override;
    void ShowPopup();
    void OnClosePopupWindow();

private:
    Ref<UIPopupWindow> _popup;
};

/// "openPopup": a stored `ActionOpenPopup`.
class OpenPopupNode : public StoredAction<ActionOpenPopup, OpenPopupFields> {
public:
    static void Describe(engine::TypeBuilder<OpenPopupNode>& type);

    std::string Type() const override { return "openPopup"; }
};
