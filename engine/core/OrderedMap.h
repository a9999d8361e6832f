#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace mirvel {

// A small table that keeps its entries in the order they were added.
// Look-ups are linear, and adding or erasing moves the other entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    // Null when the key is absent.
    const Value* Find(const auto& key) const {
        const auto entry = std::ranges::find_if(_entries, [&](const Entry& held) { return held.first == key; });
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    // False, changing nothing, when the key is present.
    bool Add(Key key, Value value) {
        if (Contains(key))
            return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Erase(Key key) {
        return std::erase_if(_entries, [&](const Entry& held) { return held.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace mirvel
