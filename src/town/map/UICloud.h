#pragma once

#include "town/map/UIMapAttachedElement.h"

/// A bubble over the map that a cloud list shows, hides and refreshes; tapping it runs its action.
class UICloud : public UIMapAttachedElement {
public:
    static void Describe(TypeBuilder<UICloud>& type);

    virtual void ShowCloud();
    virtual void HideCloud();
    /// Told once a frame by its list.
    virtual void UpdateCloud() {}
    virtual void Action() {}
};
