#pragma once

#include "core/Basics.h"
#include "engine/graphics/Sprite.h"

ENGINE_ENUM(DialogueStageType, None, Show, Hide);

/// One line of a fixed talk: the two pictures, who speaks and the text.
struct DialogueStage {
    static void Describe(TypeBuilder<DialogueStage>& type);

    Asset<engine::Sprite> leftSprite;
    Asset<engine::Sprite> rightSprite;
    std::string characterName;
    std::string characterNameKey;
    std::string dialogueTextKey;
};

/// A fixed talk, line by line.
class Dialogue : public engine::Resource {
public:
    static void Describe(TypeBuilder<Dialogue>& type);

    std::vector<DialogueStage> stages;
};
