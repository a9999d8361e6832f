#pragma once

#include <string>

namespace mirvel {

// Asks the desktop to open an address, without a shell and without waiting. A failure is logged.
void LaunchUrl(const std::string& url);

} // namespace mirvel
