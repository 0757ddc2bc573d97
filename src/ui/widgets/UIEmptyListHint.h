#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// A short text that says a list is empty. The list's owner calls `Refresh` once the list is filled, and the hint
/// shows while no row of the list is shown; it stays hidden while the list waits for its rows.
class UIEmptyListHint : public Component {
public:
    static void Describe(TypeBuilder<UIEmptyListHint>& type);

    void Refresh();
    /// Hides it, as while the list waits for its rows.
    void Hide();

private:
    /// The parent of the list's rows.
    Ref<SceneObject> rows;
    /// What shows while the list is empty.
    Ref<SceneObject> hint;
};
