#include "framework/toolbox/PrefsModel.h"

namespace mirvel {

namespace {

uint32_t ReadUint(const Json& json) {
    if (!std::in_range<uint32_t>(json.Int64()))
        throw JsonError("not an unsigned 32-bit number: " + json.Dump());
    return static_cast<uint32_t>(json.Int64());
}

template <class T, class Read>
void ReadTable(const Json& items, Read read, PrefsModel::Table<T>& table) {
    for (const Json& item : items.Items())
        table[item["Key"].String()] = std::invoke(read, item["Value"]);
}

Json WriteTable(const auto& table) {
    return Json::ArrayOf(table, [](const auto& item) {
        return Json::Object{{"Key", item.first}, {"Value", item.second}};
    });
}

} // namespace

PrefsModel PrefsModel::FromJson(const Json& json) {
    PrefsModel model;
    auto& [strings, ints, uints, floats, bools] = model._tables;
    ReadTable(json["StringData"], &Json::String, strings);
    ReadTable(
        json["IntData"], [](const Json& value) { return value.Int(); }, ints);
    ReadTable(json["UintData"], ReadUint, uints);
    ReadTable(json["FloatData"], &Json::Float, floats);
    ReadTable(json["BoolData"], &Json::Bool, bools);
    return model;
}

Json PrefsModel::ToJson() const {
    const auto& [strings, ints, uints, floats, bools] = _tables;
    return Json::Object{{"StringData", WriteTable(strings)},
                        {"IntData", WriteTable(ints)},
                        {"UintData", WriteTable(uints)},
                        {"FloatData", WriteTable(floats)},
                        {"BoolData", WriteTable(bools)}};
}

bool PrefsModel::HasKey(const std::string& key) const {
    return std::apply([&](const auto&... tables) { return (tables.Contains(key) || ...); }, _tables);
}

void PrefsModel::DeleteKey(const std::string& key) {
    std::apply([&](auto&... tables) { (tables.Erase(key), ...); }, _tables);
}

} // namespace mirvel
