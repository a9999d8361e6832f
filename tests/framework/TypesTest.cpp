/*
 * Checks an object pool that hands out its newest entry first, and the JSON form of a map as a
 * list of keys beside a list of values.
 */
#include <gmock/gmock.h>

#include "framework/types/ObjPool.h"
#include "framework/types/Serialization.h"

namespace mirvel {

namespace {

TEST(ObjPoolTest, GivesBackTheLastStoredAndResetsOnlyThose) {
    ObjPool<std::string> pool([] { return std::string("new"); }, [](std::string& text) { text += " reset"; });
    pool.Store("a");
    pool.Store("b");
    EXPECT_EQ(pool.Get(), "b reset");
    EXPECT_EQ(pool.Get(), "a reset");
    // The pool is empty by now, so the factory makes one, and it comes without a reset.
    EXPECT_EQ(pool.Get(), "new");
}

TEST(SerializationTest, ATableIsTwoParallelLists) {
    using Table = std::map<std::string, bool>;
    const auto read = [](const Json& json) {
        return Serialization::ToDictionary<Table>(json, &Json::String, &Json::Bool);
    };
    const Table table = {{"a", true}, {"b", false}};
    EXPECT_EQ(Serialization::FromDictionary(table).Dump(), R"({"keys":["a","b"],"values":[true,false]})");
    // The third key has no value and is dropped, so lists of unequal length still give a table.
    EXPECT_EQ(*ReadJson(R"({"keys":["a","b","c"],"values":[true,false]})", read), table);
    // A repeated key makes the whole reading fail instead of letting one value win.
    EXPECT_FALSE(ReadJson(R"({"keys":["a","a"],"values":[true,false]})", read));
}

} // namespace

} // namespace mirvel
