#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A whole picture, or a part of it, stretched over a UI rectangle: a download, a screenshot, a backdrop.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Sprite* ShownSprite() const override { return picture.get(); }
    /// One UI unit to each pixel shown.
    void SetNativeSize();

    Asset<Sprite> picture;
    Rect uvRect = Mesh::WholeSprite;

protected:
    void BuildMesh(Mesh& mesh) override;
};

} // namespace engine
