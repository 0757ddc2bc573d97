/*
 * Decides once, at the start, between filling in the version and hiding the whole object, so a
 * later change of the debug mode does not affect this label.
 */
#include "ui/widgets/UIGameVersionText.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/settings/GeneralSettings.h"

ENGINE_TYPE(UIGameVersionText, Component);

void UIGameVersionText::Describe(TypeBuilder<UIGameVersionText>& type)
{
    ENGINE_REQUIRED(type, text);
}

void UIGameVersionText::OnStart()
{
    const Asset<GeneralSettings> settings = ResourceManager::GetGeneralSettings();
    if (settings->DebugMode())
        text->SetText(settings->GetVersionText());
    else
        Owner()->SetActive(false);
}
