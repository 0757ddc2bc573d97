#pragma once

#include <string>

/// What fills the loading screen's bar: one kind for each thing that the player may be waiting for.
class BaseLoadingMode {
public:
    virtual ~BaseLoadingMode() = default;

    virtual std::string GetLoadingStartAnimationText() const = 0;
    virtual std::string GetLoadingEndAnimationText() const = 0;
    /// 0 to 1.
    virtual float GetProgressValue() const = 0;
    virtual std::string GetProgressText() const = 0;
};

/// A scene load.
class DefaultLoadingMode : public BaseLoadingMode {
public:
    std::string GetLoadingStartAnimationText() const override;
    std::string GetLoadingEndAnimationText() const override;
    float GetProgressValue() const override;
    std::string GetProgressText() const override { return ""; }
};

/// A download of content bundles, counted by bundles.
class ResourcesLoadingMode : public BaseLoadingMode {
public:
    std::string GetLoadingStartAnimationText() const override;
    std::string GetLoadingEndAnimationText() const override;
    float GetProgressValue() const override;
    std::string GetProgressText() const override;
};

/// The town's locations.
class LocationsLoadingMode : public BaseLoadingMode {
public:
    std::string GetLoadingStartAnimationText() const override;
    std::string GetLoadingEndAnimationText() const override;
    float GetProgressValue() const override;
    std::string GetProgressText() const override;
};
