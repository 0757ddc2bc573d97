#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// The colours and templates with which belt lines are drawn while a level is designed.
class TransporterLinesCore : public Component {
public:
    static void Describe(TypeBuilder<TransporterLinesCore>& type);

    static inline Ref<TransporterLinesCore> Init;

    void OnCreate() override { Init = this; }

    std::vector<int> LineIds, LineIdSteps;
    /// By line number.
    std::vector<Color> LineColors, LightLineColors;
    Ref<SceneObject> horLine, vertLine;
    Ref<SceneObject> horStartLRLine, horStartRLLine, horFinalLRLine, horFinalRLLine;
    Ref<SceneObject> vertStartTBLine, vertStartBTLine, vertFinalTBLine, vertFinalBTLine;
};

} // namespace Match3Engine
