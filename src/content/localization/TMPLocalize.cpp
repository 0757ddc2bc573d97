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
    // Before the first table, or for a key whose text is empty, the text the template gave stays.
    if (std::string text = Language::Get(textKey, sheetTitle.empty() ? "Common" : sheetTitle); !text.empty())
        GetComponent<engine::TextBlock>()->SetText(std::move(text));
}
