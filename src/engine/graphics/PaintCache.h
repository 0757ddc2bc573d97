#pragma once

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Pictures painted from vector art, kept in the data folder so that later openings and later runs read them back
/// instead of painting them again. An entry is found by a key that names the art's source and the size and look it
/// was painted at; the build that painted it is added here, so a new build, or a new rasteriser under it, paints
/// afresh. A damaged or stale entry reads as missing and is painted again. The cache is a help, never a need: a
/// folder that cannot be written, or a full disk, only means that nothing is kept. Its size on disk is bounded: the
/// entries used least lately go first, and the folders of other builds are cleared at the first use in a run.
class PaintCache {
public:
    /// The pixels kept for `key` at exactly this size; nothing if there are none or they cannot be trusted.
    static std::optional<Picture> Find(std::string_view key, glm::ivec2 size);
    /// Keeps the pixels for `key`, silently doing nothing where the disk refuses them.
    static void Keep(std::string_view key, const Picture& picture);

    /// A scene's opening draws much that is new in its first frames. The entries that its first opening in a run reads
    /// back or keeps in its first second are listed, and when the scene is loaded again, in a later run, they are read
    /// ahead, a few a frame, into the atlas while the scene's file is read and its objects made. What is not taken
    /// within the first second of the scene is let go, and a picture is read ahead once a run. Loads of scenes call
    /// these two.
    static void ReadAhead(std::string_view scene);
    static void WatchOpening(std::string_view scene);
    /// Where the atlas holds the picture read ahead for `key` at exactly this size; nothing if it was not read ahead.
    /// It is taken once, as `Find` would have read it.
    static std::optional<AtlasRegion> TakeReadAhead(std::string_view key, glm::ivec2 size);

    /// Where this build's entries lie, under the data folder.
    static std::string Folder();
    /// The most that the entries may take on disk, in bytes.
    static std::uintmax_t Budget();
    static void SetBudget(std::uintmax_t bytes);
    /// What this run did, for measurements and tests.
    struct Counts {
        int found = 0, missed = 0, rejected = 0, kept = 0, evicted = 0;
    };
    static Counts Tally();
    /// Forgets what is known of the folder and the counts, as after a change of the data folder.
    static void Forget();
};

} // namespace engine
