/*
 * Holds JSON as a tree of variant nodes, with its parsing, writing, conversions and edits. Parse
 * runs the library's event parser, whose events JsonReader turns straight into nodes; it keeps a
 * stack of the containers still open, and the top one receives the next value. Dump walks the tree
 * recursively and appends to a single string. Failed lookups return one shared null node, and the
 * conversions give their fallback for it, so chained reads need no checks. Edits go through
 * MemberNamed or Add, which change the kind of a node where needed.
 */
#include "engine/data/Json.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Has recognises an absent member by the address of this node, so a failed lookup must return this
// very object and not a copy.
const Json& Null()
{
    static const Json null;
    return null;
}

// The number must fill the whole text: "12" gives 12, while "12a", " 12", "+12" and an empty text
// give nothing, as does overflow.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Appends the text as a JSON string. Most texts are printable ASCII without quotes or backslashes, which stand as they
/// are; the others are escaped by the library, and bytes that are no UTF-8 become replacement characters.
void AppendQuoted(std::string& json, const std::string& text)
{
    if (std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; })) {
        json += '"';
        json += text;
        json += '"';
        return;
    }
    // The flags ask for no indentation and leave valid UTF-8 unescaped. Without the replace
    // handler, the library would throw on broken UTF-8.
    json += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

/// Builds nodes from the parser's events.
class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::string problem;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override
    {
        // The parser reports whole numbers without a minus here. Those above the 64-bit signed
        // range, from 9223372036854775808 on, become reals instead of wrapping to negative ones.
        return Put(std::in_range<std::int64_t>(number) ? Json(number) : Json(static_cast<double>(number)));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        // Kept until the event for the member's value, where Next uses it up. A nested object may
        // then overwrite it, because its own place has already been made.
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        problem = error.what();
        return false;
    }

private:
    /// Nodes are copied and freed recursively, so hostile nesting must not reach them.
    static constexpr size_t MaxDepth = 200;

    /// Looked for by name as long as an object has no more than this; beyond, its members are put after each other
    /// and a name given twice is found once the object is whole, so that an object of many members costs about as
    /// much as its text, and not as the square of its members.
    static constexpr size_t SearchedMembers = 32;

    // Makes the place for the next value: the root while nothing is open, else a new item or a
    // member named nextKey in the innermost container. Expects that container to be an array or an
    // object, which Open ensures.
    Json& Next()
    {
        if (open.empty())
            return root;
        if (auto* items = std::get_if<std::vector<Json>>(&open.back()->value))
            return items->emplace_back();
        auto& members = std::get<std::vector<Json::Member>>(open.back()->value);
        if (members.size() < SearchedMembers)
            return open.back()->MemberNamed(nextKey);
        return members.emplace_back(std::move(nextKey)).value;
    }

    /// A name given more than once keeps the place where it came first and the value that came last, as when the
    /// object's members are looked for by name.
    static void MergeRepeatedNames(std::vector<Json::Member>& members)
    {
        // Up to this size, every member was looked for by name before it was added, so none can be
        // repeated.
        if (members.size() <= SearchedMembers)
            return;
        std::vector<std::uint32_t> order(members.size());
        std::iota(order.begin(), order.end(), 0u);
        // Must be stable: among equal names, the first index then marks the place to keep and the
        // last one the value to keep. For the names a, b, a the order is 0, 2, 1; member 0 takes
        // the value of member 2, which is marked as repeated.
        std::ranges::stable_sort(order, {}, [&](std::uint32_t at) -> const std::string& { return members[at].key; });
        std::vector<bool> repeated(members.size());
        bool anyRepeated = false;
        // Runs one step past the end, so that the last group of equal names is handled too.
        for (size_t first = 0, next = 1; next <= order.size(); ++next) {
            if (next < order.size() && members[order[next]].key == members[order[first]].key)
                continue;
            if (next - first > 1) {
                members[order[first]].value = std::move(members[order[next - 1]].value);
                for (size_t later = first + 1; later < next; ++later)
                    repeated[order[later]] = true;
                anyRepeated = true;
            }
            first = next;
        }
        if (!anyRepeated)
            return;
        size_t kept = 0;
        // Closes the gaps in the original order. The comparison with `at` avoids moving a member
        // onto itself, while `kept` still counts it.
        for (size_t at = 0; at < members.size(); ++at)
            if (!repeated[at] && kept++ != at)
                members[kept - 1] = std::move(members[at]);
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
    }

    bool Put(Json node)
    {
        Next() = std::move(node);
        return true;
    }

    bool Open(Json node)
    {
        if (open.size() == MaxDepth) {
            problem = "nested too deeply";
            return false;
        }
        // Points to the node inside the tree, not to the argument. The pointer stays valid because
        // a container grows only while it is the innermost open one, so none of its children are
        // open when its vector reallocates.
        open.push_back(&(Next() = std::move(node)));
        return true;
    }

    bool Close()
    {
        // Has to wait until the object is complete: its children are closed by now, so no pointer
        // in `open` leads to a member that the merge moves.
        if (auto* members = std::get_if<std::vector<Json::Member>>(&open.back()->value))
            MergeRepeatedNames(*members);
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string nextKey;
};

// The variant holds a vector of Member, which the class only declares, so the constructors,
// assignments and destructor are defined here, where Member is complete.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
// Goes through the decimal text: 0.1f becomes the double 0.1, where a plain conversion would give
// 0.10000000149011612.
Json::Json(float number) : value(ParseWhole<double>(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json& other)
{
    // Copies before the old contents are freed, since `other` may be a part of this node, as in
    // `node = node["child"]`.
    return *this = Json(other);
}
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items)
{
    Json node;
    node.value = std::move(items);
    return node;
}

Json Json::Object()
{
    return Object({});
}

Json Json::Object(std::vector<Member> members)
{
    Json node;
    node.value = std::move(members);
    return node;
}

Json Json::Parse(std::string_view text, std::string_view source)
{
    JsonReader reader;
    // The two flags refuse anything but white space or comments after the value, and skip
    // comments.
    if (!nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, true, true))
        throw Error("{}: {}", source, reader.problem);
    // A member of a local is not moved by itself; without the move, the whole tree would be
    // copied.
    return std::move(reader.root);
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const
{
    const char* separator = "";
    if (IsArray()) {
        text += '[';
        for (const Json& item : Items()) {
            text += std::exchange(separator, ",");
            item.DumpTo(text);
        }
        text += ']';
    } else if (IsObject()) {
        text += '{';
        for (const auto& [key, member] : Members()) {
            text += std::exchange(separator, ",");
            AppendQuoted(text, key);
            text += ':';
            member.DumpTo(text);
        }
        text += '}';
    } else if (IsString()) {
        AppendQuoted(text, std::get<std::string>(value));
    } else if (const auto* real = std::get_if<double>(&value)) {
        // The library keeps a real recognisable, so 1.0 is written as "1.0" and reads back as a
        // real. It writes NaN and infinity as null.
        text += nlohmann::json(*real).dump();
    } else {
        text += AsString("null");
    }
}

bool Json::AsBool(bool fallback) const
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (*text == "true" || *text == "True")
            return true;
        if (*text == "false" || *text == "False")
            return false;
    }
    // Other texts count as numbers: "0" is false and "2" is true, while "yes" gives the fallback.
    return AsDouble(fallback) != 0;
}

int Json::AsInt(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return *number;
    // Tried before the detour through double, which would lose digits above 2^53. "1.5" fails here
    // and is cut to 1 below.
    if (const auto* text = std::get_if<std::string>(&value))
        if (const auto number = ParseWhole<std::int64_t>(*text))
            return *number;
    // Just under 2^63, about 9.22e18, because converting a double beyond the range of the integer
    // is undefined. The text "1e30" therefore reads as 9200000000000000000.
    constexpr double Limit = 9.2e18;
    // NaN stands for "no number", so that the fallback is returned exactly and not by way of a
    // double.
    const double real = AsDouble(NAN);
    return std::isnan(real) ? fallback : static_cast<std::int64_t>(std::clamp(real, -Limit, Limit));
}

float Json::AsFloat(float fallback) const
{
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const
{
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&value))
        return ParseWhole<double>(*text).value_or(fallback);
    return fallback;
}

std::string Json::AsString(std::string_view fallback) const
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value))
        return fmt::format("{}", *real);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return std::string(fallback);
}

const std::vector<Json>& Json::Items() const
{
    static const std::vector<Json> none;
    return IsArray() ? std::get<std::vector<Json>>(value) : none;
}

const std::vector<Json::Member>& Json::Members() const
{
    static const std::vector<Member> none;
    return IsObject() ? std::get<std::vector<Member>>(value) : none;
}

size_t Json::Size() const
{
    return Items().size() + Members().size();
}

bool Json::Has(std::string_view key) const
{
    // A member that is present with the value null counts as there, since its address differs.
    return &(*this)[key] != &Null();
}

const Json& Json::operator[](std::string_view key) const
{
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found != Members().end() ? found->value : Null();
}

const Json& Json::operator[](size_t index) const
{
    return index < Items().size() ? Items()[index] : Null();
}

Json& Json::MemberNamed(std::string_view key)
{
    // Emplacing discards what a node of another kind held. The returned reference is good only
    // until the next member is added or removed.
    auto& members = IsObject() ? std::get<std::vector<Member>>(value) : value.emplace<std::vector<Member>>();
    const auto found = std::ranges::find(members, key, &Member::key);
    return found != members.end() ? found->value : members.emplace_back(std::string(key)).value;
}

// Replaces a value in place, so the member keeps its position. Taking `member` by value allows a
// copy of this node's own child, made before the vector can reallocate.
Json& Json::Set(std::string_view key, Json member)
{
    MemberNamed(key) = std::move(member);
    return *this;
}

Json& Json::Add(Json item)
{
    auto& items = IsArray() ? std::get<std::vector<Json>>(value) : value.emplace<std::vector<Json>>();
    items.push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key)
{
    if (auto* members = std::get_if<std::vector<Member>>(&value))
        std::erase_if(*members, [&](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const
{
    // An integer and a real compare as doubles, so 1 equals 1.0. Otherwise both kind and contents
    // must match, and as members are compared in order, {"a":1,"b":2} differs from {"b":2,"a":1}.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    return value == other.value;
}

} // namespace engine
