#pragma once

#include "core/Basics.h"

/// Which template belongs to each helper, and from which level the helper is available.
class NPCPresetSettings : public engine::Resource {
public:
    struct NPCConfigure {
        static void Describe(TypeBuilder<NPCConfigure>& type);

        int id = 0;
        /// Carries the helper's in-level component.
        Ref<SceneObject> prefab;
        int availableMatch3Level = 0;
    };

    static void Describe(TypeBuilder<NPCPresetSettings>& type);

    const std::vector<NPCConfigure>& GetNPCConfigureList() const { return npcConfigureList; }

    std::vector<NPCConfigure> npcConfigureList;
};
