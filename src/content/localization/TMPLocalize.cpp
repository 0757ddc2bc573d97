#include "content/localization/TMPLocalize.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/text/TextBlock.h"

ENGINE_TYPE(TMPLocalize, Component);

void TMPLocalize::Describe(TypeBuilder<TMPLocalize>& type)
{
    ENGINE_TEXT_KEYS(type, textKey);
    ENGINE_FIELDS(type, sheetTitle);
}

void TMPLocalize::SetTextKey(std::string key, std::string sheet)
{
    textKey = std::move(key);
    sheetTitle = std::move(sheet);
}

void TMPLocalize::OnLanguageSwitch()
{
    GetComponent<engine::TextBlock>()->SetText(Language::Get(textKey, sheetTitle.empty() ? "Common" : sheetTitle));
}
