#pragma once

#include "core/Basics.h"

#include <map>

namespace engine {
class Template;
}

namespace Match3Engine {

/// Finds the board's templates by name: those that it lists, then all that lie below its `folder`.
class ChipIndexDataBase : public engine::Resource {
public:
    struct Match3MouldData {
        static void Describe(TypeBuilder<Match3MouldData>& type);

        Ref<SceneObject> mouldFile;
    };

    static void Describe(TypeBuilder<ChipIndexDataBase>& type);

    Ref<SceneObject> getMouldByName(const std::string& pName);
    /// Reads the templates below `folder` into the index, once. A lookup that its list does not answer does it
    /// otherwise, reading every template file there in that frame.
    void IndexFolder();
    bool IsIndexed() const { return indexed; }

private:
    std::vector<Match3MouldData> ChipsListWithLevelIn;
    std::string folder;
    std::multimap<std::string, Asset<engine::Template>> inFolder;
    bool indexed = false;
};

} // namespace Match3Engine
