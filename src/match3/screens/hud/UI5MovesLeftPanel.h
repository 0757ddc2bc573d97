#pragma once

#include "core/Basics.h"

namespace engine {
class Text;
}

/// Announces that five moves are left.
class UI5MovesLeftPanel : public Component {
public:
    static void Describe(TypeBuilder<UI5MovesLeftPanel>& type);

    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }
    /// Only five moves have a text.
    void SetText(int movesLeft);

private:
    Ref<engine::Text> AnnounceText;
};
