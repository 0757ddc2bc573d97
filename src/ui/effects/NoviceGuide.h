#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Dims the screen and bobs an arrow at a fixed place.
class NoviceGuide : public Component {
public:
    static void Describe(TypeBuilder<NoviceGuide>& type);

    void Guide();
    /// Logs where the arrow is, for finding a new place.
    void Debugtest() const;

private:
    Ref<engine::Image> panel;
    Ref<SceneObject> arrowhead;
};
