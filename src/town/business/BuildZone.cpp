/*
 * Keeps a building place listed with the build manager while it is enabled, and colours its ground
 * mesh. OnStart and OnEnable both try to register it, and m_inList prevents a second entry. The
 * colour methods do nothing without a mesh.
 */
#include "town/business/BuildZone.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/business/BuildManager.h"
#include "town/map/GeneratedMesh.h"

ENGINE_TYPE(BuildZone, Component);

void BuildZone::Describe(TypeBuilder<BuildZone>& type)
{
    ENGINE_FIELDS(type, id, type, empty, mesh);
    ENGINE_METHODS(type, SetDefault, SetGreen, SetRed, SetWhite);
}

void BuildZone::SetDefault()
{
    if (!mesh)
        return;
    mesh->SetColor(whiteMesh);
    mesh->Owner()->SetActive(false);
}

void BuildZone::ShowMesh(Color color)
{
    if (!mesh)
        return;
    mesh->Owner()->SetActive(true);
    mesh->SetColor(color);
}

void BuildZone::SetGreen()
{
    ShowMesh(greenMesh);
}

void BuildZone::SetRed()
{
    ShowMesh(redMesh);
}

void BuildZone::SetWhite()
{
    ShowMesh(whiteMesh);
}

void BuildZone::AddToManager()
{
    if (m_inList)
        return;
    const auto game = GameController::Instance();
    if (!game || !game->BuildManager())
        return;
    game->BuildManager()->zones.push_back(this);
    m_inList = true;
}

// The position is taken once, so a zone moved later still gives BusinessBuilding::SetBuildZone the
// old one. Registering is tried here too, in case no manager was there at OnEnable.
void BuildZone::OnStart()
{
    pos = Owner()->WorldPosition();
    SetDefault();
    AddToManager();
}

void BuildZone::OnEnable()
{
    AddToManager();
}

void BuildZone::OnDisable()
{
    if (!m_inList)
        return;
    const auto game = GameController::Instance();
    if (!game || !game->BuildManager())
        return;
    std::erase(game->BuildManager()->zones, Ref<BuildZone>(this));
    m_inList = false;
}
