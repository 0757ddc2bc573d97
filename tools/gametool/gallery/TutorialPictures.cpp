// The three kinds of lesson, each at its first step.
#include "gametool/board/Board.h"
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Driver.h"

namespace gametool {
namespace {

GalleryEntry Lesson(const std::string& variant, int level)
{
    return {"windows/Match3FUE" + variant, [level] {
                OpenLesson(level);
                Wait(2.8);
            }};
}

const Registered<GalleryEntry> entries{Lesson("", 1), Lesson("-booster", 7), Lesson("-items", 12)};

} // namespace
} // namespace gametool
