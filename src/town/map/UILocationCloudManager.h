#pragma once

#include "town/map/CloudManager.h"
#include "town/map/UILocationCloud.h"

class LocationBuildingsCloudSettings;

/// Makes one cloud for each building that the settings list with an icon, once the town's buildings are there.
class UILocationCloudManager : public CloudManager<UILocationCloud> {
public:
    static void Describe(TypeBuilder<UILocationCloudManager>& type);

    void Init() override;
    void UpdateClouds() override;

    Asset<LocationBuildingsCloudSettings> settings;
    bool isInit = false;

private:
    void MakeClouds();
};
