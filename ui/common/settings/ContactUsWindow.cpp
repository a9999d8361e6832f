/*
 * A click passes the configured address, a subject and a body built from the COMMON_15 text to
 * EmailTool, then closes the window without looking at any result.
 */
#include "ui/common/settings/ContactUsWindow.h"

#include "UI/Common/ContactUsFrame.h"
#include "framework/text/GameText.h"
#include "framework/web/EmailTool.h"
#include "platform/services/ThirdConfig.h"

namespace mirvel {

void ContactUsWindow::OnInit() {
    WindowExtend::OnInit();
    content<UI::Common::UIContactUsFrame>()->btnContactUs->onClick.Add({this, &ContactUsWindow::OnContactClick});
}

void ContactUsWindow::OnContactClick() {
    EmailTool::SendEmailCross(ThirdConfig::PLAYER_FEEDBACK_EMAIL_ADDRESS.value(), EmailTool::EmailSubject(),
                              EmailTool::EmailBody(GameText::COMMON_15()));
    Close();
}

} // namespace mirvel
