#include "framework/web/EmailTool.h"

#include "engine/core/Format.h"
#include "engine/loop/Layer.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Device.h"
#include "framework/config/GlobalData.h"
#include "framework/config/Product.h"

namespace mirvel {

namespace {

// Mail programs take a plus literally.
std::string Escape(std::string_view text) {
    return ReplaceAll(EscapeUrl(text), "+", "%20");
}

} // namespace

std::string EmailTool::EmailSubject() {
    return fmt::format("{} V{} {}", Product::NAME, GlobalData::CLIENT_VERSION, Device::model());
}

std::string EmailTool::EmailBody(std::string_view info) {
    return fmt::format(
        "{}\n"
        "App version={}\n"
        "Device type={}\n"
        "Device model={}\n"
        "Device os={}\n"
        "Device id={}\n"
        "Screen={}*{}\n"
        "Lauguage={}\n",
        info, GlobalData::CLIENT_VERSION, Device::type(), Device::model(), Device::operatingSystem(),
        Device::uniqueIdentifier(), Screen::WIDTH, Screen::HEIGHT, Device::language());
}

void EmailTool::SendEmailCross(std::string_view email, std::string_view subject, std::string_view body) {
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", email, Escape(subject), Escape(body)));
}

} // namespace mirvel
