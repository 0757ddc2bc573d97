/*
 * Polls in LateUpdate whether the match-3 scene is loaded, and keeps `view` active only while it
 * is not.
 */
#include "town/TownView.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "ui/windows/UIConstants.h"

ENGINE_TYPE(TownView, Component);

void TownView::Describe(TypeBuilder<TownView>& type)
{
    ENGINE_REQUIRED(type, view);
}

void TownView::LateUpdate()
{
    view->SetActive(!engine::Scenes::IsLoaded(UIConstants::WINDOW_SCENE_MATCH3));
}
