#pragma once

#include "town/map/UIMapAttachedElement.h"

class CustomizeInteract;

/// The arrow over a town object that the player holds a finger on: it fills one segment after another and starts
/// again, until the hold opens the customization or ends.
class UIBuildingArrowIcon : public UIMapAttachedElement {
public:
    static void Describe(TypeBuilder<UIBuildingArrowIcon>& type);

    /// Shows the arrow over that object; the same object again changes nothing, so the filling runs on.
    void AttachToBuildingInteract(const Ref<CustomizeInteract>& interact);
    void DetachIcon();
    void UpdateState() override;

    /// The segments, from the first to fill.
    std::vector<Ref<SceneObject>> _images;
    /// Seconds for each segment.
    float _stageDuaration = 0.25f;

private:
    double _startTime = 0;
    Ref<CustomizeInteract> _buidlingInteract;
};
