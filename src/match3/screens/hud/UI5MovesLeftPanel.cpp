/*
 * Shows and hides its owner, and writes one localized announcement when the count is exactly five.
 */
#include "match3/screens/hud/UI5MovesLeftPanel.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

ENGINE_TYPE(UI5MovesLeftPanel, Component);

void UI5MovesLeftPanel::Describe(TypeBuilder<UI5MovesLeftPanel>& type)
{
    ENGINE_REQUIRED(type, AnnounceText);
    ENGINE_METHODS(type, Show, Hide, SetText);
}

void UI5MovesLeftPanel::SetText(int movesLeft)
{
    // Any other count leaves the label with the text it had.
    if (movesLeft == 5)
        AnnounceText->SetText(Language::Get("outofmove.5", "FUE"));
}
