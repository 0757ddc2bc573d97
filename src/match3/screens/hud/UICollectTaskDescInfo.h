#pragma once

#include "core/Basics.h"

class LocalizedTextStyleComponent;
class TextStyleBase;

namespace engine {
class ClipPlayer;
class Image;
class Text;
} // namespace engine

/// One goal on the panel that opens a level; from there it jumps into its slot of the HUD.
class UICollectTaskDescInfo : public Component {
public:
    static constexpr char APPEAR0[] = "TaskItemShowPreLevel_0";
    static constexpr char APPEAR1[] = "TaskItemShowPreLevel_1";
    static constexpr char ROLLING[] = "TaskItem_rolling";

    static void Describe(TypeBuilder<UICollectTaskDescInfo>& type);

    /// `hard` is the level's difficulty.
    void SetData(int id, int count, int hard);
    void SetIcon(int id);
    void PlayJumpAnimation(int index);

    int taskItemId = 0;
    Ref<engine::Image> Icon;
    Ref<engine::Text> Counter;

private:
    Routine JumpRoutine(int index);

    Ref<engine::ClipPlayer> animationController;
    std::vector<Asset<TextStyleBase>> textStyleArr;
    Ref<LocalizedTextStyleComponent> counterStyle;
};
