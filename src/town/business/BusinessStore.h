#pragma once

#include "core/Basics.h"
#include "core/pools/ObjectsPool.h"
#include "ui/UiFwd.h"

class UIBaseWindow;
class UISlot;

namespace Business {
class BuildManager;
class BusinessItem;
} // namespace Business

namespace engine {
class Canvas;
class Sprite;
} // namespace engine

/// The list of businesses inside the journal window: a slot for each business of the build manager.
class BusinessStore : public Component {
public:
    using BusinessItem = Business::BusinessItem;

    static void Describe(TypeBuilder<BusinessStore>& type);

    /// The last one made.
    static Ref<BusinessStore> Instance() { return instance; }

    void OpenStore();
    void CloseStore();
    /// Sends a player who cannot pay to the bank; otherwise closes the journal for the building to be placed.
    void Buy(const std::shared_ptr<BusinessItem>& item);
    void ReBuild(const std::shared_ptr<BusinessItem>& item);
    void Move(const std::shared_ptr<BusinessItem>& item);
    void MakeAction(const std::shared_ptr<BusinessItem>& item);
    void UpdateStoreInfo();
    /// Switches the canvas off and on, so that it lays itself out again.
    void RebuildCanvas();
    Ref<UISlot> GetSlotByName(const std::string& name) const;

    void OnCreate() override;
    void OnStart() override;
    /// Refreshes the texts and buttons and takes the businesses' badges down.
    void OnEnable() override;

    Ref<UISlot> slotUITemplate;
    Ref<SceneObject> root;
    /// The journal window that holds the store.
    Ref<UIBaseWindow> journalWindow;
    /// One for each type of business, named after it.
    std::vector<Asset<engine::Sprite>> typeIcons;
    Ref<engine::Canvas> canvas;

private:
    static inline Ref<BusinessStore> instance;

    const Business::BuildManager* Manager() const;
    void FillSlots();
    void FillTexts(UISlot& slot, const BusinessItem& item) const;
    void WireSlot(const Ref<UISlot>& slot, const std::shared_ptr<BusinessItem>& item);
    void OnItemUpgraded(const std::shared_ptr<BusinessItem>& item);

    std::shared_ptr<Business::BuildManager> _buildManager;
    std::vector<Ref<UISlot>> _slotsList;
    ObjectsPool<UISlot> pool;
};
