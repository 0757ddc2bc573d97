/*
 * Loads scenes, and creates, changes, messages and prints the objects in them. Object words go
 * through RequireObject, fields through TakeProperty and values through TakeValue, so `set`,
 * `send` and the condition `field` read their words alike. `set` writes through a PropertyBinding
 * and `field` reads through one, which lets a script check what it has set. `tree`, `texts` and
 * `inspect` print what is there, which helps to find the names and fields that the other commands
 * need.
 */
#include "engine/assets/Template.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/PropertyBinding.h"
#include "engine/scene/Scenes.h"
#include "gametool/Stage.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"

namespace gametool {
namespace {

using namespace engine;

/// JSON, or else a plain text.
Json TakeValue(Arguments& arguments)
{
    const std::string word = arguments.Word();
    // The word 3 becomes a number and true a boolean, while Coins is no JSON and becomes a string.
    return Json::TryParse(word).value_or(Json(word));
}

PropertyBinding TakeProperty(Arguments& arguments)
{
    const Ref<SceneObject> object = RequireObject(arguments.Word());
    const std::string name = arguments.Word();
    // An unknown field ends the command here with the object's full path in the message, so the
    // callers need no check of their own.
    if (const auto property = PropertyBinding::Bind(*object, name))
        return *property;
    throw Failure("{} has no field {}", object->Path(), name);
}

void LoadScene(Arguments& arguments)
{
    const SceneMode mode = arguments.Flag("add") ? SceneMode::Additive : SceneMode::Single;
    Scenes::Load(arguments.Word(), mode);
    Step();
}

void SpawnCommand(Arguments& arguments)
{
    const auto parent = arguments.Option("in");
    const auto name = arguments.Option("name");
    const Ref<SceneObject> source = RequireTemplate(arguments.Word());
    // The parent is looked up before Instantiate is called, so an unknown parent leaves no stray
    // object behind.
    const Ref<SceneObject> object = parent ? Instantiate(source, RequireObject(*parent)) : PutOnStage(source);
    if (name)
        object->SetName(*name);
    if (arguments.IsEmpty())
        return;
    const auto place = TryParseNumbers(arguments.Word(), ',', 2);
    if (place.empty())
        throw Failure("the place must be X,Y");
    // The script gives only x and y; z stays as the new object has it. The place is local, so with
    // --in it counts from the parent.
    object->SetLocalPosition({place[0], place[1], object->LocalPosition().z});
}

void SetCamera(Arguments& arguments)
{
    const Ref<Camera> camera = StageCamera();
    // The size is half of the visible height: 5 shows 10 world units from bottom to top.
    camera->orthographicSize = static_cast<float>(arguments.Number());
    if (arguments.IsEmpty())
        return;
    const auto place = TryParseNumbers(arguments.Word(), ',', 2);
    if (place.empty())
        throw Failure("the place must be X,Y");
    // Keeps z, so that moving the camera across the scene does not change its depth.
    camera->SetWorldPosition({place[0], place[1], camera->WorldPosition().z});
}

void Set(Arguments& arguments)
{
    const PropertyBinding property = TakeProperty(arguments);
    const Json value = TakeValue(arguments);
    AssetReadContext context("script.play");
    // A number for a field of one channel is set directly, packed into the Vec4 that Set takes.
    // Texts, and values for fields of several channels, go through Assign with the read context.
    if (value.IsNumber() && property.Channels() == 1)
        property.Set(Vec4(value.AsFloat()));
    else
        property.Assign(value, context);
}

void Send(Arguments& arguments)
{
    const Ref<SceneObject> object = RequireObject(arguments.Word());
    const std::string method = arguments.Word();
    // Without VALUE the method gets an empty std::any. Otherwise the std::any holds a Json, even
    // for a plain number or text, so a receiver has to unpack that type.
    if (!object->SendMessage(method, arguments.IsEmpty() ? std::any() : TakeValue(arguments)))
        throw Failure("nothing on {} takes {}", object->Path(), method);
}

bool HasValue(Arguments& arguments, std::string& seen)
{
    // A field stored as a float rarely equals the decimal in the script: 0.3 comes back as about
    // 0.30000001. A difference below 0.001 therefore counts as equal.
    constexpr double Tolerance = 1e-3;
    const Json actual = TakeProperty(arguments).ToJson();
    const Json wanted = TakeValue(arguments);
    seen = actual.Dump();
    if (actual.IsNumber() && wanted.IsNumber())
        return std::abs(actual.AsDouble() - wanted.AsDouble()) < Tolerance;
    // Values that are neither strings nor two lone numbers are compared as dumped JSON. The
    // tolerance does not reach numbers inside an array or an object, which have to match as they
    // are printed.
    return actual.IsString() ? actual.AsString() == wanted.AsString() : seen == wanted.Dump();
}

void PrintTree(const SceneObject& object, int depth)
{
    std::string line = std::string(depth * 2, ' ') + object.Name() + (object.IsActiveSelf() ? "" : " (off)");
    for (const Ref<Component>& component : object.Components())
        line += " <" + component->Type().Name() + ">";
    fmt::print("{}\n", line);
    // Below an object that is switched off the listing stops, except at depth 0: `tree Panel`
    // shows what is in Panel even while Panel itself is off.
    if (object.IsActiveSelf() || depth == 0)
        for (const Ref<SceneObject>& child : object.ChildList())
            PrintTree(*child, depth + 1);
}

void Tree(Arguments& arguments)
{
    for (const auto& root : arguments.IsEmpty() ? SceneObject::Roots() : std::vector{RequireObject(arguments.Word())})
        PrintTree(*root, 0);
}

void Texts(Arguments&)
{
    // Line breaks are written as \n so that each text stays on one line of the output.
    for (const VisibleText& text : VisibleTexts())
        fmt::print("{}: \"{}\"\n", text.object->Path(), Replace(text.words, "\n", "\\n"));
}

void Inspect(Arguments& arguments)
{
    const Ref<SceneObject> object = RequireObject(arguments.Word());
    // Write takes an untyped address, which must be that of the whole object. For a component,
    // dynamic_cast<void*> finds the start of the most derived object, which can differ from the
    // address of its Component base.
    fmt::print("{} {}\n", object->Path(), TypeOf<SceneObject>().Write(&*object).Dump());
    for (const Ref<Component>& component : object->Components())
        fmt::print("  {} {}\n", component->Type().Name(),
                   component->Type().Write(dynamic_cast<void*>(&*component)).Dump());
}

const Registered<ScriptCommand> commands{
    {"scene", "[--add] NAME", "Loads a scene, alone or on top of the others.", LoadScene},
    {"spawn", "[--in OBJECT] [--name NAME] TEMPLATE [X,Y]",
     "Instantiates a template; makes a camera and a canvas if it needs them.", SpawnCommand},
    {"camera", "HALF_HEIGHT [X,Y]", "Zooms and moves the main camera, in world units.", SetCamera},
    {"destroy", "OBJECT", "Destroys it.",
     [](Arguments& arguments) { DestroyImmediately(RequireObject(arguments.Word())); }},
    {"set", "OBJECT FIELD VALUE", "Sets a field, such as position.x or Image.sprite, to a JSON value or a text.", Set},
    {"send", "OBJECT METHOD [VALUE]", "Calls a described method of its components.", Send},
    {"tree", "[OBJECT]", "Lists objects with their components.", Tree},
    {"texts", "", "Lists the visible texts.", Texts},
    {"inspect", "OBJECT", "Prints the fields of its components.", Inspect},
};

const Registered<Condition> conditions{
    {"field", "OBJECT FIELD VALUE", "The field has that value.", HasValue},
};

} // namespace
} // namespace gametool
