#pragma once

#include "core/Basics.h"

namespace engine {
class Text;
}

/// Lines of facts about the run, in the top left corner of every scene.
class DebugTools : public Component {
public:
    static void Describe(TypeBuilder<DebugTools>& type);

    /// The real seconds between the last two changes of scene.
    static inline float SwitchSceneTime = 0;

    void OnStart() override;
    void Update() override;

private:
    std::vector<std::string> Lines() const;

    /// From the top down.
    std::vector<Ref<engine::Text>> rows;
    std::string bundleVersion;
    float realP = 0;
    float currentP = 0;
    std::string sessionId;
};
