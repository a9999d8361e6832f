#pragma once

namespace mirvel {

// What the program says about itself. Its own version is GlobalData::CLIENT_VERSION.
struct Product {
    static constexpr const char* NAME = "Mirvel";
    static constexpr const char* COMPANY = "Zorvane";
    static constexpr const char* ENGINE_VERSION = "1.0";
};

} // namespace mirvel
