#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades everything on and below its object, and can lock it or let pointers through it.
class CanvasGroup : public UiComponent {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    void Restyle(DrawList& list, Brush& brush) override;
    bool AdmitsPointer(Vec3) const override { return catchesPointer; }

    float alpha = 1;
    /// While off, the controls below take no input but still stop pointers.
    bool interactable = true;
    bool catchesPointer = true;
};

} // namespace engine
