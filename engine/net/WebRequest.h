#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace mirvel {

using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
    int status = 0;    // 0 when no server answered.
    std::string body;  // Also for an error status.
    std::string error; // Empty on success; set for a network failure and for a status of 400 or more.
};

// Form encoding in UTF-8: a space becomes "+".
std::string EscapeUrl(std::string_view text);

// One HTTP or HTTPS exchange. It never blocks: it moves on whenever it is asked whether it is done, gives up
// after a time-out, and is cancelled when it is destroyed.
//
//   WebRequest request = WebRequest::Get(url);
//   do
//       co_await NextFrame();
//   while (!request.IsDone());
class WebRequest {
public:
    // Is given the address and the encoded form, which is empty for a GET.
    using StandIn = Callback<WebResponse(const std::string& url, const std::string& form)>;

    static WebRequest Get(const std::string& url);
    static WebRequest Post(const std::string& url, const WebForm& form);

    // While one is set it answers in place of the network. Tests and scripted runs use it.
    static void SetStandIn(StandIn standIn);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone();
    // Empty until the request is done.
    const WebResponse& response() const { return _response; }

private:
    class Transfer;

    WebRequest(const std::string& url, const std::optional<std::string>& form);

    std::unique_ptr<Transfer> _transfer;
    WebResponse _response;
};

} // namespace mirvel
