#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace mirvel {

// Thrown by Json's accessors, and by readers that find a value they cannot accept. ReadJson turns it into a Failure.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their members in order. It keeps the parser library out of headers.
//
//   Result<Board> board = ReadJson(text, [](const Json& json) {
//       return Board{json["size"].Int(), json["pipes"].Nested().ListOf(ReadPipe)};
//   });
//   Json::Object{{"size", 5}, {"pipes", Json::ArrayOf(pipes, WritePipe).Dump()}}
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::integral auto number) : _value(static_cast<int64_t>(number)) {}
    Json(ScopedEnum auto member) : Json(ToInt(member)) {}
    Json(float number); // Written with the fewest digits that read back as this float.
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    template <class Items, class Write = std::identity>
    static Json ArrayOf(const Items& items, Write write = {}) {
        Array array;
        for (const auto& item : items)
            array.emplace_back(write(item));
        return array;
    }

    // Skips a byte-order mark.
    static Result<Json> Parse(std::string_view text);
    // One line, unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws JsonError when the value is of another kind or out of range.
    // The number readers also accept a string that holds the number.
    bool Bool() const;
    int Int() const;
    int Int(int lowest, int highest) const;
    int64_t Int64() const;
    float Float() const;
    double Double() const;
    const std::string& String() const;
    const Array& Items() const;
    const Object& Members() const;
    // The JSON text inside a string value, parsed. Any other value stands for itself.
    Json Nested() const;

    template <ScopedEnum E>
    E Enum() const {
        if (const auto member = EnumFromInt<E>(Int()))
            return *member;
        throw JsonError("unknown value " + Dump());
    }

    template <class Read>
    auto ListOf(Read read) const {
        std::vector<std::decay_t<std::invoke_result_t<Read, const Json&>>> list;
        for (const Json& item : Items())
            list.push_back(std::invoke(read, item));
        return list;
    }
    std::vector<int> Ints() const;

    // Throws JsonError when the member is missing.
    const Json& operator[](std::string_view key) const;
    // Null when this is no object, or the member is missing or null.
    const Json* Find(std::string_view key) const;
    // The member, or the fallback when it is missing or null.
    Json Or(std::string_view key, Json fallback) const;
    // Replaces the member or adds it at the end. A null value becomes an object.
    void Set(std::string_view key, Json value);

    bool operator==(const Json&) const;

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

namespace detail {
template <class T>
struct AsResult : std::type_identity<Result<T>> {};
template <class T>
struct AsResult<Result<T>> : std::type_identity<Result<T>> {};
} // namespace detail

// Parses the text and hands it to `read`, which returns a value or a Result of one.
template <class Read>
auto ReadJson(std::string_view text, Read read) ->
    typename detail::AsResult<std::invoke_result_t<Read, const Json&>>::type {
    const Result<Json> json = Json::Parse(text);
    if (!json)
        return json.failure();
    try {
        return read(*json);
    } catch (const JsonError& error) {
        return Failure{error.what()};
    }
}

} // namespace mirvel
