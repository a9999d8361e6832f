/*
 * Hides a view, or instantiates one of two templates under the widget's own object, depending on a
 * text from the host.
 */
#include "platform/channel/HostWidgets.h"

#include "engine/core/Log.h"
#include "platform/channel/ClientIde.h"

namespace mirvel {

void JADMask::Show(std::string_view) {
    if (View)
        View->SetActive(false);
}

// A type that matches neither value is logged and otherwise ignored.
void JOperateFunction::AcceptOperate(std::string_view type) {
    Log::Info("接收到类型{},请求显示", type);
    if (type == JOperate::LBR)
        Begin(LBR, "福袋雨事件处理");
    else if (type == JOperate::RP)
        Begin(RP, "随机道具事件处理");
}

void JOperateFunction::Begin(const Template::Ref& promotion, std::string_view logLine) {
    Log::Info("{}", logLine);
    if (promotion)
        promotion->Instantiate(&object()).SetActive(true);
}

} // namespace mirvel
