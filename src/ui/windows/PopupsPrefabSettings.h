#pragma once

#include "core/Basics.h"

/// A window's template in the catalogue.
struct PrefabData {
    static void Describe(TypeBuilder<PrefabData>& type);

    /// Only logged.
    int level = 0;
    Ref<SceneObject> prefab;
};

/// The catalogue of the windows that are made on demand: those it lists, and every template below `folder` whose file
/// is named after its window's name id. The latter are loaded only when they are asked for.
class PopupsPrefabSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<PopupsPrefabSettings>& type);

    /// The entry whose window has exactly this name id. The files named after it that could not be read, because they
    /// are damaged, are added to `unreadable`; reading one reports its fault the first time.
    std::optional<PrefabData> FindWindow(const std::string& nameId,
                                         std::vector<std::string>* unreadable = nullptr) const;
    /// The template of that object name; empty when there is none.
    Ref<SceneObject> getPrefabByName(const std::string& pName) const;

    std::vector<PrefabData> PefablistWithLevelIn;
    std::string folder;

private:
    std::vector<PrefabData> CandidatesFor(const std::string& name,
                                          std::vector<std::string>* unreadable = nullptr) const;
};
