#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Format.h"

namespace mirvel {
namespace {

constexpr long TIMEOUT_SECONDS = 30;
constexpr long MAX_REDIRECTS = 8;
constexpr size_t MAX_BODY_BYTES = 64 << 20;
constexpr int FIRST_ERROR_STATUS = 400;

WebRequest::StandIn& CurrentStandIn() {
    static WebRequest::StandIn standIn;
    return standIn;
}

// Taking fewer bytes than were offered ends the transfer with an error.
size_t AppendToBody(const char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The body arrives in pieces, and the test comes before the append, so it never exceeds 64
    // MiB.
    if (body.size() + count > MAX_BODY_BYTES)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

// Owns one request and the multi handle that drives it alone. libcurl keeps a pointer to _body, so
// a Transfer must stay at its address; WebRequest holds it by unique_ptr and can still be moved.
class WebRequest::Transfer {
public:
    Transfer(const std::string& url, const std::optional<std::string>& form) {
        curl_easy_setopt(_request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_request, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(_request, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
        curl_easy_setopt(_request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_request, CURLOPT_QUICK_EXIT, 1L); // Cancelling must not wait for a name lookup.
        curl_easy_setopt(_request, CURLOPT_WRITEFUNCTION, &AppendToBody);
        curl_easy_setopt(_request, CURLOPT_WRITEDATA, &_body);
        // libcurl copies the fields, so the form may go after construction. An empty form still
        // makes a POST; only an absent one leaves a GET.
        if (form)
            curl_easy_setopt(_request, CURLOPT_COPYPOSTFIELDS, form->c_str());
        curl_multi_add_handle(_driver, _request);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // libcurl wants a request removed from its multi handle before either is cleaned up.
        curl_multi_remove_handle(_driver, _request);
        curl_easy_cleanup(_request);
        curl_multi_cleanup(_driver);
    }

    // Does what can be done without waiting, and gives the response once there is one.
    std::optional<WebResponse> Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_driver, &count); code != CURLM_OK)
            return WebResponse{.error = curl_multi_strerror(code)};
        const CURLMsg* outcome = curl_multi_info_read(_driver, &count);
        if (!outcome)
            return std::nullopt;

        long status = 0;
        curl_easy_getinfo(_request, CURLINFO_RESPONSE_CODE, &status);
        // This empties _body, so Advance is not called again after it has given a response.
        WebResponse response{static_cast<int>(status), std::move(_body)};
        // A failed transfer takes precedence over the status. A complete 404 gets the error "HTTP
        // status 404" and keeps its body.
        if (outcome->data.result != CURLE_OK)
            response.error = curl_easy_strerror(outcome->data.result);
        else if (status >= FIRST_ERROR_STATUS)
            response.error = fmt::format("HTTP status {}", status);
        return response;
    }

private:
    CURL* _request = curl_easy_init();
    CURLM* _driver = curl_multi_init();
    std::string _body;
};

std::string EscapeUrl(std::string_view text) {
    // To curl_easy_escape a length of 0 means to measure the text itself, and a string_view need
    // not end in a null.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    // A real plus has already become %2B, so the replacement is unambiguous: "a b+c" gives
    // "a+b%2Bc".
    return escaped ? ReplaceAll(escaped.get(), "%20", "+") : std::string();
}

WebRequest::WebRequest(const std::string& url, const std::optional<std::string>& form) {
    if (CurrentStandIn())
        _response = CurrentStandIn()(url, form.value_or(""));
    else
        _transfer = std::make_unique<Transfer>(url, form);
}

// Defaulted here, where Transfer is a complete type, as unique_ptr needs in order to delete it.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url) {
    return {url, std::nullopt};
}

WebRequest WebRequest::Post(const std::string& url, const WebForm& form) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form)
        fields.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
    // The fields a=1 and b="x y" become "a=1&b=x+y".
    return {url, fmt::to_string(fmt::join(fields, "&"))};
}

void WebRequest::SetStandIn(StandIn standIn) {
    CurrentStandIn() = std::move(standIn);
}

bool WebRequest::IsDone() {
    if (!_transfer)
        return true;
    auto response = _transfer->Advance();
    if (!response)
        return false;
    _response = std::move(*response);
    _transfer.reset();
    return true;
}

} // namespace mirvel
