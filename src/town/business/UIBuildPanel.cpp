#include "town/business/UIBuildPanel.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "town/business/BuildManager.h"
#include "town/business/BuildZone.h"
#include "town/business/BusinessBuilding.h"
#include "town/business/BusinessItem.h"
#include "town/map/CameraController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIBuildPanel, UIBaseWindow);

void UIBuildPanel::Describe(TypeBuilder<UIBuildPanel>& type)
{
    ENGINE_REQUIRED(type, confirmBtn, cancelBtn, removeBtn, moveButtons);
    ENGINE_FIELDS(type, buildPanelRoot);
    ENGINE_METHODS(type, Confirm, Cancel, Remove, NextZone, PreviousZone);
}

void UIBuildPanel::ShowHud()
{
    if (const auto game = GameController::Instance(); game && game->GameUI)
        game->GameUI->ShowHUD(false);
}

void UIBuildPanel::OpenWindow()
{
    if (!IsWindowCompletelyClosed())
        return;
    const auto game = GameController::Instance();
    buildManager = game ? game->BuildManager() : nullptr;
    UIBaseWindow::OpenWindow();
    if (game && game->GameUI)
        game->GameUI->HideBottomElements(true);
    const auto building = buildManager ? buildManager->businessBuilding : Ref<BusinessBuilding>{};
    if (building && building->buildZone) {
        if (const auto camera = CameraController::Instance())
            camera->MoveCameraByTargetPosition(building->buildZone->pos, camera->defaultLerpValue);
    }
    BuildMoveList();
}

void UIBuildPanel::BuildMoveList()
{
    m_zonesOfType.clear();
    currentIndex = -1;
    const auto building = buildManager ? buildManager->businessBuilding : Ref<BusinessBuilding>{};
    if (!building || !building->item) {
        moveButtons->SetActive(false);
        return;
    }
    const auto& item = *building->item;
    for (const auto& zone : buildManager->zones)
        if (zone && zone->type == item.buildType && (zone->empty || zone->id == item.buildZoneID))
            m_zonesOfType.push_back(zone);
    // The building's own zone usually carries its business's id already; listed twice, it would offer a step that
    // goes nowhere.
    if (building->buildZone && std::ranges::find(m_zonesOfType, building->buildZone) == m_zonesOfType.end())
        m_zonesOfType.push_back(building->buildZone);
    if (m_zonesOfType.size() < 2) {
        moveButtons->SetActive(false);
        return;
    }
    std::ranges::stable_sort(m_zonesOfType, {}, [](const Ref<BuildZone>& zone) { return zone->id; });
    const auto current =
        std::ranges::find_if(m_zonesOfType, [&](const Ref<BuildZone>& zone) { return zone->id == item.buildZoneID; });
    currentIndex = current != m_zonesOfType.end() ? static_cast<int>(current - m_zonesOfType.begin()) : -1;
    moveButtons->SetActive(true);
}

void UIBuildPanel::Update()
{
    if (!buildManager || !buildManager->buildMode || !engine::Input::MousePressed())
        return;
    // The town's camera is not tagged as the main one, so that a level on top finds its own.
    const auto town = CameraController::Instance();
    const auto camera = town && town->MainCamera() ? town->MainCamera() : engine::Camera::Main();
    if (!camera)
        return;
    const auto hit = engine::BoxCollider::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()));
    if (!hit || !hit->collider)
        return;
    SelectZone(hit->collider->GetComponentInParent<BuildZone>(), false);
}

void UIBuildPanel::SelectZone(Ref<BuildZone> zone, bool moveCamera)
{
    const auto building = buildManager ? buildManager->businessBuilding : Ref<BusinessBuilding>{};
    if (!zone || !zone->empty || !building || !building->item || zone->type != building->item->buildType)
        return;
    ConfirmSetInteractable(true);
    CancelSetInteractable(true);
    ConfirmSetActive(true);
    building->SetTransperent();
    building->SetBuildZone(zone);
    if (!moveCamera || currentIndex < 0 || currentIndex >= static_cast<int>(m_zonesOfType.size()))
        return;
    if (const auto camera = CameraController::Instance())
        camera->MoveCameraByTargetPosition(m_zonesOfType[currentIndex]->pos, camera->defaultLerpValue);
}

void UIBuildPanel::StepZone(int step)
{
    const int count = static_cast<int>(m_zonesOfType.size());
    if (count == 0)
        return;
    currentIndex += step;
    if (currentIndex >= count)
        currentIndex = 0;
    else if (currentIndex < 0)
        currentIndex = count - 1;
    SelectZone(m_zonesOfType[currentIndex], true);
}

void UIBuildPanel::NextZone()
{
    StepZone(1);
}

void UIBuildPanel::PreviousZone()
{
    StepZone(-1);
}

void UIBuildPanel::Confirm()
{
    ShowHud();
}

void UIBuildPanel::Remove()
{
    ShowHud();
}

void UIBuildPanel::Cancel()
{
    ShowHud();
    if (const auto journal = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_JOURNAL))
        journal->OpenWindow();
}

void UIBuildPanel::ConfirmSetInteractable(bool value)
{
    confirmBtn->interactable = value;
}

void UIBuildPanel::ConfirmSetActive(bool value)
{
    confirmBtn->Owner()->SetActive(value);
}

void UIBuildPanel::CancelSetInteractable(bool value)
{
    cancelBtn->interactable = value;
}

void UIBuildPanel::CancelSetActive(bool value)
{
    cancelBtn->Owner()->SetActive(value);
}

void UIBuildPanel::RemoveSetInteractable(bool value)
{
    removeBtn->interactable = value;
}

void UIBuildPanel::RemoveSetActive(bool value)
{
    removeBtn->Owner()->SetActive(value);
}
