// What every window shows when it opens with the data of its sample.
#include "engine/scene/Frame.h"
#include "gametool/Registered.h"
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Script.h"
#include "support/EngineTest.h"

namespace {

class WindowSamplesTest : public EngineTest {};

TEST_F(WindowSamplesTest, NoTextLeavesItsLastWordAloneOnALine)
{
    int windows = 0;
    for (const auto& [name, sample] : gametool::Registered<gametool::GalleryEntry>::All()) {
        if (!name.starts_with("windows/"))
            continue;
        SCOPED_TRACE(name);
        sample.show();
        EXPECT_NO_THROW(gametool::Play("expect not lone-word"));
        engine::Frame::Shutdown();
        ++windows;
    }
    EXPECT_GT(windows, 40);
}

} // namespace
