#pragma once

#include "quests/fue/journal/UIFUEObjectJournal.h"

class UISlot;
namespace Business {
class BusinessItem;
}

/// Opens the businesses in the journal and plays a level for one business's upgrade; without businesses it has
/// nothing to show.
class UIFUEObjectUpgradeBusiness : public UIFUEObjectJournal {
public:
    static void Describe(TypeBuilder<UIFUEObjectUpgradeBusiness>& type);

    void OnOpen(Ref<UIGameFUEWindow> fueWindow) override;
    void OnOpenJournal();
    void OnShowUpgradeProgress();
    void OnPlayAction();

private:
    /// The business whose upgrade it shows.
    std::string itemName;
    std::shared_ptr<Business::BusinessItem> item;
    Ref<UISlot> uiItem;
    /// The last stage's hole, which goes onto the business's play button.
    Ref<SceneObject> rootToFind;
};
