#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// The parts of an episode's row, for the screen that lists episodes to fill.
class Episoder : public Component {
public:
    static void Describe(TypeBuilder<Episoder>& type);

    Ref<engine::Text> level, title, name, slidertext;
    Ref<engine::Image> epsioder, mask;
    Ref<SceneObject> slider;
    std::vector<Ref<SceneObject>> TextLock, ImageLock;
};
