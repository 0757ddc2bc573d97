#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// One sector of the wheel of fortune. Its place among its siblings is its prize; when the wheel's pointer comes
/// into it, it tells the wheel that its prize is the one under the pointer.
class Chunk : public Component {
public:
    static void Describe(TypeBuilder<Chunk>& type);

    void SetImage(Asset<engine::Sprite> sp);
    /// The pointer has come into the sector.
    void OnTriggerEnter();

    void LateUpdate() override;

    Ref<engine::Image> icon;
    Ref<engine::Text> rewardtext;

private:
    bool touching = false;
};
