#pragma once

#include "core/Basics.h"

#include <map>

namespace Match3Engine {

/// The level scene's table of templates: every chip, element, layer and effect on the board is cloned through it.
class ContentAssistant : public Component {
public:
    struct ContentAssistantItem {
        static void Describe(TypeBuilder<ContentAssistantItem>& type);

        Ref<SceneObject> item;
    };

    static void Describe(TypeBuilder<ContentAssistant>& type);

    static inline Ref<ContentAssistant> main;

    /// A new clone, or empty for an unknown key. It is placed after its creation hooks have run.
    Ref<SceneObject> GetItem(const std::string& key);
    Ref<SceneObject> GetItem(const std::string& key, Vec3 position);
    Ref<SceneObject> GetItem(const std::string& key, Vec3 position, Quat rotation);

    template <class T>
    Ref<T> GetItem(const std::string& key, std::optional<Vec3> position = {})
    {
        const Ref<SceneObject> item = Clone(key, position, true);
        return item ? item->GetComponent<T>() : nullptr;
    }

    void OnCreate() override;

private:
    Ref<SceneObject> Clone(const std::string& key, std::optional<Vec3> position, bool typed);
    Ref<SceneObject> LoadOnDemand(const std::string& key, bool typed);

    std::vector<ContentAssistantItem> cItems;
    std::map<std::string, Ref<SceneObject>> content;
    /// The clone that was last given a position.
    Ref<SceneObject> zObj;
};

} // namespace Match3Engine
