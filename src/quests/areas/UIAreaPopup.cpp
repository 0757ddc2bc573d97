#include "quests/areas/UIAreaPopup.h"

#include "content/AssetBundlesLoader.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "events/daily/DailyBonusController.h"
#include "events/daily/UIDailyBonusGiftBox.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "match3/screens/entry/Episoder.h"
#include "player/ProgressData.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "town/map/AreaRewards.h"
#include "town/map/AreaSettings.h"
#include "ui/windows/UIMainController.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(UIAreaPopup, UIPopupWindow);

namespace {

/// From this height over width on, the screen is so tall that the popup's button sits lower, and the panel reaches
/// down as far.
constexpr float TallScreenAspect = 2.16f;
constexpr float TallScreenButtonDrop = 200;
/// The rows stand this far apart in the column, which has half a gap above the first and below the last.
constexpr float RowPitch = 440;
constexpr float ColumnPadding = 120;

Ref<UIGameWindow> TownScreen()
{
    const Ref<UIMainController> windows = UIMainController::Instance();
    return windows->HasWindow("GameUI") ? windows->GetWindow<UIGameWindow>("GameUI") : nullptr;
}

Canvas* WindowsCanvas()
{
    if (!UIMainController::HasInstance())
        return nullptr;
    return Canvas::RootOf(*UIMainController::Instance()->Owner());
}

/// The screen's height over its width, to two decimals, as the window has it now: a desktop window can change its
/// shape while the popup is open, unlike the aspect that the game measured at start.
float ScreenAspect()
{
    const Vec2 size = Screen::Size();
    return size.x > 0 ? static_cast<float>(std::nearbyint(size.y / size.x * 100.0) / 100) : 1;
}

} // namespace

void UIAreaPopup::Describe(TypeBuilder<UIAreaPopup>& type)
{
    ENGINE_REQUIRED(type, episoder, content, grayMat, grayMatForJPGwithMask);
    ENGINE_FIELDS(type, button);
    ENGINE_METHODS(type, OnClickAreaButton);
}

void UIAreaPopup::CreateWindow()
{
    UIPopupWindow::CreateWindow();
    setting = AssetBundlesLoader::GetAreaDataAsset("", "AreaSettings");
    if (button) {
        RectTransform& panel = RectTransform::Of(button->Parent());
        RectTransform& list = RectTransform::Of(content->Owner()->GetComponentInParent<ScrollView>()->Owner());
        panelSize = panel.SizeDelta();
        panelPosition = panel.AnchoredPosition();
        listSize = list.SizeDelta();
        FitToScreen();
        RectTransform::Of(Owner()).onResized.Add(this, &UIAreaPopup::FitToScreen);
    }
    for (const Ref<SceneObject>& child : content->Owner()->Children())
        Destroy(child);
    // The column is built once, and filled again before each opening.
    MakeRows();
}

void UIAreaPopup::FitToScreen()
{
    // The button is anchored to the panel's foot: the panel and its list grow downwards by the drop, which takes the
    // button down with them and keeps it on the panel.
    const float drop = ScreenAspect() >= TallScreenAspect ? TallScreenButtonDrop : 0;
    RectTransform& panel = RectTransform::Of(button->Parent());
    panel.SetSizeDelta(panelSize + Vec2(0, drop));
    panel.SetAnchoredPosition(panelPosition - Vec2(0, drop / 2));
    RectTransform::Of(content->Owner()->GetComponentInParent<ScrollView>()->Owner())
        .SetSizeDelta(listSize + Vec2(0, drop));
}

void UIAreaPopup::MakeRows()
{
    const int count = setting ? static_cast<int>(setting->AreaDatas.size()) : 0;
    content->SetSize({content->Size().x, count * RowPitch + ColumnPadding});
    episoder->SetActive(false);
    for (int k = 0; k < count; ++k) {
        const Ref<SceneObject> row = Instantiate(episoder, content->Owner());
        row->SetActive(true);
        // Row k holds the episode count - 1 - k, counted from the top.
        const float fromTop = ColumnPadding / 2 + (count - 1 - k) * RowPitch + RowPitch / 2;
        RectTransform::Of(row).SetAnchoredPosition({0, -fromTop});
        episoders.push_back(row->GetComponent<Episoder>());
    }
}

Ref<Episoder> UIAreaPopup::RowOf(int episode) const
{
    const int k = static_cast<int>(episoders.size()) - 1 - episode;
    return k >= 0 && k < std::ssize(episoders) ? episoders[k] : nullptr;
}

void UIAreaPopup::SetData()
{
    const int count = static_cast<int>(episoders.size());
    for (int k = 0; k < count; ++k) {
        const int id = count - 1 - k;
        Episoder& row = *episoders[k];
        row.epsioder->SetSprite(setting->GetImageByID(id));
        row.name->SetText(setting->GetNumberByID(id).value_or(""));
        row.title->SetText(setting->GetNameByID(id).value_or(""));
        row.level->SetText(setting->GetDscByID(id).value_or(""));
    }
}

void UIAreaPopup::AreasSetting(int index)
{
    const int count = static_cast<int>(episoders.size());
    if (count == 0)
        return;
    ScrollTo(index - 1);
    const int n = std::min(index, count - 1);
    for (int episode = 0; episode < count; ++episode)
        UnLock(count - 1 - episode, episode >= n);
    if (n > 1) {
        const Ref<Episoder> before = RowOf(n - 2);
        before->slider->Parent()->SetActive(false);
        before->level->Owner()->Parent()->SetActive(true);
    }
    // A column of one episode has nothing to move towards.
    if (n >= 1)
        ShowProgress(n);
}

void UIAreaPopup::UnLock(int index, bool state)
{
    const Episoder& row = *episoders.at(index);
    row.mask->Owner()->SetActive(state);
    for (const Ref<SceneObject>& label : row.TextLock)
        if (const auto text = label ? label->GetComponent<Text>() : nullptr)
            text->material = state ? grayMat : nullptr;
    for (const Ref<SceneObject>& picture : row.ImageLock) {
        if (const auto image = picture ? picture->GetComponent<Image>() : nullptr)
            image->material = state ? grayMat : nullptr;
        // The illustration lies under the veil, and has a grey of its own.
        row.epsioder->material = state ? grayMatForJPGwithMask : nullptr;
    }
}

void UIAreaPopup::ShowProgress(int n)
{
    const Ref<Episoder> current = RowOf(n - 1);
    current->slider->Parent()->SetActive(true);
    current->level->Owner()->Parent()->SetActive(false);
    const int start = setting->GetLevelByID(n - 1);
    const Ref<Slider> bar = current->slider->GetComponent<Slider>();
    bar->SetMaxValue(static_cast<float>(setting->GetLevelByID(n) - start));
    bar->SetValue(static_cast<float>(GameController::GetProgress().MaxMatch3Level - start));
    current->slidertext->SetText(
        fmt::format("{}/{}", static_cast<int>(std::floor(bar->Value())), static_cast<int>(bar->MaxValue())));
}

void UIAreaPopup::ScrollTo(int episode)
{
    // The row of the episode comes to the middle of the view, as far as the column reaches.
    const Ref<ScrollView> scroll = content->Owner()->GetComponentInParent<ScrollView>();
    if (scroll)
        scroll->SetVerticalPosition(1);
    const float viewHeight = RectTransform::Of(content->Owner()->Parent()).Size().y;
    const float travel = std::max(content->Size().y - viewHeight, 0.0f);
    const float fromTop = ColumnPadding / 2 + episode * RowPitch + RowPitch / 2;
    const float down = std::clamp(fromTop - viewHeight / 2, 0.0f, travel);
    if (scroll && travel > 0)
        scroll->SetVerticalPosition(1 - down / travel);
    else
        content->SetAnchoredY(down);
}

void UIAreaPopup::OpenPopup()
{
    UIPopupWindow::OpenPopup(_callback, false);
    if (const auto screen = TownScreen())
        screen->HideHUD(true);
    if (Canvas* canvas = WindowsCanvas())
        canvas->SetMode(CanvasMode::Overlay);
}

void UIAreaPopup::OnDestroy()
{
    RectTransform::Of(Owner()).onResized.RemoveAll(this);
    // Whatever ends the popup, the other windows are drawn by the camera again.
    if (IsWindowVisible())
        if (Canvas* canvas = WindowsCanvas())
            canvas->SetMode(CanvasMode::Camera);
}

void UIAreaPopup::CloseWindow()
{
    if (Canvas* canvas = WindowsCanvas())
        canvas->SetMode(CanvasMode::Camera);
    if (const Action onClose = std::exchange(callback, nullptr))
        onClose();
    if (const auto screen = TownScreen())
        screen->ShowHUD(false);
    UIPopupWindow::CloseWindow();
}

void UIAreaPopup::OnOpenAreaGiftBox()
{
    GameController::ShowNextStep = false;
    const auto giftBox = UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    const auto screen = TownScreen();
    if (!giftBox)
        return;
    // An episode that starts at another level than the highest one has no box to give now.
    const Asset<AreaRewards> reward =
        setting ? setting->GetGiftNodeByID(GameController::GetProgress().MaxMatch3Level) : nullptr;
    if (!reward || !DailyBonusController::HasInstance())
        return;
    if (screen)
        screen->HideBottomElements(true);
    const auto pack = std::make_shared<GiftsInBoxPack>();
    pack->singleGiftNodeList = reward->singleGiftNodeList;
    pack->giftBoxSize = reward->giftBoxSize;
    const UIDailyBonusGiftBox::GiftBoxConfigure configuration{
        .Day = 0, .GiftsPack = pack, .boxTitle = UIDailyBonusGiftBox::GiftBoxTitle::Area};
    std::vector<UIOpenGiftBoxPopup::Gift> gifts = DailyBonusController::Instance()->InitBoxGiftList(configuration);
    giftBox->SetData(configuration, std::move(gifts), [] { engine::Log("ShowGiftBoxPopup cal back..."); }, true, false);
    giftBox->OpenWindow();
}
