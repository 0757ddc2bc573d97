/*
 * Fills a list with clones of a template, one for each option, whose clicks report the choice and
 * close the list.
 */
#include "devtools/testpanel/TestDropDown.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

using namespace engine;

ENGINE_TYPE(TestElement, Component);
ENGINE_TYPE(TestDropDown, Component);

void TestElement::Describe(TypeBuilder<TestElement>& type)
{
    ENGINE_REQUIRED(type, key, button);
}

void TestDropDown::Describe(TypeBuilder<TestDropDown>& type)
{
    ENGINE_REQUIRED(type, root, entryTemplate);
    ENGINE_METHODS(type, Open, Close);
}

// Adds to the entries already present, so a second call extends the list instead of replacing it.
void TestDropDown::SetOptions(const std::vector<std::string>& options, Ref<Text> caption, const Action& onChosen)
{
    for (const std::string& option : options) {
        const Ref<TestElement> entry = Instantiate(entryTemplate, root);
        entry->key->SetText(option);
        // Captures copies, since the arguments may be gone by the time of the click.
        entry->button->onClick.Add(this, [=, this] {
            // The caption changes before onChosen runs, because the callback may read the choice
            // from it.
            caption->SetText(option);
            if (onChosen)
                onChosen();
            Close();
        });
        entry->Owner()->SetActive(true);
    }
}
