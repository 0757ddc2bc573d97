/*
 * Fills the store with one slot for each business and connects the slot's buttons and the
 * business's events. OnStart must store the build manager before FillSlots runs; OnEnable later
 * rewrites the texts of the slots that exist. Slots and businesses are paired by index, so the
 * manager's items must keep their order once the slots are filled. Every change ends in
 * UpdateStoreInfo, which lets each slot refresh itself.
 */
#include "town/business/BusinessStore.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "cutscenes/ActionManager.h"
#include "engine/data/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "player/SoftCurrencyType.h"
#include "quests/Quest.h"
#include "shop/bank/UIBankShopPopup.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessItem.h"
#include "town/business/UISlot.h"
#include "town/upgrades/UpgradableItemWithConditions.h"
#include "ui/badges/UINotificationController.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(BusinessStore, Component);

namespace {

constexpr char TitleKey[] = "{0}.Title";
constexpr char DescriptionKey[] = "{0}.Description";
constexpr char IncomeKey[] = "{0}.Income";

// The name replaces {0} in the pattern: "HotDogBus" with TitleKey looks up "HotDogBus.Title" in
// the business sheet.
std::string Text(const char* pattern, const std::string& name)
{
    return Language::Get(engine::Format(pattern, name), KelpConstants::LOCALIZATION_SHEET_BUSINESS);
}

} // namespace

void BusinessStore::Describe(TypeBuilder<BusinessStore>& type)
{
    ENGINE_REQUIRED(type, slotUITemplate, root);
    ENGINE_FIELDS(type, journalWindow, typeIcons, canvas);
    ENGINE_METHODS(type, OpenStore, CloseStore, UpdateStoreInfo, RebuildCanvas);
}

void BusinessStore::OnCreate()
{
    instance = this;
    // The pool has to exist before OnStart, since FillSlots takes its slots from it.
    pool = ObjectsPool<UISlot>(slotUITemplate, root);
}

// Serves calls that come before OnStart has stored the manager by asking the game controller
// instead. The result may be null and gives no ownership, so use it at once and don't keep it.
const Business::BuildManager* BusinessStore::Manager() const
{
    if (_buildManager)
        return _buildManager.get();
    const auto game = GameController::Instance();
    return game ? game->BuildManager().get() : nullptr;
}

void BusinessStore::OnStart()
{
    if (const auto game = GameController::Instance())
        _buildManager = game->BuildManager();
    FillSlots();
    UpdateStoreInfo();
}

// Meant to run once, from OnStart: it appends to _slotsList and adds handlers without clearing
// either. The second loop reads _slotsList[i] for items[i], which holds only if the list was empty
// at the start.
void BusinessStore::FillSlots()
{
    if (!_buildManager)
        return;
    const auto& items = _buildManager->items;
    if (items.empty())
        return;
    for (size_t i = 0; i < items.size(); ++i)
        _slotsList.push_back(pool.Pop());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const Ref<UISlot> slot = _slotsList[i];
        FillTexts(*slot, *item);
        // A missing picture is only logged; the slot keeps the image it came with and the rest of
        // it is still filled.
        if (const auto picture = AssetBundlesLoader::GetResourceAsset<engine::Sprite>(
                KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, KelpConstants::PATH_TO_BUSINESS, item->name, "png"))
            slot->icon->SetSprite(picture);
        else
            engine::Log("Asset Bundle Business Icon with name {} not found!", item->name);
        const std::string typeName = engine::EnumName(item->type);
        // Empty entries of typeIcons are passed over before their name is read. The comparison is
        // exact, so a sprite whose name differs in case from the enum value isn't found.
        const auto typeIcon =
            std::ranges::find_if(typeIcons, [&](const auto& sprite) { return sprite && sprite->Name() == typeName; });
        if (typeIcon != typeIcons.end())
            slot->typeIcon->SetSprite(*typeIcon);
        else
            engine::Log("Asset Bundle Business Type Icon with name {} not found!", typeName);
        WireSlot(slot, item);
    }
}

// Runs at the first fill and again on each enabling. UpdateStoreInfo follows in both cases, so
// UpdateSlotInfo has the last word on how the slot looks.
void BusinessStore::FillTexts(UISlot& slot, const BusinessItem& item) const
{
    slot.price->SetText(NumberTexts::Amount(item.price));
    slot.priceGO->SetActive(true);
    slot.title->SetText(Text(TitleKey, item.name));
    slot.description->SetText(Text(DescriptionKey, item.name));
    slot.incomeBtnText->SetText(Text(IncomeKey, item.name));
}

void BusinessStore::WireSlot(const Ref<UISlot>& slot, const std::shared_ptr<BusinessItem>& item)
{
    // The handlers on the business's own events must not hold it strongly: the business would own
    // the event, the event the handler and the handler the business, and it would never be freed.
    // Each handler therefore locks the pointer and does nothing once the business is gone.
    const std::weak_ptr<BusinessItem> weak = item;
    slot->buyBtn->onClick.Add(slot.Get(), [slot, weak] {
        if (const auto business = weak.lock())
            slot->Buy(business);
    });
    slot->moveBtn->onClick.Add(slot.Get(), [slot, weak] {
        if (const auto business = weak.lock())
            slot->Move(business);
    });
    slot->incomeBtn->onClick.Add(slot.Get(), [slot, weak] {
        if (const auto business = weak.lock())
            slot->MakeAction(business);
    });
    slot->reBuildBtn->onClick.Add(slot.Get(), [slot] { slot->ReBuild(); });
    // GetSlotByName finds the slot through this field; a slot without an item is skipped there.
    slot->item = item;

    item->onUpgrade.Add(this, [self = Ref(this), weak] {
        if (const auto business = weak.lock())
            self->OnItemUpgraded(business);
    });
    item->onBuyProgress.Add(this, [self = Ref(this)] { self->UpdateStoreInfo(); });
}

// The cloud's use runs first, so a currency business that is ready pays its income as part of the
// upgrade. The slots are refreshed before the cutscene check, because the early return must not
// leave them outdated.
void BusinessStore::OnItemUpgraded(const std::shared_ptr<BusinessItem>& item)
{
    item->CloudAction();
    UpdateStoreInfo();
    // Empty when the level is past the list of upgrades; an upgrade without a cutscene name also
    // ends here.
    const auto upgrade = item->GetCurrentUpgradeItem();
    if (!upgrade || upgrade->cutsceneObjectName.empty())
        return;
    ActionManager::ReadFromScriptableObject(KelpConstants::PATH_TO_BUSINESS_ACTIONS, upgrade->cutsceneObjectName,
                                            std::make_shared<Quest>(), false);
    ActionManager::Start();
}

void BusinessStore::OnEnable()
{
    const auto* manager = Manager();
    if (manager) {
        // Bounded by both lists: before the slots are filled the loop does nothing, and a business
        // without a slot is passed over.
        for (size_t i = 0; i < _slotsList.size() && i < manager->items.size(); ++i)
            FillTexts(*_slotsList[i], *manager->items[i]);
    }
    UpdateStoreInfo();
    const auto game = GameController::Instance();
    // Badges need the manager, the game and the notification controller; the texts and slots above
    // are refreshed even when one of these is missing.
    if (!manager || !game || !game->UINotificationController())
        return;
    for (const auto& item : manager->items)
        game->UINotificationController()->RemoveNotifier(UINotificationNames::Names::BusinessNode, item->name);
}

void BusinessStore::OpenStore()
{
    if (journalWindow)
        journalWindow->OpenWindow();
}

void BusinessStore::CloseStore()
{
    if (journalWindow)
        journalWindow->CloseWindow();
}

void BusinessStore::Buy(const std::shared_ptr<BusinessItem>& item)
{
    // A balance equal to the price is enough: with a price of 500, 500 passes and 499 leads to the
    // bank. No currency is taken here.
    if (GameController::Instance()->GetCurrency(item->currencyType) < item->price) {
        if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
            bank->OpenPopup("journal", "business", nullptr);
        // The journal stays open on this path, even if no bank window was found.
        return;
    }
    CloseStore();
}

void BusinessStore::ReBuild(const std::shared_ptr<BusinessItem>& /*item*/)
{
    CloseStore();
}

void BusinessStore::Move(const std::shared_ptr<BusinessItem>& /*item*/)
{
    CloseStore();
}

void BusinessStore::MakeAction(const std::shared_ptr<BusinessItem>& item)
{
    item->Action();
}

void BusinessStore::UpdateStoreInfo()
{
    for (const auto& slot : _slotsList)
        slot->UpdateSlotInfo();
}

void BusinessStore::RebuildCanvas()
{
    if (!canvas)
        return;
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
}

Ref<UISlot> BusinessStore::GetSlotByName(const std::string& name) const
{
    // The first match wins when names repeat. An unknown name gives an empty reference, which the
    // caller has to test.
    const auto found = std::ranges::find_if(
        _slotsList, [&](const Ref<UISlot>& slot) { return slot->item && slot->item->name == name; });
    return found != _slotsList.end() ? *found : Ref<UISlot>{};
}
