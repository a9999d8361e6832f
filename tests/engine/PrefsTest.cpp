/*
 * Checks that preferences outlast a restart, a kill, a damaged file and a full disk, and that a
 * folder which cannot be used is refused. Reopen plays the part of a restart by opening the same
 * folder again. Whatever must end a process or change its user happens in a child, made by fork or
 * by EXPECT_EXIT, so that the test itself goes on. LogCapture collects the warnings and errors
 * that the tests compare.
 */
#include "engine/system/Prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/loop/Engine.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    ~PrefsTest() override { Prefs::Close(); }

    void Reopen() {
        const auto opened = Prefs::Open(folder.path());
        ASSERT_TRUE(opened) << opened.error();
    }

    // For a child process: prints why the folder is refused, and exits with 1 if it is.
    void TryToOpen() {
        const auto opened = Prefs::Open(folder.path());
        std::fputs(opened ? "" : opened.error().c_str(), stderr);
        // _exit skips the destructors and exit handlers that the child has inherited from the
        // test.
        _exit(opened ? 0 : 1);
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.db";
    LogCapture log;
};

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARestart) {
    // Holds a quote, a piece of SQL, a zero byte and a byte that is not valid UTF-8. The length of
    // 24 is given because the string would otherwise end at the zero.
    const std::string awkward("'); DROP TABLE prefs; \0\xFF", 24);
    Reopen();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    const std::string deviceId = Device::uniqueIdentifier();
    Prefs::Commit();
    // No Commit follows, so the deletion has to reach the file through the reopening.
    Prefs::DeleteKey("gone");

    Reopen();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    // A float is not converted: asking for it as an int gives the default.
    EXPECT_EQ(Prefs::GetInt("float", 99), 99);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Device::uniqueIdentifier(), deviceId);

    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("int"));
    // The id is kept among the preferences, so deleting them all brings a new one.
    EXPECT_NE(Device::uniqueIdentifier(), deviceId);
}

constexpr int KEYS_PER_FRAME = 40;

// Gives every key the number of the frame, for ever, and writes a byte to the pipe once a frame has ended.
[[noreturn]] void SaveFrameAfterFrame(const std::filesystem::path& folder, int pipe) {
    if (!Prefs::Open(folder))
        _exit(1);
    // The write stands in the loop's last part, so it comes after a whole Engine::Step. Once it
    // has succeeded, told stays true and nothing more is written.
    for (bool told = false;; told = told || write(pipe, "!", 1) == 1) {
        const int frame = Prefs::GetInt("0") + 1;
        for (int key = 0; key < KEYS_PER_FRAME; ++key)
            Prefs::SetInt(std::to_string(key), frame);
        Engine::Step();
    }
}

TEST_F(PrefsTest, AFramesChangesSurviveAKillTogetherOrNotAtAll) {
    int lastSaved = 0;
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0)
            SaveFrameAfterFrame(folder.path(), ends[1]);
        // With the parent's copy of the writing end closed, read returns 0 if the child dies
        // early, instead of waiting for ever.
        close(ends[1]);
        char byte = 0;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        close(ends[0]);
        // The delay grows from 0 to 24 * 170 = 4080 microseconds, so that the kills fall at
        // different points of a frame.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(game, SIGKILL);
        // The child must be gone before the folder is opened again, since a second copy is refused
        // while the first runs.
        waitpid(game, nullptr, 0);

        Reopen();
        // At least one frame had ended before the kill, so the number must have grown. The keys
        // below must then all hold that same number: a mixture would mean half a frame was saved.
        ASSERT_GT(Prefs::GetInt("0"), lastSaved);
        lastSaved = Prefs::GetInt("0");
        for (int key = 0; key < KEYS_PER_FRAME; ++key)
            ASSERT_EQ(Prefs::GetInt(std::to_string(key)), lastSaved);
        Prefs::Close();
    }
    EXPECT_THAT(log.warnings, ElementsAre());
}

TEST_F(PrefsTest, EachDamagedFileIsKeptAsItWasAndANewOneBegun) {
    Reopen();
    for (int key = 0; key < 500; ++key)
        Prefs::SetString(std::to_string(key), "a value that takes up some room");
    Prefs::Close();
    const std::string sound = *ReadFile(file);
    // The three cases are a file of another kind, one cut in half, and one of the right length
    // with bytes 4096 to 8191 overwritten. The 500 values above make the file long enough for the
    // last.
    const std::pair<std::string, const char*> cases[] = {
        {"this is not a database, whatever it may be", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged2"},
        {std::string(sound).replace(4096, 4096, 4096, 'x'), ".damaged3"},
    };
    for (const auto& [bytes, ending] : cases) {
        ASSERT_TRUE(WriteFile(file, bytes));
        log.warnings.clear();
        Reopen();
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("is damaged")));
        EXPECT_FALSE(Prefs::HasKey("1"));
        Prefs::SetInt("coins", 5);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("coins"), 5);
        Prefs::Close();
        EXPECT_TRUE(*ReadFile(file.string() + ending) == bytes) << ending;
    }
}

TEST_F(PrefsTest, AReadOnlyFolderIsRefused) {
    constexpr uid_t NOBODY = 65534; // Permissions do not bind root.
    std::filesystem::permissions(folder.path(), std::filesystem::perms{0555});
    const auto openAsPlayer = [this] {
        // Run as root, the child first becomes an ordinary user. If that fails, the statement
        // returns without exiting, which EXPECT_EXIT counts as a failure.
        if (geteuid() != 0 || setuid(NOBODY) == 0)
            TryToOpen();
    };
    EXPECT_EXIT(openAsPlayer(), testing::ExitedWithCode(1), "cannot write to the data folder");
}

TEST_F(PrefsTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    Reopen();
    EXPECT_EXIT(TryToOpen(), testing::ExitedWithCode(1), "another copy of the game");
    Prefs::Close();
    EXPECT_EXIT(TryToOpen(), testing::ExitedWithCode(0), "");
}

TEST_F(PrefsTest, AFullDiskIsLoggedOnceAndNothingIsLost) {
    Reopen();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 0 on the file size makes writes fail as on a full disk. The hard limit is kept,
    // so that the usual one can be set again.
    const rlimit full{0, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 50);
    Engine::Step();
    // The second failing frame must not log the error again.
    Engine::Step();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save")));

    // The value is not set again: this frame has to save what the failed ones could not.
    Engine::Step();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 50);
}

} // namespace
} // namespace mirvel
