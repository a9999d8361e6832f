/*
 * Turns the JSON answers of the two lookup services into plain structs, or into a failure when an
 * answer has no usable place or time.
 */
#include "platform/ads/LookupAnswers.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace mirvel {
namespace {

constexpr int64_t LAST_CLOCK_READING = 253402300799; // The end of the year 9999.

} // namespace

Result<AddressResponseBody> AddressResponseBody::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<AddressResponseBody> {
        const Json& data = json["data"];
        // Either key is enough, and only its presence counts. An answer with a province but no
        // city passes, and its city is left empty.
        if (!data.Find("city") && !data.Find("province"))
            return Fail("the answer names no place");
        const auto field = [&](std::string_view key) { return data.Or(key, "").String(); };
        return AddressResponseBody{
            json.Or("code", 0).Int(),
            {field("country"), field("province"), field("city"), field("ip"), data.Or("server_time", 0).Int64()}};
    });
}

Result<TimeBeijingResponseBody> TimeBeijingResponseBody::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<TimeBeijingResponseBody> {
        // A refusal gives its reason in words where the time would be.
        const Json msg = json.Or("msg", 0);
        // Digits sent as text are read like a number, so "1700000000" and 1700000000 give the same
        // clock. Words give 0, which passes the range check below, so a refusal is still a
        // successful parse.
        const int64_t seconds = msg.IsString() ? ParseInt64(msg.String()).value_or(0) : msg.Int64();
        if (seconds < 0 || seconds > LAST_CLOCK_READING)
            return Fail("the time {} is out of range", seconds);
        return TimeBeijingResponseBody{json.Or("code", 0).Int(), seconds};
    });
}

} // namespace mirvel
