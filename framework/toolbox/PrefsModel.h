#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

namespace mirvel {

// The content of PrefsManager's file: a table for each of five types, which never mix.
//
//   {"StringData": [{"Key": "name", "Value": "Ada"}], "IntData": [], "UintData": [], "FloatData": [], "BoolData": []}
class PrefsModel {
public:
    template <class T>
    using Table = OrderedMap<std::string, T>;

    // Throws JsonError.
    static PrefsModel FromJson(const Json& json);
    Json ToJson() const;

    template <class T>
    Table<T>& table() {
        return std::get<Table<T>>(_tables);
    }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

private:
    std::tuple<Table<std::string>, Table<int>, Table<uint32_t>, Table<float>, Table<bool>> _tables;
};

} // namespace mirvel
