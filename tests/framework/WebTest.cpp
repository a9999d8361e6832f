/*
 * Sends real requests to a loopback server and checks who hears the answer and what is logged.
 * Requests run as routines, so frames must be stepped until they finish. Mail links are checked
 * through the event raised when a URL is opened.
 */
#include <thread>

#include "engine/system/Device.h"
#include "framework/web/EmailTool.h"
#include "framework/web/WebTool.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace mirvel {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class WebToolTest : public testing::Test {
protected:
    WebTool::TextCallback Note(std::string label) {
        // The label in front of the text tells which callback was given the answer.
        return Detached{[this, label](const std::string& text) { answers.push_back(label + text); }};
    }

    static void Finish(RoutineId request) {
        while (IsRoutineRunning(request)) {
            StepFrames(1);
            // Gives other threads a turn between frames, so that an answer can arrive.
            std::this_thread::yield();
        }
    }

    // Get does not name its routine, so this waits for one more exchange with the same, serial server.
    void Settle() { Finish(StartRoutine(nullptr, WebTool::SendPost(server.Url("/form"), {{"name", "A B"}}))); }

    void SetUp() override {
        server.Serve("/page", "hello");
        server.Serve("/broken", "sorry", 500);
        server.Serve("/form", "thanks");
    }

    LogCapture log;
    LoopbackServer server;
    std::vector<std::string> answers;
};

TEST_F(WebToolTest, OnlyTheLatestCallbackOfAnAddressHearsTheAnswer) {
    WebTool::Get(server.Url("/page"), Note("first "));
    WebTool::Get(server.Url("/page"), Note("second "), Note("error "));
    // Both requests do reach the server. Having received them does not mean having answered them,
    // hence the Settle that follows.
    while (server.requests().size() < 2)
        StepFrames(1);
    Settle();
    EXPECT_THAT(answers, ElementsAre("second hello"));
    // The one info line is the answer to the post made by Settle; the two Gets log none.
    EXPECT_THAT(log.infos, ElementsAre("thanks"));
}

TEST_F(WebToolTest, AFailureIsLoggedAndReachesOnlyTheErrorCallback) {
    WebTool::Get(server.Url("/broken"), Note("fine "), Note("error "));
    // Ends as soon as either callback has answered, and the check below then tells which one it
    // was.
    while (answers.empty())
        StepFrames(1);
    EXPECT_THAT(answers, ElementsAre("error sorry"));
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("获取PHP数据失败： " + server.Url("/broken") + "  ")));
}

TEST(EmailToolTest, BlanksAndPlusSignsReachTheMailProgramApart) {
    std::string opened;
    Device::onOpenUrl().Add(Detached{[&](const std::string& url) { opened = url; }});
    EmailTool::SendEmailCross("help@example.org", "1 + 1", "a&b\n");
    // A blank must be written as %20, because mail programs take a plus sign in such a link
    // literally. The comparison ignores case since hex digits may be written either way.
    EXPECT_THAT(opened, testing::StrCaseEq("mailto:help@example.org?subject=1%20%2B%201&body=a%26b%0A"));
}

} // namespace

} // namespace mirvel
