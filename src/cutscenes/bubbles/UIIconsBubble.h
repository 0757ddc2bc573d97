#pragma once

#include "cutscenes/bubbles/UIBubble.h"

namespace engine {
class Image;
}

/// A bubble of small pictures, such as a house or a warning sign, named in its text.
class UIIconsBubble : public UIBubble {
public:
    static void Describe(TypeBuilder<UIIconsBubble>& type);

    /// The names are parted by blanks or punctuation; a name without a picture leaves its slot empty, and names
    /// beyond the slots are dropped.
    void SetData(const std::string& text) override;

    /// The slots, in order.
    std::vector<Ref<engine::Image>> icons;
};
