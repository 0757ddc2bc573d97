#pragma once

#include "core/Basics.h"
#include "engine/graphics/Sprite.h"

#include <cstdlib>

/// The width and height of a photo fragment, in cells.
struct FragmentSize {
    int Width = 0;
    int Height = 0;

    /// The same for a size and its turned counterpart: 2 x 3 and 3 x 2 both give 501.
    int FragmentType() const { return (Width + Height) * 100 + std::abs(Width - Height); }
};

/// A piece of a historical photo that the player finds.
class PhotoFragment {
public:
    std::string Id;
    std::string SpriteName;
    FragmentSize Size;
    /// Where the fragment sits in its photo, in UI units.
    int PointX = 0;
    int PointY = 0;
    bool Rotated = false;
    bool Unlocked = false;
    std::string HistoricalPhotoId;

    /// The fragment's picture, stored under its photo's id.
    engine::Asset<engine::Sprite> Sprite() const;
};

/// A fragment as a hidden object shows it. Nothing in the journal makes one.
class HistoricalHiddenFragment : public PhotoFragment {};

/// An old photo of the town, put together from its fragments.
class HistoricalPhoto {
public:
    std::string Id;
    std::vector<std::shared_ptr<PhotoFragment>> fragments;

    std::vector<std::shared_ptr<PhotoFragment>> GetUnlockedFragments() const;
    /// Both hold for a photo without fragments.
    bool IsAllFragmentsUnlocked() const;
    bool IsAllFragmentsLocked() const;
    /// Unlocks each fragment whose id is listed.
    void ApplyProgress(const std::vector<std::string>& fragmentIds);
};

/// A photo of the story, whose picture carries its id as its name.
class StoryPhoto {
public:
    std::string Id;
    bool Unlocked = false;
    std::string TextKey;

    const std::string& SpriteName() const { return Id; }
};

/// Someone the player has met, with a picture for before and after.
class JournalFriend {
public:
    std::string Id;
    bool Unlocked = false;
    std::string UnlockedSprite;
    std::string LockedSprite;

    const std::string& CurrentSpriteName() const { return Unlocked ? UnlockedSprite : LockedSprite; }
    std::string LocalizedName() const;
    static std::string UnavailableName();
    std::string LocalizedDescription() const;
};
