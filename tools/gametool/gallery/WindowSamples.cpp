#include "gametool/gallery/WindowSamples.h"

#include "engine/assets/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/Stage.h"
#include "ui/currency/UICurrencyController.h"

namespace gametool {

using namespace engine;

namespace {

constexpr char BaseScreenName[] = "Stage";

constexpr char TownScreenStandIn[] = R"({
  "extends": "ui/kit#Fill",
  "UIGameWindow": {"nameId": "GameUI", "CurrentState": "Open", "ContainerForPopups": "Popups", "currencyController": "Bar",
    "infinityLivesIcon": "Hearts/Icon", "LevelButtonHitPoint": "Level", "RewardItemStartPointObj": "/", "UIStarContainer": "Bar"},
  "children": {
    "Bar": {"extends": "ui/widgets#CurrencyBar", "anchor": "Top", "position": [14, -90], "scale": 0.68,
      "UICurrencyController": {"preGeneratedItems": ["Coins"], "gameUI": "/"}, "children": {"Coins": "ui/widgets#CurrencyItem"}},
    "Hearts": {"extends": "ui/kit#Counter", "anchor": "TopLeft", "position": [200, -210], "children": {"Icon": {"Image": {"sprite": "ui/icons#heart"}}}},
    "Level": {"extends": "ui/kit#Button", "anchor": "Bottom", "position": [0, 160], "children": {"Label": {"TMPLocalize": "Button.Play"}}},
    "Popups": "ui/kit#Fill"
  }
})";

} // namespace

Ref<UIMainController> StageWindows()
{
    if (!Camera::Main())
        StageCamera()->orthographicSize = UIConstants::DesignHeight / UIConstants::REFERENCE_PIXELS_PER_UNIT / 2;
    CreatePersistentManagers();
    const Ref<UIMainController> manager = UIMainController::Instance();
    if (!manager->GetCurrentCamera())
        manager->GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
    if (manager->WindowCountInQueue() == 0) {
        const Ref<UIBaseWindow> base =
            SceneObject::Create(BaseScreenName, manager->windowsRoot)->AddComponent<UIBaseWindow>();
        base->nameId = base->Name();
        base->PreventWindowEscape(true);
        manager->AddWindow(base);
        base->OpenWindow();
    }
    return manager;
}

Ref<UIGameWindow> StageTownScreen()
{
    const Ref<UIMainController> manager = StageWindows();
    if (const Ref<UIBaseWindow> existing = manager->GetWindow(UIConstants::WINDOW_GAMEUI))
        return existing.As<UIGameWindow>();
    if (const Ref<UIBaseWindow> base = manager->GetWindow(BaseScreenName))
        manager->RemoveWindow(base);
    const Ref<UIBaseWindow> source = Template::Parse(TownScreenStandIn)->Root()->GetComponent<UIBaseWindow>();
    const Ref<UIGameWindow> screen = manager->LoadWindowByPrefab(source, true).As<UIGameWindow>();
    screen->Owner()->SetAsFirstSibling();
    screen->currencyController->GenerateCurrency(screen);
    GameController::Instance()->GameUI = screen;
    Layout::Flush();
    return screen;
}

} // namespace gametool
