#pragma once

#include <string>

#include "engine/loop/Routine.h"
#include "engine/net/WebRequest.h"

namespace mirvel {

// Plain GET and POST. Requests run as routines on Core and answer in a later frame.
class WebTool {
public:
    using TextCallback = Callback<void(const std::string& responseText)>;

    // An address has one pair of callbacks: asking again before the answer replaces them.
    static void Get(const std::string& url, TextCallback callBack, TextCallback errorBack = {});
    static Routine SendGet(std::string url);
    // Only logs the answer.
    static Routine SendPost(std::string url, WebForm wForm);
};

} // namespace mirvel
