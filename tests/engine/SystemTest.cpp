/*
 * Checks the engine's dealings with the system around it: files and resources, clock, locale, web
 * requests, the desktop window and sound. Temporary folders, a loopback server and SDL's dummy
 * drivers take the place of the real surroundings, and LogCapture collects what is logged.
 * Environment variables set here last for the whole process, so a test that depends on one sets or
 * clears it before opening its window.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/audio/Audio.h"
#include "engine/loop/Routine.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "engine/window/DesktopWindow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Resources, NamesAreCaseSensitiveAndStayInsideTheFolder) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path() / "overlay/cfg/Table.json", std::string(BYTE_ORDER_MARK) + "{}"));
    ASSERT_TRUE(WriteFile(folder.path() / "secret.txt", "outside"));
    Resources::AddOverlay(folder.path() / "overlay");

    EXPECT_EQ(Resources::LoadText("cfg/Table"), "{}");
    // The file exists outside the overlay, so the names leading to it must fail because they leave
    // the folder, not because nothing is there.
    const std::string absolute = folder.path() / "secret";
    for (const char* name : {"cfg/table", "cfg", "", "../secret", "cfg/../../secret", absolute.c_str()})
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
}

TEST(Files, AFailureNamesTheFileAndLeavesNothingBehind) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.path() / "taken");
    EXPECT_THAT(WriteFile(folder.path() / "taken", "text").error(), HasSubstr("taken"));
    EXPECT_THAT(ReadFile(folder.path() / "taken").error(), HasSubstr("taken"));
    // A folder is not listed as a file, so an empty list means that the failed write left no
    // partial file beside it.
    EXPECT_THAT(ListFiles(folder.path()), ElementsAre());
}

TEST(Clock, AFixedClockMovesWithTheFramesInItsZone) {
    Clock::Fix({2024, 12, 31, 23, 59, 59}, 8 * 3600);
    EXPECT_EQ(Clock::Now().DayOfYear(), 366);
    play::For(1);
    // One second of frames carries the clock over the end of the leap year, from day 366 to a
    // Wednesday, which is 3 when Sunday is 0. Eight hours behind midnight, UTC still shows 16:00
    // on the last day of December.
    EXPECT_EQ(Clock::Now(), (DateTime{2025, 1, 1}));
    EXPECT_EQ(Clock::Now().DayOfWeek(), 3);
    EXPECT_EQ(Clock::UtcNow(), (DateTime{2024, 12, 31, 16}));
}

TEST(Device, ReadsTheLanguageOfALocale) {
    using enum SystemLanguage;
    // Encoding and modifier are ignored. For Chinese a region or a script picks the variant, and a
    // bare "zh" stays general.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", Portuguese},    {"de_DE@euro", German},        {"C.UTF-8", English}, {"zh", Chinese},
        {"zh_CN", ChineseSimplified},   {"zh_HK", ChineseTraditional}, {"fi_FI", Unknown},   {"", Unknown},
        {"zh-Hant", ChineseTraditional}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(WebRequest, GivesTheBodyOrSaysWhatWentWrong) {
    LoopbackServer server;
    server.Serve("/time", "noon");
    server.Serve("/broken", "sorry", 500);
    const auto fetch = [](const std::string& url) {
        WebRequest request = WebRequest::Get(url);
        EXPECT_TRUE(play::Until([&] { return request.IsDone(); }));
        // The lambda returns a copy, so the response outlives the request, which ends here.
        return request.response();
    };
    EXPECT_THAT(fetch(server.Url("/time")), testing::FieldsAre(200, "noon", ""));
    // An HTTP error still delivers its status and body, with the error text added; a request that
    // gets no answer has status 0 and only the text.
    EXPECT_THAT(fetch(server.Url("/broken")), testing::FieldsAre(500, "sorry", "HTTP status 500"));
    for (const char* url : {"file:///etc/passwd", "", "http://127.0.0.1:1/"})
        EXPECT_THAT(fetch(url), testing::FieldsAre(0, "", testing::Ne(""))) << url;
    // The é is two bytes in UTF-8, C3 and A9, and each is escaped by itself.
    EXPECT_EQ(EscapeUrl("a b+&é"), "a+b%2B%26%C3%A9");
}

// SDL's dummy drivers stand in for a display and a sound card.
std::unique_ptr<DesktopWindow> OpenUnseenWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::move(*DesktopWindow::Open("Test"));
}

TEST(DesktopWindow, SaysSoWhenThereIsNoDisplay) {
    // OpenUnseenWindow may have set this earlier in the same process, and the dummy driver would
    // open without a display.
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", "", 1);
    setenv("WAYLAND_DISPLAY", "/nowhere", 1);
    EXPECT_THAT(DesktopWindow::Open("Test").error(), HasSubstr("no display"));
}

TEST(DesktopWindow, SigtermEndsTheLoopWithTheQuitHooks) {
    const auto window = OpenUnseenWindow();
    Owner listener;
    int quits = 0;
    Engine::onQuit().Add({&listener, [&] { ++quits; }});
    // The window must be open by now, since SIGTERM would otherwise end the whole process by
    // default.
    Engine::onLateUpdate().Add({&listener, [] { std::raise(SIGTERM); }});
    window->Run();
    EXPECT_EQ(quits, 1);
}

TEST(DesktopWindow, AnAddressReachesTheDesktopAsOneArgumentAndAnOptionNever) {
    const TempFolder folder;
    const auto opener = folder.path() / "xdg-open";
    const auto heard = folder.path() / "xdg-open.heard";
    // Writes down the number of arguments and the first one, in a file named after the script
    // itself. Appending would also reveal a second call.
    ASSERT_TRUE(WriteFile(opener, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" >> \"$0.heard\"\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // With the folder as the whole PATH no real opener can be found. The script still works, as it
    // names its shell in full and printf is built into it.
    setenv("PATH", folder.path().c_str(), 1);
    const auto window = OpenUnseenWindow();
    const LogCapture log;

    Device::OpenUrl("--manual");
    Device::OpenUrl("mailto:a@b.c?body=$(exit 1); echo");
    // The shell creates the file before printf fills it, so its mere existence is not enough.
    ASSERT_TRUE(play::Until([&] { return ReadFile(heard) && !ReadFile(heard)->empty(); }));
    EXPECT_EQ(*ReadFile(heard), "1|mailto:a@b.c?body=$(exit 1); echo");
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("--manual")));
}

TEST(Audio, ADamagedSoundIsLoggedOnceAndTheOthersPlay) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path() / "noise.wav", "RIFF and nothing more"));
    Resources::AddOverlay(folder.path());
    const auto window = OpenUnseenWindow();
    const LogCapture log;

    EXPECT_EQ(AudioClip::Load("Sound/missing"), nullptr);
    for (int moreThanTheVoices = 0; moreThanTheVoices < 40; ++moreThanTheVoices) {
        Audio::Play(AudioClip::Load("noise"));
        Audio::Play(AudioClip::Load("Sound/finish"));
    }
    // One error for 40 loads means that the failure is remembered. It also shows that neither the
    // missing clip nor the many sounds at once count as errors.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("noise.wav")));
}

TEST(Audio, TheEffectsStopAndTheMusicPlaysOn) {
    const auto window = OpenUnseenWindow();
    const AudioClip::Ref effect = AudioClip::Load("Sound/finish");
    Audio::PlayMusic(AudioClip::Load("Sound/ui_stagechange"), 1);
    Audio::Play(effect);
    Audio::Play(effect);
    // The same clip played twice counts as two effects, and the music is not among them.
    EXPECT_EQ(Audio::PlayingEffects(), 2);

    Audio::StopEffects();
    EXPECT_EQ(Audio::PlayingEffects(), 0);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    Audio::Play(effect);
    EXPECT_EQ(Audio::PlayingEffects(), 1) << "a stop is no mute";
}

} // namespace
} // namespace mirvel
