#pragma once

#include "player/save/BaseData.h"

/// What is known of the last session in a browser. Nothing of it is stored.
class SessionsData : public BaseData {
public:
    static void Describe(engine::TypeBuilder<SessionsData>&) {}

    std::string WebGLLastSessionId;
    int WebGLLastSaveTime = 0;
};
