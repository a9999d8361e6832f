#pragma once

#include <gmock/gmock.h>

#include "tests/support/TempFolder.h"
#include "tools/drive/script/Script.h"

namespace mirvel {

// A test of the whole app, which it starts with player.Launch() or its first Play. The app starts once per
// process: CTest gives each test its own, and by hand --gtest_filter must pick one.
class AppTest : public testing::Test {
protected:
    void Play(std::string_view commands) { drive::RunCommands(player, commands); }
    void TearDown() override { player.RequireNoErrors(); }

    TempFolder save;
    drive::Player player{save.path()};
};

} // namespace mirvel
