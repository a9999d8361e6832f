#pragma once

#include <fmt/format.h>

#include <limits>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

// The maze's documents hold every list and map as a string of JSON text, and a map holds each of its values so again.
// The readers throw JsonError.
namespace mirvel::mazedash {

// Unlike Json::Nested, it accepts nothing but a string.
inline Json ReadEmbedded(const Json& member) {
    Result<Json> json = Json::Parse(member.String());
    if (!json)
        throw JsonError(json.error());
    return std::move(*json);
}

template <class Key, class Read>
auto ReadEmbeddedMap(const Json& member, Read read) {
    OrderedMap<Key, std::invoke_result_t<Read, const Json&>> map;
    const Json object = ReadEmbedded(member);
    for (const auto& [name, value] : object.Members()) {
        Key key;
        if constexpr (std::is_integral_v<Key>)
            key = Json(name).Int(0, std::numeric_limits<int>::max());
        else
            key = name;
        if (!map.Add(key, std::invoke(read, ReadEmbedded(value))))
            throw JsonError(fmt::format("{} is listed twice", name));
    }
    return map;
}

template <class Map, class Write>
Json WriteEmbeddedMap(const Map& map, Write write) {
    Json::Object object;
    for (const auto& [key, value] : map)
        object.emplace_back(fmt::to_string(key), write(value).Dump());
    return Json(std::move(object)).Dump();
}

} // namespace mirvel::mazedash
