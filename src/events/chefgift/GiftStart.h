#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Shows, before a level, how far the winning streak has filled the chef's gift.
class GiftStart : public Component {
public:
    static void Describe(TypeBuilder<GiftStart>& type);

    static void ToLevel(int level) { Level = std::min(level, MaxLevel); }

    void Update() override;

private:
    static constexpr int MaxLevel = 3;
    static inline int Level = 0;

    /// One for each level, from 0.
    std::vector<Ref<engine::Image>> icon;
    Ref<engine::Text> progresstext;
    Ref<engine::Slider> progress;
};
