#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "platform/gate/BundleCache.h"
#include "platform/gate/LoadFromFileExample.h"
#include "tests/platform/ChannelFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace mirvel {
namespace {

class BundleLoaderTest : public ChannelFixture {
protected:
    BundleLoaderTest() {
        Scenes::Register("Game", [] {});
        server.Serve("/a", "first");
        server.Serve("/b", "second");
    }

    void Load(const Lines& paths) {
        SceneObject& object = SceneObject::Create("Loader");
        auto& loader = object.Add<LoadFromFileExample>();
        loader.sceneName = "Game";
        loader.LodingImage = bar = &object.Add<widgets::Image>();
        play::Frames();
        app.callAbPath(paths);
    }

    TempFolder folder;
    LoopbackServer server;
    Weak<widgets::Image> bar;
};

TEST_F(BundleLoaderTest, LoadsEveryBundleOnceAndOpensTheScene) {
    const Lines paths{server.Url("/a"), "", server.Url("/b")};
    Load(paths);
    play::For(0.5f);
    EXPECT_EQ(server.requests(), Lines{}) << "it waits for the cache";

    BundleCache::inst().Open(folder.path());
    ASSERT_TRUE(play::Until([] { return Scenes::IsLoaded("Game"); }));
    EXPECT_EQ(*BundleCache::inst().Find(paths[2]), "second");
    EXPECT_EQ(ListFiles(folder.path()).size(), 2u);

    Load(paths);
    ASSERT_TRUE(play::Until([&] { return !bar; }));
    EXPECT_EQ(server.requests(), (Lines{"/a", "/b"}));
}

TEST_F(BundleLoaderTest, AFailureStopsItWithTheBarAtThatBundlesShare) {
    BundleCache::inst().Open(folder.path());
    Load({server.Url("/a"), "", "file:///etc/passwd", server.Url("/b")});
    ASSERT_TRUE(play::Until([&] { return !log.errors.empty(); }));
    play::For(1);
    EXPECT_FALSE(Scenes::IsLoaded("Game"));
    EXPECT_EQ(bar->fillAmount, 0.75f);
    EXPECT_EQ(server.requests(), Lines{"/a"});
}

TEST_F(BundleLoaderTest, AnEmptyListOpensNothing) {
    BundleCache::inst().Open(folder.path());
    Load({});
    play::For(1);
    EXPECT_EQ(Heard(), Lines{"onAbPath()"});
    EXPECT_FALSE(Scenes::IsLoaded("Game"));
}

} // namespace
} // namespace mirvel
