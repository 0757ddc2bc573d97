/*
 * Serves a small archive from a local server and checks how bundles find, unload and download
 * their contents. Fetch sends a request and steps one frame, in which the request must finish.
 * What arrives intact is stored under its address and version, and later requests are answered
 * from that store. The cache tests work on this store directly, moving the clock or planting a
 * damaged copy.
 */
#include "engine/bundles/Bundle.h"

#include "engine/assets/Template.h"
#include "engine/base/Folders.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/data/Clock.h"
#include "engine/data/Zip.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

const CacheVersion First = CacheVersion::Parse("300001"), Second = CacheVersion::Parse("300002");

class BundleTest : public EngineTest {
protected:
    BundleTest() { server.Serve("/town", archive); }

    BundleRequest Fetch(CacheVersion version = First) const
    {
        // Even a request that the cache can answer is not done at once, so callers can treat both
        // kinds alike.
        const auto request = BundleRequest::Send(url, version);
        EXPECT_FALSE(request.IsDone() || request.Content() || request.Failed());
        Frame::Step();
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    const std::string archive =
        WriteZip({{"Levels/st001.xml", "level"}, {"Shapes/st001.xml", "shape"}, {"Prefabs/Crate.mould", "{}"}});
    LoopbackServer server;
    // Needs `server`, so it must be declared after it.
    const std::string url = server.Url("/town");
};

TEST_F(BundleTest, FindsAssetsByPathOrName)
{
    Bundle bundle(archive, "town");
    // Folders in front of a stored path are ignored, and so is case. The rest must match by
    // folder: "Other/st001.xml" finds nothing, though two entries have that file name.
    EXPECT_EQ(bundle.Load<TextAsset>("Project/Content/SHAPES/st001.xml")->text, "shape");
    EXPECT_EQ(bundle.Load<TextAsset>("Project/Other/st001.xml"), nullptr);
    EXPECT_EQ(bundle.Load<Template>("Levels/st001.xml"), nullptr);
    ASSERT_NE(bundle.LoadByName<Template>("crate"), nullptr);
    // The extension may differ from the stored one, and both ways of loading give the same object.
    EXPECT_EQ(bundle.Load<Template>("Project/Prefabs/Crate.prefab"), bundle.LoadByName<Template>("crate"));
}

TEST_F(BundleTest, UnloadingDestroysTemplatesOnlyWhenAskedAndNeverTheirCopies)
{
    for (const bool destroyLoaded : {false, true}) {
        Bundle bundle(archive, "town");
        const Ref<SceneObject> root = bundle.LoadByName<Template>("Crate")->Root();
        const Ref<SceneObject> copy = Instantiate(root);
        bundle.Unload(destroyLoaded);
        // The reference turns empty when its object is destroyed, so it should be empty exactly
        // when destruction was asked for. The copy lives on either way.
        EXPECT_EQ(!root, destroyLoaded);
        EXPECT_TRUE(copy);
        EXPECT_EQ(bundle.LoadByName<Template>("Crate"), nullptr);
    }
}

TEST_F(BundleTest, OpensWhatTheBuildPacked)
{
    Bundle bundle(Files::Read(GeneratedAssetsFolder() + "/bundles/sample.bundle").value(), "sample");
    EXPECT_EQ(bundle.Load<TextAsset>("Texts/Greeting")->text, "Hello from a bundle");
}

TEST_F(BundleTest, DownloadsEachVersionOnce)
{
    EXPECT_EQ(Fetch().Status(), 200);
    const auto cached = Fetch();
    // A status of 0 means that no server was asked. Three fetches thus make two requests, one for
    // each version.
    EXPECT_EQ(cached.Status(), 0);
    EXPECT_EQ(cached.Content()->Load<TextAsset>("Levels/st001")->text, "level");
    EXPECT_FALSE(DownloadCache::Contains(url, Second));
    EXPECT_EQ(Fetch(Second).Status(), 200);
    EXPECT_EQ(server.Requests().size(), 2u);

    DownloadCache::Clear();
    EXPECT_FALSE(DownloadCache::Contains(url, First));
}

TEST_F(BundleTest, UnusedCopiesExpire)
{
    DownloadCache::SetExpirationDelay(100);
    Fetch(First);
    Fetch(Second);
    Clock::Jump(TimeSpan::FromSeconds(60));
    // Using a copy restarts its time. After the second jump First has been idle for 120 seconds,
    // over the delay of 100, and Second for just 60.
    Fetch(Second);
    Clock::Jump(TimeSpan::FromSeconds(60));
    EXPECT_FALSE(DownloadCache::Contains(url, First));
    EXPECT_TRUE(DownloadCache::Contains(url, Second));

    DownloadCache::Store("../../elsewhere", First, archive);
    // The address tries to climb out of the folder, yet its copy lands inside. The two files are
    // this one and Second, as First has expired.
    EXPECT_EQ(Files::List(DataFolder() + "/BundleCache").size(), 2u);
}

TEST_F(BundleTest, BadDownloadsFailAndAreNotCached)
{
    server.Serve("/town", archive, 404);
    EXPECT_TRUE(Fetch().IsHttpError());
    // The server reports success but the archive is cut short, so the fault counts as one of the
    // network, not of HTTP.
    server.Serve("/town", archive.substr(0, 50));
    const auto damaged = Fetch();
    EXPECT_TRUE(damaged.IsNetworkError());
    EXPECT_THAT(damaged.Error(), testing::HasSubstr(url));
    EXPECT_FALSE(DownloadCache::Contains(url, First));
}

TEST_F(BundleTest, ADamagedCopyIsFetchedAgain)
{
    // The damaged copy must not make the request fail: the archive is fetched from the server and
    // replaces it.
    DownloadCache::Store(url, First, "damaged");
    const auto request = Fetch();
    EXPECT_TRUE(request.Content());
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(DownloadCache::Read(url, First), archive);
}

} // namespace
} // namespace engine
