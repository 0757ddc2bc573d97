#pragma once

#include "core/Basics.h"

namespace engine {
class Text;
}

/// A console over the whole screen, which opens at every line of the log that is not a warning.
class ErrorLogOnGUIMyTools : public Component {
public:
    static void Describe(TypeBuilder<ErrorLogOnGUIMyTools>& type);

    void Clear();
    void Close() { m_IsVisible = false; }

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<SceneObject> window;
    /// Inactive, and copied beside itself for each entry.
    Ref<engine::Text> entryTemplate;
    std::vector<Ref<engine::Text>> shownEntries;
    std::vector<std::string> m_logEntries;
    bool m_IsVisible = false;
    std::optional<int> listener;
};
