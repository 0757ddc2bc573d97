#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "topics/Topics.h"

using namespace engine;

// The patterns admit only plain names, so no path can lead out of its folder.
void AddContent(Service& service)
{
    // The newest build and the oldest that may play, by platform; there is no demand unless someone writes the file.
    service.Get("/v2/versions", [](const auto&) {
        return Files::Read(DataFolder() + "/versions.json").value_or(R"({"status":"ok","data":{}})");
    });
    service.Get(R"(/v2/bundles/(\w+)/(\d+))", [](const auto& groups) {
        return Files::Read(ProjectFolder() + "/assets/BundlesJson/" + groups[0] + "/bundles_" + groups[1] + ".json");
    });
    service.Get(R"(/v2-bundles/\w+/gv\d+/v\d+/([\w-]+)\.bundle)", [](const auto& groups) {
        return Files::Read(GeneratedAssetsFolder() + "/bundles/" + groups[0] + ".bundle");
    });
    // The level designers' folders.
    service.Get(R"(/orvandel/levels/(\w+/\w+\.xml))",
                [](const auto& groups) { return Files::Read(DataFolder() + "/designers/" + groups[0]); });
}
