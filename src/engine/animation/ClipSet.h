#pragma once

#include "engine/animation/Clip.h"

namespace engine {

template <class T>
struct Codec;

/// Clips by name. In JSON it is the path of a `.clips` file or of one clip, a record of clips, or a list of those, in
/// which a later clip replaces an earlier one of the same name.
class ClipSet {
public:
    /// Null for an unknown name.
    Asset<Clip> Find(std::string_view name) const;
    const std::vector<Asset<Clip>>& All() const { return clips; }
    std::vector<std::string> Names() const;
    /// In seconds; 0 for an unknown name.
    float Length(std::string_view name) const;
    /// Replaces a clip of the same name.
    void Add(Asset<Clip> clip);

private:
    std::vector<Asset<Clip>> clips;
};

template <>
struct Codec<ClipSet> {
    static void Read(ClipSet& set, const Json& json, ReadContext& context);
    static Json Write(const ClipSet& set);
};

} // namespace engine
