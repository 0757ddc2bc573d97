#pragma once

#include "quests/fue/journal/UIFUEObjectJournal.h"

class BuildZone;
class UIBuildPanel;
class UIMapAttachedElement;

/// Opens the businesses in the journal, builds the first one and points at its income button; with a video to
/// offer, it shows that as well. Once the businesses are open, or while there are none, it has nothing to show.
class UIFUEObjectBusiness : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectBusiness>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void Update() override;
    void OnJournalButtonClick();
    void OnBusinessTabClick();
    void OnChoiseBusinessClick();
    void OnChoisePlaceClick();
    void OnAgreeButtonClick();

private:
    void HideJournal();

    Ref<UIBuildPanel> buildPanel;
    Ref<engine::Canvas> _graphicRaycaster;
    std::vector<Ref<SceneObject>> _cachedList;
    bool placeClick = false;
    bool lastStage = false;
    /// Kept with the template.
    Ref<UIMapAttachedElement> buildZoneAttach;
    Ref<BuildZone> buildZone;
    /// Kept with the template.
    Vec3 cameraTarget{0};
    /// Follows the business's income button.
    Ref<UIMapAttachedElement> adsAttach;
    Vec3 adsCameraTarget{0};
    /// Until it ends.
    bool watching = false;
};
