/*
 * Checks which sounds are started, and which are held back by the two separate mute switches for
 * effects and music. The plain cases listen to the play event and compare clip names. The device
 * cases open real audio output and count the effects still playing. Mute states are kept in the
 * preferences, so a case can set one up before it asks for the tool.
 */
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "framework/sound/SoundTool.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public testing::Test, public Owner {
protected:
    SoundTest() {
        Audio::onPlay().Add({this, [this](const AudioClip& clip) { played.push_back(clip.name()); }});
    }

    LogCapture log;
    std::vector<std::string> played;
};

TEST_F(SoundTest, PlaysByPathAndFromThePoolAndOnlyWarnsAboutAMissingClip) {
    SoundTool& sound = SoundTool::inst();
    const int coin = sound.LoadSound("Sound/Common/coin_move", "mp3");
    sound.PlaySoundEffect("Sound/finish");
    sound.PlaySoundEffect("Sound/nothing");
    sound.PlaySound(coin);
    sound.UnloadSound(coin);
    // The id is no longer loaded, so this plays nothing and, unlike an unknown path, leaves no
    // warning.
    sound.PlaySound(coin);
    EXPECT_THAT(played, ElementsAre("Sound/finish", "Sound/Common/coin_move"));
    EXPECT_THAT(log.warnings, ElementsAre("Failed to load resource   Sound/nothing"));
}

TEST_F(SoundTest, ASavedMuteSilencesEverythingWithoutLoading) {
    // Has to be stored before the tool is fetched, since the rest relies on the tool starting out
    // with it.
    Prefs::SetInt("sfx_mute", 1);
    SoundTool& sound = SoundTool::inst();
    // A missing clip would warn if it were looked up, so the empty log shows that muting stops the
    // call before any loading.
    sound.PlaySoundEffect("Sound/nothing");
    sound.PlaySound(sound.LoadSound("Sound/finish"));
    EXPECT_THAT(played, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_FALSE(UIConfig::soundEnabled);
    // Muted effects alone do not count as mute while the music is still on.
    EXPECT_FALSE(sound.IsMute());

    int savedWhenAnnounced = 0;
    // Reads the preference inside the announcement, which proves that the new state is saved
    // before listeners hear of it.
    sound.AddListener(SoundEvent::MUTE_UPDATE, Detached{[&] { savedWhenAnnounced = Prefs::GetInt("music_mute"); }});
    sound.SwitchMusixMute();
    EXPECT_EQ(savedWhenAnnounced, 1);
    EXPECT_TRUE(sound.IsMute());
}

// SDL's dummy driver stands in for a sound card, so that what plays can be asked.
class SoundDeviceTest : public SoundTest {
protected:
    SoundDeviceTest() {
        // Must come before Audio::Open, because SDL picks its driver when audio starts. The 1
        // overwrites a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::Open();
    }
    ~SoundDeviceTest() override { Audio::Close(); }
};

TEST_F(SoundDeviceTest, MutingTheEffectsCutsThosePlayingAndTheMusicPlaysOn) {
    SoundTool& sound = SoundTool::inst();
    sound.PlayBGM("Sound/ui_stagechange");
    sound.PlaySoundEffect("Sound/finish");
    sound.PlaySound(sound.LoadSound("Sound/finish"));
    ASSERT_EQ(Audio::PlayingEffects(), 2);
    ASSERT_TRUE(Audio::IsMusicPlaying());

    sound.SwitchSfxMute();
    EXPECT_EQ(Audio::PlayingEffects(), 0);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    sound.SwitchMusixMute();
    EXPECT_TRUE(Audio::IsMusicPlaying()) << "muted music goes on unheard";

    sound.PlaySoundEffect("Sound/finish");
    // The effect asked for while muted is dropped, not kept for later, so the count stays at 0
    // after unmuting.
    sound.SwitchSfxMute();
    EXPECT_EQ(Audio::PlayingEffects(), 0);
    sound.PlaySoundEffect("Sound/finish");
    EXPECT_EQ(Audio::PlayingEffects(), 1);
    sound.SwitchMusixMute();
    EXPECT_EQ(Audio::PlayingEffects(), 1) << "the music's switch leaves the effects alone";
}

} // namespace

} // namespace mirvel
