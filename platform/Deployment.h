#pragma once

#include <string>
#include <string_view>

namespace mirvel {

// The endpoints, ids and credentials that differ between deployments: the texts of the resource "cfg/Deployment".
// All ship empty, which switches the feature behind each off.
class Deployment {
public:
    // Empty when the key is not set.
    static std::string Setting(std::string_view key);
    // Reads the resource again, dropping the overrides.
    static void Reload();
    // For this run only.
    static void Override(std::string_view key, std::string value);
};

// One setting, read when it is used: a constant of this type converts to its text.
struct DeploymentSetting {
    std::string_view key;

    std::string value() const { return Deployment::Setting(key); }
    operator std::string() const { return value(); }
};

} // namespace mirvel
