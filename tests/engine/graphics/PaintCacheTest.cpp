#include "engine/graphics/PaintCache.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/graphics/SpriteImage.h"
#include "engine/graphics/svg/SvgFile.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* Art = R"(<svg viewBox="0 0 20 10"><rect width="20" height="10" rx="3" fill="#f80"/></svg>)";

/// Stands for a sprite of one run: a painter that counts its paintings, under a fixed source.
struct CountedArt {
    explicit CountedArt(std::string source, Pixel color = {40, 160, 90, 255})
        : sprite(Sprite::FromPainter(Vec2(30, 20), [this, color](int width, int height) {
              ++paintings;
              Picture picture(width, height, color);
              picture.At(0, 0) = {};
              return picture;
          }))
    {
        sprite->Image().SetSource(std::move(source));
    }

    /// The pixels that the atlas holds for the sprite at this scale, margin included.
    const Picture& Piece(float scale, SpriteLook look = {})
    {
        const AtlasRegion region = sprite->Image().Region(scale, look);
        const auto page = region.page.lock();
        const Vec2 topLeft = (region.origin + Vec2(0, region.span.y)) * Vec2(page->Size()) - 1.f;
        const auto piece = std::ranges::find_if(page->Pieces(), [&](const AtlasPage::Piece& candidate) {
            return glm::all(glm::lessThan(glm::abs(Vec2(candidate.corner) - topLeft), Vec2(0.01f)));
        });
        EXPECT_NE(piece, page->Pieces().end());
        return piece->picture;
    }

    int paintings = 0;
    std::shared_ptr<Sprite> sprite;
};

std::vector<std::string> Entries()
{
    return Files::List(PaintCache::Folder());
}

/// Starts over as a later run of the same build would, with only the disk to go by.
void NextRun()
{
    PaintCache::Forget();
}

class PaintCacheTest : public EngineTest {
protected:
    ~PaintCacheTest() override { NextRun(); }
};

TEST_F(PaintCacheTest, ALaterRunReadsBackWhatAnEarlierOnePainted)
{
    CountedArt first("art-1");
    const Picture painted = first.Piece(1);
    EXPECT_EQ(first.paintings, 1);
    EXPECT_EQ(Entries().size(), 1u);

    NextRun();
    CountedArt again("art-1");
    EXPECT_EQ(again.Piece(1).Pixels().size(), painted.Pixels().size());
    EXPECT_TRUE(std::ranges::equal(again.Piece(1).Pixels(), painted.Pixels()));
    EXPECT_EQ(again.paintings, 0);
    EXPECT_EQ(PaintCache::Tally().found, 1);

    // Another size, another look or another source is painted and kept on its own.
    again.Piece(2);
    again.Piece(1, {.colors = SpriteLook::Colors::Grey});
    CountedArt other("art-2");
    other.Piece(1);
    EXPECT_EQ(again.paintings, 2);
    EXPECT_EQ(other.paintings, 1);
    EXPECT_EQ(Entries().size(), 4u);

    // Pixels made at run time have no source and are never kept.
    Sprite::FromPicture(Picture(12, 12, {1, 2, 3, 255}))->Image().Region(1, {});
    EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(PaintCacheTest, VectorArtIsKeyedByWhatItDraws)
{
    const auto paintArt = [](const std::string& text) {
        SvgFile(text).MakeSprite("")->Image().Region(1, {});
        const PaintCache::Counts counts = PaintCache::Tally();
        NextRun();
        return std::pair(counts.found, counts.kept);
    };
    EXPECT_EQ(paintArt(Art), std::pair(0, 1));
    EXPECT_EQ(paintArt(Art), std::pair(1, 0));
    // The same file with another colour is another picture.
    std::string changed = Art;
    changed.replace(changed.find("#f80"), 4, "#08f");
    EXPECT_EQ(paintArt(changed), std::pair(0, 1));
}

TEST_F(PaintCacheTest, ADamagedOrStaleEntryIsPaintedAgain)
{
    const std::vector<std::pair<std::string, std::function<std::string(std::string)>>> damages = {
        {"a flipped byte in the pixels", [](std::string bytes) { return bytes[bytes.size() - 8] ^= 0x10, bytes; }},
        {"a flipped byte in the checksum", [](std::string bytes) { return bytes.back() ^= 0x10, bytes; }},
        {"a flipped byte in the header", [](std::string bytes) { return bytes[6] ^= 0x01, bytes; }},
        {"a truncation", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"an empty file", [](std::string) { return std::string(); }},
        {"another entry's contents", [](std::string bytes) {
             CountedArt("other").Piece(1);
             for (const std::string& name : Files::List(PaintCache::Folder()))
                 if (auto other = Files::Read(PaintCache::Folder() + "/" + name).value(); other != bytes)
                     return other;
             return std::string();
         }}};
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        Files::DeleteFolder(DataFolder() + "/PaintCache");
        NextRun();
        const Picture painted = CountedArt("art").Piece(1);
        const std::string path = PaintCache::Folder() + "/" + Entries().front();
        const std::string damaged = apply(Files::Read(path).value());
        Files::Write(path, damaged).OrThrow();

        NextRun();
        CountedArt again("art");
        EXPECT_TRUE(std::ranges::equal(again.Piece(1).Pixels(), painted.Pixels()));
        EXPECT_EQ(again.paintings, 1);
        EXPECT_EQ(PaintCache::Tally().rejected, 1);

        // What was painted again is kept whole.
        NextRun();
        CountedArt third("art");
        third.Piece(1);
        EXPECT_EQ(third.paintings, 0);
    }
}

TEST_F(PaintCacheTest, TheEntriesOfOtherBuildsAreCleared)
{
    const std::string root = DataFolder() + "/PaintCache";
    Files::Write(root + "/an-older-build/0123.paint", "old pixels").OrThrow();
    Files::Write(PaintCache::Folder() + "/0123.paint.4242.draft", "half written").OrThrow();
    // A run that loads scenes but draws nothing, as a tool's, leaves them alone.
    AddAsset("test/Quiet.scene", R"({"children": {"a": {}}})");
    const auto load = Scenes::LoadAsync("Quiet", SceneMode::Additive);
    ASSERT_TRUE(RunUntil([load] { return load->IsDone(); }, 1));
    RunFrames(10);
    EXPECT_TRUE(Files::FolderExists(root + "/an-older-build"));

    CountedArt art("art");
    art.Piece(1);
    EXPECT_EQ(art.paintings, 1);
    // They go a little at a time, in frames, as deleting can be slow.
    EXPECT_TRUE(Files::FolderExists(root + "/an-older-build"));
    RunFrames(10);
    EXPECT_FALSE(Files::FolderExists(root + "/an-older-build"));
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(Entries().front().ends_with(".paint"));
}

TEST_F(PaintCacheTest, AFolderThatCannotBeWrittenOnlyMeansNothingIsKept)
{
    // A file where the folder should be refuses every write, whoever runs the test.
    Files::Write(DataFolder() + "/PaintCache", "in the way").OrThrow();
    CountedArt art("art");
    const Picture& piece = art.Piece(1);
    EXPECT_EQ(piece.Width(), 32);
    EXPECT_EQ(piece.At(5, 5), (Pixel{40, 160, 90, 255}));
    CountedArt("other").Piece(1);
    EXPECT_EQ(art.paintings, 1);
    EXPECT_EQ(PaintCache::Tally().kept, 0);

    NextRun();
    CountedArt again("art");
    again.Piece(1);
    EXPECT_EQ(again.paintings, 1);
}

TEST_F(PaintCacheTest, TheEntriesUsedLeastLatelyGoWhenTheBudgetIsFull)
{
    // The disk's clock is coarse, so the first four entries are given last uses an hour apart, art-0 the oldest.
    const auto hoursAgo = [](int hours) { return fs::file_time_type::clock::now() - std::chrono::hours(hours); };
    std::uintmax_t entryBytes = 0;
    for (int n = 0; n < 4; ++n) {
        const auto before = Entries();
        CountedArt(fmt::format("art-{}", n)).Piece(4);
        for (const std::string& name : Entries()) {
            if (std::ranges::find(before, name) != before.end())
                continue;
            const fs::path path = fs::path(PaintCache::Folder()) / name;
            fs::last_write_time(path, hoursAgo(10 - n));
            entryBytes = fs::file_size(path);
        }
    }
    PaintCache::SetBudget(entryBytes * 4 + entryBytes / 2);

    // A later run reads the oldest back, which makes it the latest used.
    NextRun();
    CountedArt("art-0").Piece(4);
    for (int n = 4; n < 6; ++n)
        CountedArt(fmt::format("art-{}", n)).Piece(4);
    EXPECT_GT(PaintCache::Tally().evicted, 0);
    RunFrames(10);

    std::uintmax_t total = 0;
    for (const std::string& name : Entries())
        total += fs::file_size(PaintCache::Folder() + "/" + name);
    EXPECT_LE(total, PaintCache::Budget());

    NextRun();
    const auto isKept = [](const std::string& source) {
        CountedArt art(source);
        art.Piece(4);
        return art.paintings == 0;
    };
    EXPECT_TRUE(isKept("art-5"));
    EXPECT_TRUE(isKept("art-0"));
    EXPECT_FALSE(isKept("art-1"));
}

TEST_F(PaintCacheTest, WhatASceneOpenedWithIsReadAheadWhenItIsLoadedInALaterRun)
{
    AddAsset("test/Opening.scene", R"({"children": {"a": {}}})");
    const auto open = [] {
        const auto load = Scenes::LoadAsync("Opening", SceneMode::Additive);
        // Only drawn frames read ahead.
        while (!load->IsDone()) {
            RunFrames(1);
            Frame::Draw();
        }
    };
    open();
    CountedArt("art-1").Piece(1);
    CountedArt("art-2").Piece(1);
    // What is drawn after the first second of the opening is not listed.
    RunFrames(61);
    CountedArt("art-3").Piece(1);
    RunFrames(1);

    NextRun();
    open();
    // What was read ahead is in the atlas already: the disk is no longer asked.
    for (const std::string& name : Entries())
        if (name.ends_with(".paint"))
            Files::Delete(PaintCache::Folder() + "/" + name).OrThrow();
    CountedArt first("art-1"), second("art-2"), third("art-3");
    EXPECT_EQ(first.Piece(1).At(5, 5), (Pixel{40, 160, 90, 255}));
    EXPECT_EQ(first.paintings, 0);
    EXPECT_EQ(third.Piece(1).At(5, 5), (Pixel{40, 160, 90, 255}));
    EXPECT_EQ(third.paintings, 1);
    // What the opening has not taken in its first second is let go.
    RunFrames(61);
    second.Piece(1);
    EXPECT_EQ(second.paintings, 1);
}

TEST_F(PaintCacheTest, AnOpeningIsReadAheadOnceARun)
{
    PaintCache::WatchOpening("Opening");
    CountedArt("art-1").Piece(1);
    RunFrames(61);
    const auto pieces = [] {
        std::size_t count = 0;
        for (const auto& page : Atlas::Pages())
            count += page->Pieces().size();
        return count;
    };

    NextRun();
    const std::size_t before = pieces();
    for (int opening = 0; opening < 2; ++opening) {
        PaintCache::ReadAhead("Opening");
        Frame::Draw();
        // Nothing draws the art, so what was read ahead is not taken.
        EXPECT_EQ(pieces(), before + 1);
    }
}

TEST_F(PaintCacheTest, ADamagedOpeningListOnlyMeansLessIsReadAhead)
{
    CountedArt("art-1").Piece(1);
    PaintCache::WatchOpening("Opening");
    CountedArt("art-2").Piece(1);
    RunFrames(61);
    const std::vector<std::string> names = Entries();
    const auto list = std::ranges::find_if(names, [](const std::string& name) { return name.ends_with(".opening"); });
    ASSERT_NE(list, names.end());
    const std::string path = PaintCache::Folder() + "/" + *list;
    for (const std::string& damage : {std::string("\xff garbage\n../../settings.txt\n"), std::string()}) {
        Files::Write(path, damage).OrThrow();
        NextRun();
        PaintCache::ReadAhead("Opening");
        Frame::Draw();
        CountedArt again("art-2");
        again.Piece(1);
        EXPECT_EQ(again.paintings, 0);
        EXPECT_EQ(PaintCache::Tally().found, 1);
        EXPECT_EQ(PaintCache::Tally().rejected, 0);
    }
}

} // namespace
} // namespace engine
