#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// An image that covers its rectangle except for a hole, through which pointers pass as well. Its mesh is the eight
/// outer quads of a sliced image.
class CutOutImage : public Image {
public:
    static void Describe(TypeBuilder<CutOutImage>& type);

    bool IsHit(Vec3 worldPoint) const override;

    /// In local space; a negative width or height counts from the other side.
    Rect hole;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Rect HoleWithinRectangle() const;
};

} // namespace engine
