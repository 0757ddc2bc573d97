/*
 * Runs the registered content rules over an asset source. CheckContent passes each file to
 * CheckFile, which runs the file hooks, then loads the file's assets and walks them: a template as
 * an instance, object by object, and other described types field by field. Hooks are called
 * through Apply. The finish hooks run only from the subcommand, after all files, so a nested
 * CheckContent does not trigger them.
 */
#include "gametool/content/ContentCheck.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "gametool/Subcommand.h"

namespace gametool {
namespace {

using namespace engine;

// The try stands inside the loop, so a rule that throws loses only the rest of its own call and
// the next rules still run. The arguments are passed on without std::forward because every rule
// must get them intact.
template <class Hook, class... Args>
void Apply(Hook ContentCheck::* hook, const ContentPlace& place, Args&&... args)
{
    for (const auto& [name, check] : Registered<ContentCheck>::All()) {
        try {
            // An unset hook is an empty std::function; calling it would throw and be reported as a
            // fault.
            if (check.*hook)
                (check.*hook)(place, args...);
        } catch (const std::exception& error) {
            place.Report(error.what());
        }
    }
}

void CheckRecord(const ContentPlace& place, const TypeInfo& type, const void* record)
{
    for (const FieldInfo& field : type.Fields()) {
        const ContentPlace here = place.Within(field.name);
        field.Inspect(record, [&](const void* value) {
            Apply(&ContentCheck::field, here, field, value);
            if (field.type->visitRecords)
                field.type->visitRecords(
                    value, [&](const TypeInfo& innerType, const void* inner) { CheckRecord(here, innerType, inner); });
        });
    }
}

// Only the path grows with depth while the place stays the template's, so a report reads
// "Panel/Buy" once instead of repeating each ancestor.
void CheckTree(const ContentPlace& place, const SceneObject& object, const std::string& path)
{
    for (const Ref<Component>& component : object.Components()) {
        const ContentPlace here = place.Within(path).Within(component->Type().Name());
        Apply(&ContentCheck::component, here, *component);
        // The cast to void gives the start of the complete object, which can differ from the
        // address of its Component base.
        CheckRecord(here, component->Type(), dynamic_cast<const void*>(&*component));
    }
    for (const Ref<SceneObject>& child : object.ChildList())
        CheckTree(place, *child, path + "/" + child->Name());
}

/// Checks an instance under an inactive parent: most components need the running game before their hooks can run.
void CheckTemplate(const ContentPlace& place, Ref<SceneObject> root)
{
    const Ref<SceneObject> holder = SceneObject::Create();
    holder->SetActive(false);
    CheckTree(place, *Instantiate(root, holder), root->Name());
    DestroyImmediately(holder);
}

void CheckAsset(const ContentPlace& place, Resource& asset)
{
    Apply(&ContentCheck::asset, place, asset);
    if (auto* mould = dynamic_cast<Template*>(&asset); mould && mould->Root())
        CheckTemplate(place, mould->Root());
    else if (const TypeInfo* type = TypeInfo::Find(typeid(asset)))
        CheckRecord(place, *type, dynamic_cast<const void*>(&asset));
}

void CheckAll(Arguments&, Figures& figures)
{
    figures.Set("assets", CheckContent(Assets::BuiltIn()));
    Apply(&ContentCheck::finish, {"content"});
}

const Registered<Subcommand> subcommand{
    {"check-content", "", "Loads and instantiates every asset, and reports each fault with its file and field.",
     CheckAll}};

} // namespace

// A message that already begins with the place is kept as it is: at "a.xml", "a.xml: bad tag"
// stays, while "bad tag" becomes "a.xml: bad tag".
void ContentPlace::Report(const std::string& problem) const
{
    ReportError(problem.starts_with(description) ? problem : description + ": " + problem);
}

void CheckFile(AssetSource& source, const std::string& fileName)
{
    const ContentPlace place{fileName};
    Apply(&ContentCheck::file, place, source, fileName);
    for (const Asset<Resource>& asset : source.LoadFile(fileName))
        CheckAsset(place, *asset);
}

int CheckContent(AssetSource& source)
{
    const std::vector<std::string> fileNames = source.FileNames();
    for (const std::string& fileName : fileNames)
        CheckFile(source, fileName);
    return static_cast<int>(fileNames.size());
}

} // namespace gametool
