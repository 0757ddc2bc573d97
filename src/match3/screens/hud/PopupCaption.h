#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
}

/// Words for a popup that spins, or goes too soon to be read: an upright copy of the caption plays its clip "Show"
/// when the popup appears, and outlives it by its clip "Linger".
class PopupCaption : public Component {
public:
    static void Describe(TypeBuilder<PopupCaption>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Inactive; only its copies are seen.
    Ref<SceneObject> caption;
    Ref<engine::ClipPlayer> shown;
};
