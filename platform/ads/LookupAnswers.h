#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

// The answers of the two web services that the ad restriction rules may ask.
namespace mirvel {

struct AddressData {
    std::string country;
    std::string province;
    std::string city;
    std::string ip;
    int64_t server_time = 0;
};

struct AddressResponseBody {
    int code = 0;
    AddressData data;

    // The service's error bodies, which name no place, fail.
    static Result<AddressResponseBody> Parse(std::string_view text);
};

struct TimeBeijingResponseBody {
    int code = 0;
    int64_t msg = 0; // The clock; 0 when the service refuses.

    static Result<TimeBeijingResponseBody> Parse(std::string_view text);
};

} // namespace mirvel
