#include "town/business/UIBusinessCloud.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessBuilding.h"
#include "town/business/BusinessItem.h"
#include "ui/badges/UINotificationController.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIBusinessCloud, UICloud);
ENGINE_TYPE(UIBusinessCloudManager, CloudManager<UIBusinessCloud>);

void UIBusinessCloud::Describe(TypeBuilder<UIBusinessCloud>& type)
{
    ENGINE_REQUIRED(type, info, Icon);
    ENGINE_FIELDS(type, gameUI, currencyParent);
    ENGINE_METHODS(type, Action);
}

void UIBusinessCloud::Init(const std::shared_ptr<Business::BusinessItem>& business, Vec3 offset)
{
    item = business;
    gameUI = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI);
    if (gameUI && gameUI->currencyController) {
        if (const auto counter = gameUI->currencyController->GetCurrencyItem(item->currencyType)) {
            currencyParent = counter->GetIconTransform();
            _cachedCurrencyParent = currencyParent ? currencyParent->GetComponent<engine::RectTransform>() : nullptr;
        }
    }
    item->SetActiveCloud(true);
    info->SetText(item->GetCloudInfo());
    SetTarget(item->businessBuilding ? item->businessBuilding->buildingObject : Ref<SceneObject>{}, offset);
}

void UIBusinessCloud::Action()
{
    if (!item)
        return;
    if (const auto game = GameController::Instance(); game && game->UINotificationController())
        game->UINotificationController()->RemoveNotifier(UINotificationNames::Names::BusinessNode, item->name);
    item->CloudAction();
    if (item->storeIcon)
        return;
    FlyIcon();
}

void UIBusinessCloud::FlyIcon()
{
    if (!currencyParent)
        return;
    const Ref<SceneObject> copy = engine::Instantiate(Icon->Owner(), Icon->Owner()->Parent());
    copy->SetAsLastSibling();
    copy->SetParent(currencyParent->Parent());
    const Vec3 from = copy->WorldPosition();
    const Vec3 to = currencyParent->WorldPosition();
    _cashedPath[0] = from;
    _cashedPath[1] = {(from.x + to.x) * FlightBend * 0.5f, (from.y + to.y) * FlightBend * 0.5f, to.z};
    _cashedPath[2] = to;
    engine::Tweens::FollowPath(copy, _cashedPath, FlightSeconds,
                               {.type = engine::PathType::CatmullRom, .resolution = FlightResolution})
        .OnComplete([copy] { engine::Destroy(copy); });
    if (const auto rect = copy->GetComponent<engine::RectTransform>(); rect && _cachedCurrencyParent)
        engine::Tweens::SizeDelta(rect, _cachedCurrencyParent->Size(), FlightSeconds);
}

void UIBusinessCloud::UpdateCloud()
{
    if (!item || !item->ActiveCloud())
        engine::Destroy(Owner());
}

void UIBusinessCloudManager::Describe(TypeBuilder<UIBusinessCloudManager>& /*type*/) {}

void UIBusinessCloudManager::UpdateClouds()
{
    const auto game = GameController::Instance();
    if (game && game->BuildManager()) {
        for (const auto& business : game->BuildManager()->items) {
            using State = Business::BusinessItem::State;
            if (business->state != State::Built) {
                business->SetActiveCloud(false);
                continue;
            }
            // A cloud follows the building, so a business that has none on the map gets none.
            if (business->ActiveCloud() || !business->businessBuilding || !business->Ready())
                continue;
            const Ref<UIBusinessCloud> cloud = engine::Instantiate(cloudTemplate, cloudTemplate->Owner()->Parent());
            cloud->ShowCloud();
            if (business->storeIcon)
                cloud->Icon->SetSprite(business->storeIcon);
            // Listed before its text is asked for, so that a business whose text fails still loses its cloud with
            // the business.
            clouds.push_back(cloud);
            cloud->Init(business, business->businessBuilding->incomeBtnOffset);
        }
    }
    CloudManager<UIBusinessCloud>::UpdateClouds();
}
