#include "framework/web/WebTool.h"

#include <map>

#include "engine/core/Log.h"
#include "framework/scene/Core.h"

namespace mirvel {

namespace {

struct Waiting {
    WebTool::TextCallback callBack;
    WebTool::TextCallback errorBack;
};

std::map<std::string, Waiting>& waitingByUrl() {
    static std::map<std::string, Waiting> waiting;
    return waiting;
}

void Deliver(const std::string& url, const WebResponse& response) {
    const bool failed = !response.error.empty();
    if (failed)
        Log::Error("获取PHP数据失败： {}  {}", url, response.error);
    // Taken out first, so that the callback may ask for the same address again.
    if (const auto entry = waitingByUrl().extract(url))
        (failed ? entry.mapped().errorBack : entry.mapped().callBack)(response.body);
}

} // namespace

void WebTool::Get(const std::string& url, TextCallback callBack, TextCallback errorBack) {
    Waiting& waiting = waitingByUrl()[url];
    waiting.callBack = std::move(callBack);
    if (errorBack)
        waiting.errorBack = std::move(errorBack);
    StartRoutine(Core::inst(), SendGet(url));
}

Routine WebTool::SendGet(std::string url) {
    WebRequest request = WebRequest::Get(url);
    do
        co_await NextFrame();
    while (!request.IsDone());
    Deliver(url, request.response());
}

Routine WebTool::SendPost(std::string url, WebForm wForm) {
    WebRequest request = WebRequest::Post(url, wForm);
    while (!request.IsDone())
        co_await NextFrame();
    const WebResponse& response = request.response();
    Log::Info("{}", response.error.empty() ? response.body : response.error);
}

} // namespace mirvel
