/*
 * Turns log lines into rows of text in two stages. The listener, which may run at any moment,
 * stores the message and raises m_IsVisible; Update later shows the window and creates the rows.
 * Row i belongs to entry i, so the sizes of shownEntries and m_logEntries tell which rows are
 * missing, and Clear has to empty both lists together.
 */
#include "devtools/overlays/ErrorLogOnGUIMyTools.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(ErrorLogOnGUIMyTools, Component);

void ErrorLogOnGUIMyTools::Describe(TypeBuilder<ErrorLogOnGUIMyTools>& type)
{
    ENGINE_REQUIRED(type, window, entryTemplate);
    ENGINE_METHODS(type, Clear, Close);
}

void ErrorLogOnGUIMyTools::OnStart()
{
    // The listener only takes note: a line may be logged while the scene must not change.
    listener = AddLogListener([this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            return;
        m_IsVisible = true;
        m_logEntries.push_back(message + "\n");
    });
}

void ErrorLogOnGUIMyTools::OnDestroy()
{
    if (listener)
        RemoveLogListener(*listener);
}

void ErrorLogOnGUIMyTools::Update()
{
    window->SetActive(m_IsVisible);
    // With 3 rows and 5 entries, this adds rows 3 and 4. While the window is hidden, entries pile
    // up and get their rows at the next opening.
    for (size_t next = shownEntries.size(), end = m_logEntries.size(); m_IsVisible && next < end; ++next) {
        const Ref<Text> entry = shownEntries.emplace_back(Instantiate(entryTemplate, entryTemplate->Owner()->Parent()));
        entry->SetText(m_logEntries[next]);
        entry->Owner()->SetActive(true);
    }
}

void ErrorLogOnGUIMyTools::Clear()
{
    m_logEntries.clear();
    for (const Ref<Text>& entry : std::exchange(shownEntries, {}))
        Destroy(entry->Owner());
}
