/*
 * Finds or replaces one value in nested JSON by following a list of keys and indices. Reading and
 * writing walk the steps recursively in the same way, and both go on into JSON kept inside a text.
 * Writing builds new nodes on the way back and leaves its input as it was.
 */
#include "player/save/SavePath.h"

using namespace engine;

namespace {

/// The JSON that a text holds, when it holds a record or a list.
std::optional<Json> Within(const Json& text)
{
    // A text such as "5" parses too, but has nothing to step into, so it stays a plain text.
    auto inner = text.IsString() ? Json::TryParse(text.AsString()) : std::nullopt;
    return inner && (inner->IsObject() || inner->IsArray()) ? inner : std::nullopt;
}

std::optional<Json> At(const Json& node, const std::vector<SavePath::Step>& steps, size_t from)
{
    if (from == steps.size())
        return node;
    // Unwrapping uses up no step. Since the end of the path is checked first, a path that ends at
    // such a text yields the text itself.
    if (const auto inner = Within(node))
        return At(*inner, steps, from);
    const SavePath::Step& step = steps[from];
    if (step.isIndex)
        return node.IsArray() && step.index < node.Size() ? At(node[step.index], steps, from + 1) : std::nullopt;
    return node.IsObject() && node.Has(step.key) ? At(node[step.key], steps, from + 1) : std::nullopt;
}

Json Put(const Json& node, const std::vector<SavePath::Step>& steps, size_t from, const Json& value)
{
    if (from == steps.size())
        return value;
    // The changed JSON is dumped back into a text, so the node keeps its kind: with b set to 2,
    // "{"b":1}" becomes "{"b":2}".
    if (const auto inner = Within(node))
        return Put(*inner, steps, from, value).Dump();
    const SavePath::Step& step = steps[from];
    if (step.isIndex) {
        if (!node.IsArray() || step.index >= node.Size())
            return node;
        std::vector<Json> items = node.Items();
        items[step.index] = Put(items[step.index], steps, from + 1, value);
        return Json::Array(std::move(items));
    }
    if (!node.IsObject())
        return node;
    std::vector<Json::Member> members = node.Members();
    const auto member = std::ranges::find(members, step.key, &Json::Member::key);
    // A missing key is added only as the last step; missing parents aren't created, and lists
    // never grow.
    if (member != members.end())
        member->value = Put(member->value, steps, from + 1, value);
    else if (from + 1 == steps.size())
        members.push_back({step.key, value});
    return Json::Object(std::move(members));
}

} // namespace

SavePath::SavePath(const std::vector<ReadContext::Step>& place)
{
    for (const ReadContext::Step& step : place)
        steps.push_back({std::string(step.key), step.index, step.isIndex});
}

std::string SavePath::Text() const
{
    std::string text;
    for (const Step& step : steps) {
        if (step.isIndex)
            text += fmt::format("[{}]", step.index);
        else
            text.append(text.empty() ? "" : ".").append(step.key);
    }
    return text;
}

bool SavePath::Holds(const SavePath& other) const
{
    // The size check comes first, since std::equal would otherwise read past the end of the
    // shorter path.
    return steps.size() <= other.steps.size() && std::equal(steps.begin(), steps.end(), other.steps.begin());
}

std::optional<Json> SavePath::In(const Json& root) const
{
    return At(root, steps, 0);
}

Json SavePath::Put(const Json& root, const Json& value) const
{
    return ::Put(root, steps, 0, value);
}
