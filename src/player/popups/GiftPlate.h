#pragma once

#include "core/Basics.h"
#include "engine/tween/Sequence.h"

/// A covered plate that flies in, lets three awards out and flies away. Its fixed points are in its parent's space.
class gift : public Component {
public:
    static void Describe(TypeBuilder<gift>& type);

    void OnStart() override;
    void PlateAnimation();

private:
    Vec3 Point(Vec3 local) const { return Owner()->Parent()->LocalToWorld(local); }
    std::array<Ref<SceneObject>, 3> Awards() const { return {AwardOne, AwardTwo, AwardThree}; }
    engine::Tween Fly(Ref<SceneObject> object, Vec3 start, int path, float seconds) const;
    engine::Sequence CoverPart() const;
    engine::Sequence AwardsPart() const;

    /// By path: the plate's arrival, the three awards, the plate's exit.
    std::vector<Ref<SceneObject>> cotrolPoint, starPoint, endPoint;
    Ref<SceneObject> Top, Buton, AwardOne, AwardTwo, AwardThree;
    /// The seconds of the arrival.
    float times = 1;
    float _pointCount = 0;
};
