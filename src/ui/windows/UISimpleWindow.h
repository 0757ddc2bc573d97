#pragma once

#include "ui/windows/UIBaseWindow.h"

/// A window that hears of the first scene change after its creation.
class UISimpleWindow : public UIBaseWindow {
protected:
    void CreateWindow() override;
    /// Stops listening; an override that doesn't call this hears of every change.
    virtual void SceneChanged(const std::string& previous, const std::string& current);
};
