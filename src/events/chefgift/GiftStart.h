#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows, before a level, how far the winning streak has filled the chef's gift.
class GiftStart : public Component {
public:
    static void Describe(TypeBuilder<GiftStart>& type);

    /// The level of every such display, at most 3.
    static void ToLevel(int level);
    static int Level() { return level; }

    void Update() override;

private:
    static inline int level = 0;

    /// One for each level, from 0.
    std::vector<Ref<engine::Image>> icon;
    Ref<engine::Text> progresstext;
    Ref<engine::Slider> progress;
};
