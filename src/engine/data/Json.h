#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A dynamic JSON node. Members keep their order. Reading never throws: what is absent reads as null, and null
/// converts to the fallback.
class Json {
public:
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::int64_t number);
    template <std::integral I>
    Json(I number) : Json(static_cast<std::int64_t>(number))
    {
    }
    /// Keeps the float's shortest decimal form, so 0.1f is written as 0.1.
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::vector<Member> members);

    /// Throws an `Error` that names `source` for malformed text. Comments are allowed.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text);
    /// The compact text.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<std::vector<Json>>(value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value); }

    /// Scalars convert among one another: "12" reads as 12, and 12 as "12". Numbers out of range saturate.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Empty unless this is an array, or an object.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    size_t Size() const;

    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    /// These turn a node of another kind into an object or an array first.
    Json& Set(std::string_view key, Json member);
    Json& Add(Json item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;

    Json& MemberNamed(std::string_view key);
    void DumpTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace engine
