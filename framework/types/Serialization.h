#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Json.h"

namespace mirvel {

// The JSON records in which lists and tables are saved. The readers throw JsonError, for ReadJson to catch.
//
//   a list    {"target": [a, b]}
//   a table   {"keys": [1, 2], "values": [a, b]}
struct Serialization {
    template <class List, class Write = std::identity>
    static Json FromList(const List& target, Write write = {}) {
        return Json::Object{{"target", Json::ArrayOf(target, write)}};
    }

    template <class Read>
    static auto ToList(const Json& json, Read read) {
        return json["target"].ListOf(read);
    }

    template <class Table, class WriteValue = std::identity>
    static Json FromDictionary(const Table& target, WriteValue writeValue = {}) {
        Json::Array keys;
        Json::Array values;
        for (const auto& [key, value] : target) {
            keys.emplace_back(key);
            values.emplace_back(std::invoke(writeValue, value));
        }
        return Json::Object{{"keys", std::move(keys)}, {"values", std::move(values)}};
    }

    // The extra entries of the longer list are dropped; a repeated key is an error.
    template <class Table, class ReadKey, class ReadValue>
    static Table ToDictionary(const Json& json, ReadKey readKey, ReadValue readValue) {
        const Json::Array& keys = json["keys"].Items();
        const Json::Array& values = json["values"].Items();
        Table target;
        for (size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
            target[std::invoke(readKey, keys[index])] = std::invoke(readValue, values[index]);
            if (target.size() == index)
                throw JsonError("repeated key " + keys[index].Dump());
        }
        return target;
    }
};

} // namespace mirvel
