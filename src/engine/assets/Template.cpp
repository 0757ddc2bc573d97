/*
 * Turns the JSON of templates and scenes into trees of objects. Loading a file only parses it;
 * Template::Root builds the tree when it is first asked for. TemplateBuilder walks the text and
 * all it extends, creates objects and components on the way, and queues field values and removals.
 * It then assigns the queued fields in order, destroys what was removed and lets Lifecycle finish.
 * During the assignments, ComponentContext looks up the objects, components and methods that the
 * fields name.
 */
#include "engine/assets/Template.h"

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// Deeper than this, a template extends or embeds itself.
constexpr int MaxExtensionDepth = 32;

/// Fields of the UI rectangle that may stand among an object's own.
constexpr std::string_view RectangleKeys[] = {"anchor", "anchorMin", "anchorMax", "pivot", "size", "margin"};

/// Resolves the paths in one component's fields.
class ComponentContext : public AssetReadContext {
public:
    ComponentContext(const std::string& fileName, SceneObject& root, SceneObject& object)
        : AssetReadContext(fileName), root(root), object(object)
    {
    }

    ObjectRef ResolveReference(const std::string& path, const TypeFilter& filter) override
    {
        if (path.starts_with('@'))
            return AssetReadContext::ResolveReference(path, filter);
        const Ref<SceneObject> target = FindObject(path);
        if (!target || filter.Accepts(*target))
            return target;
        const ObjectRef component = target->FindComponent(filter);
        if (!component)
            Fail(fmt::format("\"{}\" has no {}", path, filter.Name()));
        return component;
    }

    /// "[path:]Method[(argument)]"
    EventBinding ResolveBinding(const std::string& call) override
    {
        EventBinding binding;
        std::string name = call;
        // "door:Open(3)" gives the argument 3 and leaves "door:Open". An argument that isn't JSON,
        // as in "Say(hello)", is kept as a string.
        if (const size_t open = name.find('('); open != std::string::npos && name.ends_with(')')) {
            const std::string argument = name.substr(open + 1, name.size() - open - 2);
            binding.argument = std::make_shared<Json>(Json::TryParse(argument).value_or(argument));
            name.resize(open);
        }
        // Looked for after the argument is cut off, so that a colon inside the argument isn't
        // taken for the end of a path.
        const size_t colon = name.find(':');
        const bool hasPath = colon != std::string::npos;
        Ref<SceneObject> holder = hasPath ? FindObject(name.substr(0, colon)) : &object;
        name.erase(0, hasPath ? colon + 1 : 0);
        // Without a path, the search climbs from the object through its parents to the first that
        // has the method. With one, only the named object is tried.
        for (; holder && !binding.method; holder = hasPath ? nullptr : holder->Parent())
            BindOn(*holder, name, binding);
        if (!binding.method)
            Fail(fmt::format("no component describes the method of \"{}\"", call));
        return binding;
    }

private:
    // A path with a leading dot starts at the object, any other at the root. If "panel/title"
    // isn't found there, a descendant "panel" is looked up and the rest, "/title", is searched
    // from it.
    Ref<SceneObject> FindObject(const std::string& path)
    {
        Ref<SceneObject> found = (path.starts_with('.') ? object : root).Find(path);
        if (!found) {
            const std::string first = path.substr(0, path.find('/'));
            if (const Ref<SceneObject> start = root.FindDescendant(first))
                found = start->Find(path.substr(first.size()));
        }
        if (!found)
            Fail(fmt::format("there is no object \"{}\"", path));
        return found;
    }

    static void BindOn(SceneObject& holder, const std::string& name, EventBinding& binding)
    {
        std::vector<ObjectRef> candidates(holder.Components().begin(), holder.Components().end());
        // The object comes last, so a component's method wins over the object's own of the same
        // name.
        candidates.emplace_back(&holder);
        for (const ObjectRef& candidate : candidates) {
            binding.target = candidate;
            if ((binding.method = candidate.Require().Type().FindMethod(name)))
                return;
        }
    }

    SceneObject& root;
    SceneObject& object;
};

template <class T>
Asset<Resource> LoadTemplateFile(const AssetFile& file)
{
    // Other templates named in the text are not loaded here but during the build, so two files may
    // refer to each other.
    return std::make_shared<T>(file.fileName, Json::Parse(file.bytes, file.fileName));
}

const AssetLoader templateLoader(AssetKind::Of<Template>(), {".mould"}, LoadTemplateFile<Template>);
const AssetLoader sceneLoader(AssetKind::Of<SceneTemplate>(), {".scene"}, LoadTemplateFile<SceneTemplate>);

} // namespace

/// Builds a template's tree in two passes: first every object and component, then the fields, so that they can refer
/// to anything. In both, what a template extends comes before its own text.
class TemplateBuilder {
public:
    void Build(Template& source, SceneObject& root)
    {
        Apply(root, source.source, {&source, &root, 0});
        // A base is queued before the text that extends it, so the value assigned last is that of
        // the extending text.
        for (const Assignment& assignment : assignments)
            assignment.target == assignment.object ? AssignOwnFields(assignment) : Assign(assignment);
        // Has to wait for the assignments, which hold plain pointers to components that may be
        // among the removed.
        for (const ObjectRef& object : removed)
            DestroyImmediately(object);
        Lifecycle::FinishFields(root);
    }

private:
    /// The template in whose text a node stands.
    struct Origin {
        const Template* source;
        // Where paths in that text start: for an embedded template, the object it is applied to,
        // not the top of the whole tree.
        SceneObject* root;
        int depth;
    };

    struct Assignment {
        Object* target;
        SceneObject* object;
        Json fields;
        Origin origin;
    };

    static void Fail(const Origin& origin, const SceneObject& object, std::string_view problem)
    {
        ReportError(fmt::format("{}: {}: {}", origin.source->fileName, object.Path(), problem));
    }

    void Apply(SceneObject& object, const Json& node, const Origin& origin)
    {
        // A plain string is short for a node that only extends that template, as in "children":
        // {"row": "./row"}.
        if (node.IsString())
            return Extend(object, node.AsString(), origin);
        if (!node.IsObject())
            return Fail(origin, object, "expected an object");
        // Of several bases a later one overrides an earlier one, and the node's own text below
        // overrides them all.
        for (const Json& base : node["extends"].IsString() ? std::vector{node["extends"]} : node["extends"].Items())
            Extend(object, base.AsString(), origin);

        Json ownFields = Json::Object();
        for (const auto& [key, value] : node.Members()) {
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
                ApplyComponent(object, key, value, origin);
            else if (key != "extends" && key != "children" && key != "abstract" && key != "templates")
                ownFields.Set(key, value);
        }
        // An embedded template's name must not replace that of the child it becomes.
        if (origin.depth > 0 && &object == origin.root)
            ownFields.Remove("name");
        // A key such as "size" brings a RectTransform even if the node names none. One already
        // made under that key is reused, and the empty object changes none of its fields.
        if (std::ranges::any_of(RectangleKeys, [&](std::string_view key) { return ownFields.Has(key); }))
            ApplyComponent(object, "RectTransform", Json::Object(), origin);
        // Target and object being the same marks an object's own fields, which Build passes to
        // AssignOwnFields.
        assignments.push_back({&object, &object, std::move(ownFields), origin});

        if (!node["children"].IsObject() && !node["children"].IsNull())
            Fail(origin, object, "children: expected an object of names");
        for (const auto& [path, child] : node["children"].Members())
            ApplyChild(object, path, child, origin);
    }

    // Each template applied inside another adds one to the depth, while siblings share theirs. At
    // depth 32 a further one throws, which ends the build instead of recursing for ever.
    void Extend(SceneObject& object, const std::string& path, const Origin& origin)
    {
        const Asset<Template> base =
            Assets::Load<Template>(AssetReadContext(origin.source->fileName).ResolveAssetPath(path));
        if (!base)
            Fail(origin, object, fmt::format("extends: there is no template \"{}\"", path));
        else if (origin.depth == MaxExtensionDepth)
            throw Error("{}: \"{}\" extends itself", origin.source->fileName, path);
        else
            Apply(object, base->source, {base.get(), &object, origin.depth + 1});
    }

    void ApplyComponent(SceneObject& object, const std::string& key, const Json& fields, const Origin& origin)
    {
        // The whole key tells components apart: "Sound" and "Sound#2" are two components of type
        // Sound. A key that a base has used finds the component made then, so its fields are
        // overridden and no second one is attached.
        Component*& component = components[{&object, key}];
        if (!component) {
            const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
            if (!type || !type->traits.createComponent)
                return Fail(origin, object, fmt::format("there is no component type \"{}\"", key));
            component = &Lifecycle::Attach(object, *type);
        }
        // Null takes away a component that a base brought. It is only noted here, as queued
        // assignments may still point to it.
        if (fields.IsNull())
            removed.emplace_back(component);
        else
            assignments.push_back({component, &object, fields, origin});
    }

    void ApplyChild(SceneObject& object, const std::string& path, const Json& node, const Origin& origin)
    {
        // A child that a base has made is changed further; otherwise it is created. For a new
        // "bar/label", "bar" must exist already and gets a child "label".
        Ref<SceneObject> child = object.Find(path);
        if (!child) {
            const size_t slash = path.rfind('/');
            const bool nested = slash != std::string::npos;
            const Ref<SceneObject> parent = nested ? object.Find(path.substr(0, slash)) : &object;
            if (!parent)
                return Fail(origin, object, fmt::format("children: there is no parent for \"{}\"", path));
            child = &Lifecycle::NewObject(path.substr(nested ? slash + 1 : 0), &*parent);
        }
        if (node.IsNull())
            removed.push_back(child);
        else
            Apply(*child, node, origin);
    }

    /// On an object with a UI rectangle, "position" counts from the anchors.
    static void AssignOwnFields(Assignment own)
    {
        // Looked up only now, when all components are attached. If the placement is no component,
        // the target is null and the keys stay with the object.
        Assignment rectangle{dynamic_cast<Component*>(own.object->GetPlacement()), own.object, Json::Object(),
                             own.origin};
        const auto handOver = [&](std::string_view key) {
            if (rectangle.target && own.fields.Has(key)) {
                rectangle.fields.Set(key, own.fields[key]);
                own.fields.Remove(key);
            }
        };
        handOver("position");
        std::ranges::for_each(RectangleKeys, handOver);
        Assign(own);
        if (rectangle.target)
            Assign(rectangle);
    }

    static void Assign(const Assignment& assignment)
    {
        const auto& [target, object, fields, origin] = assignment;
        ComponentContext context(origin.source->fileName, *origin.root, *object);
        const std::string place = target == object ? object->Path() : object->Path() + ": " + target->Type().Name();
        const ReadContext::Scope scope(context, place);
        try {
            // The cast gives the address of the complete object, matching its runtime type; that
            // of its Object part may differ.
            target->Type().Read(dynamic_cast<void*>(target), fields, context);
        } catch (const std::exception& error) {
            context.Fail(error.what());
        }
    }

    std::map<std::pair<SceneObject*, std::string>, Component*> components;
    std::vector<Assignment> assignments;
    std::vector<ObjectRef> removed;
};

Template::Template(std::string fileName, Json source) : fileName(std::move(fileName)), source(std::move(source)) {}

Asset<Template> Template::Parse(std::string_view text, const std::string& fileName)
{
    const auto parsed = std::make_shared<Template>(fileName, Json::Parse(text, fileName));
    parsed->SetName(fileName.substr(0, fileName.rfind('.')));
    return parsed;
}

Ref<SceneObject> Template::Root()
{
    // A file with nothing but "templates" merely holds members, and an abstract template only
    // serves others. Neither gets a tree, so the result is null.
    const bool onlyMembers = source.Has("templates") && source.Size() == 1;
    if (!root && !onlyMembers && !source["abstract"].AsBool()) {
        // Set before the build, so that a reference back to this template meanwhile finds the
        // unfinished root instead of starting another build.
        root = &Lifecycle::NewObject(Name(), nullptr);
        origin.Run([&] { TemplateBuilder().Build(*this, *root); });
    }
    return root;
}

// Members are made on first request and kept, so one name gives the same Template, and thus the
// same tree, each time.
Asset<Resource> Template::Member(std::string_view name)
{
    for (const auto& [memberName, member] : members)
        if (memberName == name)
            return member;
    if (!source["templates"].Has(name))
        return nullptr;
    const auto member = std::make_shared<Template>(fileName, source["templates"][name]);
    member->SetName(std::string(name));
    // A member may be made long after its file was loaded, when another source or none is loading,
    // so it takes over the origin of its container.
    member->origin = origin;
    return members.emplace_back(name, member).second;
}

std::vector<std::string> Template::MemberNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, member] : source["templates"].Members())
        names.push_back(name);
    return names;
}

} // namespace engine
