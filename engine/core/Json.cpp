/*
 * Converts between JSON text and Json values, with an ordered nlohmann document in between so that
 * members keep their order. Parse returns bad text as a failed Result, while the typed getters
 * throw a JsonError that says what was wanted. The number getters build on one another and also
 * accept numbers written as strings. Find and Or serve members that may be absent; operator[]
 * insists on them.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace mirvel {
namespace {

using Document = nlohmann::ordered_json;

// Also bounds the recursion of FromDocument, which goes one call deeper for each level.
constexpr int MAX_DEPTH = 64;
constexpr size_t QUOTED_LENGTH = 40;

Json FromDocument(const Document& node) {
    if (node.is_object()) {
        Json::Object members;
        for (const auto& [key, value] : node.items())
            members.emplace_back(key, FromDocument(value));
        return members;
    }
    if (node.is_array())
        return Json::ArrayOf(node, FromDocument);
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_boolean())
        return node.get<bool>();
    // Whole numbers above INT64_MAX, such as 9223372036854775808, do not fit the integer kind and
    // become the nearest double.
    if (node.is_number_float() || (node.is_number_unsigned() && node.get<uint64_t>() > INT64_MAX))
        return node.get<double>();
    return node.is_number() ? Json(node.get<int64_t>()) : Json();
}

Document ToDocument(const Json& json) {
    if (json.IsObject()) {
        Document node = Document::object();
        // Assigning by key means that a repeated name keeps its first place and takes its last
        // value.
        for (const auto& [key, value] : json.Members())
            node[key] = ToDocument(value);
        return node;
    }
    if (json.IsArray()) {
        Document node = Document::array();
        for (const Json& item : json.Items())
            node.push_back(ToDocument(item));
        return node;
    }
    if (json.IsString())
        return json.String();
    if (json.IsBool())
        return json.Bool();
    if (json.IsInteger())
        return json.Int64();
    return json.IsNumber() ? Document(json.Double()) : Document();
}

// Never returns, which is why Expect can end on it without a value. The offending value is cut to
// 40 characters in the message.
[[noreturn]] void Refuse(const Json& json, std::string_view wanted) {
    throw JsonError(fmt::format("expected {} but found {:.{}}", wanted, json.Dump(), QUOTED_LENGTH));
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : _value(flag) {}
// Goes through the shortest text of the float, so 0.1f is stored as 0.1 and not as 0.10000000149.
// Infinity and NaN are refused by ParseDouble and become 0.
Json::Json(float number) : _value(ParseDouble(fmt::format("{}", number)).value_or(0)) {}
Json::Json(double number) : _value(number) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// The stored kind counts as well: the integer 1 and the double 1.0 are not equal.
bool Json::operator==(const Json&) const = default;

Result<Json> Json::Parse(std::string_view text) {
    // Returning false would merely drop the value and let the parser go on, so too much depth
    // throws instead.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        return depth <= MAX_DEPTH ? true : throw JsonError("nested too deeply");
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::parse_error& error) {
        // Has to stand before the general handler, which would catch this error too and lose the
        // byte position.
        return Fail("not JSON at byte {}", error.byte);
    } catch (const std::exception& error) {
        // Takes the remaining failures, such as a number too large for a double.
        return Fail("not JSON: {}", error.what());
    }
}

std::string Json::Dump(int indent) const {
    // Broken UTF-8 is replaced and does not throw, so Refuse can quote any value. Characters
    // outside ASCII are written as they are.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

// Asks for the stored kind, not the value: 2.0 is no integer here, though Int64 accepts it.
bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    Refuse(*this, kind);
}

bool Json::Bool() const {
    return Expect<bool>("true or false");
}

int Json::Int() const {
    return Int(INT32_MIN, INT32_MAX);
}

// Both ends are allowed. They are ints themselves, so the cast after the check cannot lose
// anything.
int Json::Int(int lowest, int highest) const {
    const int64_t value = Int64();
    if (value < lowest || value > highest)
        Refuse(*this, fmt::format("a number from {} to {}", lowest, highest));
    return static_cast<int>(value);
}

int64_t Json::Int64() const {
    // The text "42" reads as 42. Any other text falls through to Expect, which refuses it.
    if (const auto parsed = IsString() ? ParseInt64(String()) : std::nullopt)
        return *parsed;
    // Accepts 3.0 and refuses 3.5. Below 1e15 a double still holds each whole number exactly.
    if (const double* real = std::get_if<double>(&_value); real && *real == std::trunc(*real) && std::abs(*real) < 1e15)
        return static_cast<int64_t>(*real);
    return Expect<int64_t>("a whole number");
}

float Json::Float() const {
    const double value = Double();
    // Checked first because converting a double beyond the range of float is undefined.
    if (std::abs(value) > std::numeric_limits<float>::max())
        Refuse(*this, "a smaller number");
    return static_cast<float>(value);
}

double Json::Double() const {
    if (const auto parsed = IsString() ? ParseDouble(String()) : std::nullopt)
        return *parsed;
    return IsInteger() ? static_cast<double>(Int64()) : Expect<double>("a number");
}

const std::string& Json::String() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return Expect<Array>("a list");
}

const Json::Object& Json::Members() const {
    return Expect<Object>("an object");
}

// Unpacks JSON that was sent as text inside JSON: the string "[1,2]" becomes a list of two.
// Anything but a string comes back as it is, so callers can use this for both forms. Text that
// does not parse throws here, unlike in Parse.
Json Json::Nested() const {
    if (!IsString())
        return *this;
    Result<Json> inner = Parse(String());
    if (!inner)
        throw JsonError(inner.error());
    return std::move(*inner);
}

// Items are read with Int, so a number written as text is accepted in the list too.
std::vector<int> Json::Ints() const {
    return ListOf([](const Json& item) { return item.Int(); });
}

// Gives back a member even if it is null, where Find would call it absent. Throws when this is no
// object.
const Json& Json::operator[](std::string_view key) const {
    for (const auto& [name, value] : Members()) {
        if (name == key)
            return value;
    }
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

// The result points into this value, so it must not be used after the value has been changed or
// destroyed.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject())
        return nullptr;
    const auto member = std::ranges::find(Members(), key, &Object::value_type::first);
    return member == Members().end() || member->second.IsNull() ? nullptr : &member->second;
}

// Returns a copy. A null member counts as absent and gives the fallback.
Json Json::Or(std::string_view key, Json fallback) const {
    if (const Json* member = Find(key))
        return *member;
    return fallback;
}

void Json::Set(std::string_view key, Json value) {
    // A null value turns into an object on its first Set; any other kind makes Members throw.
    if (IsNull())
        _value = Object();
    // Set is not const, so dropping the const that Members adds is allowed.
    auto& members = const_cast<Object&>(Members());
    // Searches directly, not through Find, which hides null members: setting one of those would
    // then append a second member with the same name.
    const auto member = std::ranges::find(members, key, &Object::value_type::first);
    if (member == members.end())
        members.emplace_back(key, std::move(value));
    else
        member->second = std::move(value);
}

} // namespace mirvel
