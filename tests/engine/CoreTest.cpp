/*
 * Checks the core tools that need no running engine: callbacks and signals, names of enum members,
 * run-time format patterns, number parsing and JSON. Fruit has gaps between its values, and
 * Counter is an owner whose methods serve as listeners, so a test can read from its count which
 * calls arrived.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"

namespace mirvel {
namespace {

enum class Fruit { APPLE = 1, PEAR2 = 4 };

struct Counter : Owner {
    void Bump() { ++count; }
    void Add(int amount) { count += amount; }
    // Ends the owner's life while the object itself is still in scope, so that its count can be
    // read afterwards.
    void Dispose() { EndLife(); }
    int count = 0;
};

TEST(Callback, IsEqualByOwnerAndMethod) {
    using Listener = Callback<void(int)>;
    Counter first, second;
    EXPECT_TRUE(Listener(&first, &Counter::Add) == Listener(&first, &Counter::Add));
    EXPECT_FALSE(Listener(&first, &Counter::Add) == Listener(&first, &Counter::Bump));
    EXPECT_FALSE(Listener(&first, &Counter::Add) == Listener(&second, &Counter::Add));
    // Every lambda expression has a type of its own, so even two with the same text are not the
    // same listener.
    EXPECT_FALSE(Listener(&first, [] {}) == Listener(&first, [] {}));
}

TEST(Signal, DeliversOverASnapshotButSkipsTheDisposed) {
    Counter removed, disposed, added;
    const Weak<Counter> handle = &disposed;
    Signal<int> signal;
    // In the first Emit, the removed listener still gets its 1 from the snapshot, the disposed one
    // is skipped, and the added one has to wait. In the second it gets 10 once, although this
    // listener adds it again during that round.
    signal.Add(Detached{[&] {
        signal.Remove({&removed, &Counter::Add});
        signal.Add({&added, &Counter::Add});
        disposed.Dispose();
    }});
    signal.Add({&removed, &Counter::Add});
    signal.Add({&disposed, &Counter::Add});
    signal.Emit(1);
    signal.Emit(10);
    EXPECT_EQ(removed.count, 1);
    EXPECT_EQ(disposed.count, 0);
    EXPECT_EQ(added.count, 10);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST(Enum, NamesOnlyMembers) {
    EXPECT_EQ(fmt::format("{} {}", Fruit::PEAR2, Fruit{2}), "PEAR2 2");
    EXPECT_EQ(EnumFromName<Fruit>("APPLE"), Fruit::APPLE);
    EXPECT_FALSE(EnumFromInt<Fruit>(-1));
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::APPLE, Fruit::PEAR2));
}

TEST(Format, FillsRunTimePatterns) {
    EXPECT_EQ(Format("{1}-{0}", "a", 2, "unused"), "2-a");
    // 0.25f + 1 is exactly 1.25, halfway between two results; F1 makes it 1.2, not 1.3.
    EXPECT_EQ(Format("{0:D2}:{1:N0} {2:F1} {3}", 7, -1234567, 0.25f + 1, true), "07:-1,234,567 1.2 True");
    EXPECT_EQ(Format("{{{0}}} {9} {x} {", Fruit::APPLE), "{APPLE} {9} {x} {");
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
    for (const char* text : {"", "1x", "1.5", "99999999999", "+-1"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Json, KeepsOrderAndNumberKinds) {
    const Json json = Json::Object{{"z", 1}, {"a", 0.1f}, {"whole", 1.0f}, {"list", Json::ArrayOf(std::array{1, 2})}};
    // The whole float is written as 1.0 and not as 1, so that it is still a float when read back.
    EXPECT_EQ(json.Dump(), R"({"z":1,"a":0.1,"whole":1.0,"list":[1,2]})");
    EXPECT_EQ(*Json::Parse("\xEF\xBB\xBF" + json.Dump()), json);
}

TEST(Json, TurnsBadInputIntoAFailure) {
    // The inner value is a string that itself holds JSON, and its size may be a number in quotes,
    // here from 1 to 9.
    const auto read = [](const Json& json) { return json["inner"].Nested()["size"].Int(1, 9); };
    EXPECT_EQ(*ReadJson(R"({"inner":"{\"size\":\"5\"}"})", read), 5);
    // The 100000 open brackets have to end in a failure and not in a stack overflow.
    for (const std::string& text : {std::string("{"), std::string("[]"), std::string(R"({"inner":{"size":10}})"),
                                    std::string(R"({"inner":"}"})"), std::string(100000, '[')})
        EXPECT_FALSE(ReadJson(text, read)) << text.substr(0, 30);
}

} // namespace
} // namespace mirvel
