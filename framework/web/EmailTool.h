#pragma once

#include <string>
#include <string_view>

namespace mirvel {

// Composes a feedback mail and hands it to the player's mail program.
class EmailTool {
public:
    static std::string EmailSubject();
    // `info`, then a line for each detail of the device.
    static std::string EmailBody(std::string_view info);
    static void SendEmailCross(std::string_view email, std::string_view subject, std::string_view body);
};

} // namespace mirvel
