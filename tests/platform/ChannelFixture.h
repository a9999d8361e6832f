#pragma once

#include <gmock/gmock.h>

#include "platform/channel/ClientIdeMessage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {

// A receiver, and a host that notes each command as "name(parameter)" and answers nothing by itself.
class ChannelFixture : public testing::Test, public NativeHost {
protected:
    using Lines = std::vector<std::string>;

    ChannelFixture() { ClientIdeSystem::SetHost(this); }
    ~ChannelFixture() override { Engine::Shutdown(); }

    void Call(const std::string& command, const std::string& parameter) override {
        _lines.push_back(fmt::format("{}({})", command, parameter));
    }

    // Joins the commands, so that its order among them shows.
    Action Note(std::string line) {
        return {this, [this, line] { _lines.push_back(line); }};
    }

    // What has happened since the last call.
    Lines Heard() { return std::exchange(_lines, {}); }

    LogCapture log;
    ClientIdeMessage& app = SceneObject::Create("ClientIdeMessage").Add<ClientIdeMessage>();

private:
    Lines _lines;
};

} // namespace mirvel
