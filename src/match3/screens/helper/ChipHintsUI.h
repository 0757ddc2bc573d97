#pragma once

#include "core/Basics.h"

class QuestTargetIconConfigure;

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
} // namespace engine

/// The helper's bubble that shows two chips worth swapping.
class ChipHintsUI : public Component {
public:
    ENGINE_NESTED_ENUM(HintType, Combine, Collect);

    static void Describe(TypeBuilder<ChipHintsUI>& type);

    /// The kinds are `ChipType`s.
    void SetData(HintType hintType, int chipTypeOne, int chipTypeTwo, int ChipColorOne, int ChipColorTwo);
    Routine Entering();
    Routine HideHints();

    void OnEnable() override;

private:
    void SetChipIcon(int chipIndex, int chipType, int chipColor);

    std::vector<Ref<engine::Image>> chipImage;
    /// The sign between the chips, by `HintType`.
    std::vector<Asset<engine::Sprite>> plusSr;
    Ref<engine::Image> plusImage;
    Asset<QuestTargetIconConfigure> iconConfigure;
    Ref<engine::ClipPlayer> animController;
};
