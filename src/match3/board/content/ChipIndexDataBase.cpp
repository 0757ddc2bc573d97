/*
 * Finds a template's root object by name, first in the configured list and then in an index of a
 * resource folder. The index is built at the first name that the list lacks, and is kept from then
 * on.
 */
#include "match3/board/content/ChipIndexDataBase.h"

#include "engine/assets/Template.h"
#include "engine/reflect/Describe.h"

#include <utility>

namespace Match3Engine {

using namespace engine;

ENGINE_TYPE(ChipIndexDataBase, Resource);

void ChipIndexDataBase::Match3MouldData::Describe(TypeBuilder<Match3MouldData>& type)
{
    ENGINE_FIELDS(type, mouldFile);
}
void ChipIndexDataBase::Describe(TypeBuilder<ChipIndexDataBase>& type)
{
    ENGINE_FIELDS(type, ChipsListWithLevelIn, folder);
}

Ref<SceneObject> ChipIndexDataBase::getMouldByName(const std::string& pName)
{
    Log("exception 原因可能是 ContentAssistant ChipIndexDataBase 配置文件有空白值 pName = {}", pName);
    for (const auto& [mouldFile] : ChipsListWithLevelIn)
        if (mouldFile && mouldFile->Name() == pName)
            return mouldFile;

    IndexFolder();
    const auto [first, last] = inFolder.equal_range(pName);
    // Several templates may share a name, so those without a root are passed over until one has
    // it. An empty result means that none was found.
    for (auto entry = first; entry != last; ++entry)
        if (const Ref<SceneObject> root = entry->second->Root())
            return root;
    Log("exception 原因可能是 ChipIndexDataBase 配置文件有空白值 pName = {}", pName);
    return {};
}

void ChipIndexDataBase::IndexFolder()
{
    // The flag is set even when no folder is configured, so the loading is tried only once.
    if (std::exchange(indexed, true) || folder.empty())
        return;
    for (const Asset<Template>& file : Assets::BuiltIn().LoadAll<Template>(folder)) {
        inFolder.emplace(file->Name(), file);
        // Members are entered beside their file, so a nested template can be found by its own
        // name. The cast is unchecked and needs each member to be a Template.
        for (const std::string& name : file->MemberNames())
            inFolder.emplace(name, std::static_pointer_cast<Template>(file->Member(name)));
    }
}

} // namespace Match3Engine
