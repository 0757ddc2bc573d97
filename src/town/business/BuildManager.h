#pragma once

#include "core/Basics.h"

class BuildZone;
class BusinessBuilding;
class BusinessSettings;
class UIBuildPanel;
class UIQuestJournalWindow;
class UIServicePopup;

namespace Business {

class BusinessItem;

/// Holds the town's businesses and the zones where they may stand. Businesses are idle in ordinary play: nothing
/// fills the item list, and the building, moving and loading operations leave everything as it is.
class BuildManager {
public:
    static constexpr char ZONES_FULL_TITLE[] = "ZonesFull.Title";
    static constexpr char ZONES_FULL_BUTTON[] = "ZonesFull.Button";

    void Init() {}
    void LoadItemsList() {}
    void LoadBuildings() {}
    void StartBuild(const std::shared_ptr<BusinessItem>& /*item*/) {}
    void StartMove(const std::shared_ptr<BusinessItem>& /*item*/) {}
    void ForceBuild(const std::shared_ptr<BusinessItem>& /*item*/, int /*zoneId*/) {}
    void ForceBuild(const std::string& /*itemName*/, int /*zoneId*/) {}
    void Cancel() {}
    void ConfirmBuild() {}
    void Remove() {}
    void TryIncreaseCurrentBusinessItemProgress() {}
    void ShowZonesFullPopup() {}
    std::shared_ptr<BusinessItem> GetItemWithName(const std::string& /*name*/) const { return nullptr; }
    Ref<BuildZone> FindBuildZoneByID(int /*id*/) const { return {}; }

    Ref<UIBuildPanel> BuildPanel() const { return {}; }
    Ref<UIQuestJournalWindow> JournalWindow() const { return {}; }
    Ref<UIServicePopup> ServicePopup() const { return {}; }

    bool available = false;
    /// The town tutorial has shown the upgrade of a business.
    bool upgradeFUEWatched = false;
    /// Zones add and remove themselves.
    std::vector<Ref<BuildZone>> zones;
    std::vector<std::shared_ptr<BusinessItem>> items;
    bool buildMode = false;
    /// The building being placed.
    Ref<BusinessBuilding> businessBuilding;
    /// The business whose upgrade level is being played.
    std::shared_ptr<BusinessItem> currentBusinessItem;
    Asset<BusinessSettings> settings;

private:
    Ref<BuildZone> _lastBuildZone;
    Ref<UIBuildPanel> m_buildPanel;
    Ref<UIQuestJournalWindow> m_journalWindow;
    Ref<UIServicePopup> m_servicePopup;
};

} // namespace Business
