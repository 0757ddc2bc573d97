/*
 * Supplies a loading screen with captions, a bar value and a progress text for three kinds of
 * wait. The captions come from the Common sheet, while the numbers are read anew at every call
 * from SceneLoader or the town's locations, so the modes hold no state of their own.
 */
#include "game/screens/LoadingModes.h"

#include "content/localization/Language.h"
#include "engine/data/Format.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "town/buildings/LocationController.h"

namespace {

constexpr char Sheet[] = "Common";

// Gives 0 while there is no game or there are no locations yet, so the bar stays empty instead of
// reading through a null. Bar and text both call this and so agree.
float LocationsProgress()
{
    if (!GameController::HasInstance() || !GameController::Instance()->Locations())
        return 0;
    return GameController::Instance()->Locations()->GetLoadingProgressValue();
}

} // namespace

std::string DefaultLoadingMode::GetLoadingStartAnimationText() const
{
    return Language::Get("LoadingScreen.Loading...", Sheet);
}

std::string DefaultLoadingMode::GetLoadingEndAnimationText() const
{
    return Language::Get("LoadingScreen.Loading", Sheet);
}

float DefaultLoadingMode::GetProgressValue() const
{
    return SceneLoader::GetSceneLoadingProgressValue();
}

std::string ResourcesLoadingMode::GetLoadingStartAnimationText() const
{
    return Language::Get("LoadingScreen.ResourcesLoading...", Sheet);
}

std::string ResourcesLoadingMode::GetLoadingEndAnimationText() const
{
    return Language::Get("LoadingScreen.ResourcesLoading", Sheet);
}

float ResourcesLoadingMode::GetProgressValue() const
{
    return SceneLoader::HasInstance() ? SceneLoader::Instance()->GetBundlesLoadingProgressValue() : 0;
}

std::string ResourcesLoadingMode::GetProgressText() const
{
    // With 3 of 12 bundles done the text is (3/12); without a loader it is empty, not (0/0).
    if (!SceneLoader::HasInstance())
        return "";
    const auto loader = SceneLoader::Instance();
    return engine::Format("({0}/{1})", loader->GetBundlesCompleteCount(), loader->GetBundlesTotalCount());
}

std::string LocationsLoadingMode::GetLoadingStartAnimationText() const
{
    return Language::Get("LoadingScreen.LocationsLoading...", Sheet);
}

std::string LocationsLoadingMode::GetLoadingEndAnimationText() const
{
    return Language::Get("LoadingScreen.LocationsLoading", Sheet);
}

float LocationsLoadingMode::GetProgressValue() const
{
    return LocationsProgress();
}

std::string LocationsLoadingMode::GetProgressText() const
{
    return engine::Format("\t{0:P0}", LocationsProgress());
}
