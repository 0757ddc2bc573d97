/*
 * Describes, as constant data, how a save conflict is settled for each of its causes: which side
 * may win without a question, which status is shown meanwhile and which texts go with it.
 */
#pragma once

#include "server/facebook/FacebookActions.h"

enum class ResolveStatus {
    Resolved,
    ResolvingSaves,
    ResolvingSavesOnMismatch,
    ResolvingSavesOnInternetBecameAvailable
};
enum class ResolveResult { KeepLocalSaves, GetServerSaves };
enum class AutoMergeBehaviour { KeepLocalSaves, GetServerSaves, Disabled };

/// How conflicts of one cause are settled.
struct BaseResolverBehaviour {
    bool IsMismatchBehaviour() const { return status == ResolveStatus::ResolvingSavesOnMismatch; }
    AutoMergeBehaviour GetAutoMergeBehaviour() const { return autoMerge; }
    std::string GetDebugName() const { return debugName; }
    ResolveStatus GetResolvingStatus() const { return status; }
    std::string GetTitleTextKey() const { return titleKey; }
    std::string GetDescTextKey() const { return descriptionKey; }
    // A mismatch never requires an automatic merge; the other causes do while nobody is logged in
    // to Facebook.
    bool IsAutoMergeRequired() const { return !IsMismatchBehaviour() && !FacebookActions::IsFacebookLoggedIn(); }

    const char* debugName;
    AutoMergeBehaviour autoMerge;
    ResolveStatus status = ResolveStatus::ResolvingSaves;
    const char* titleKey = "SavesResolver.Title";
    const char* descriptionKey = "SavesResolver.ServerDescription";
};

// SavesConflictResolver recognises some of these by address. Being inline, each has one address in
// the whole program, but a copy with equal fields would not be recognised.
inline constexpr BaseResolverBehaviour OnStartResolverBehaviour{"OnStart", AutoMergeBehaviour::KeepLocalSaves};
// IsMismatchBehaviour tests the status given here, not the object.
inline constexpr BaseResolverBehaviour OnMismatchResolverBehaviour{
    "OnMismatch", AutoMergeBehaviour::Disabled, ResolveStatus::ResolvingSavesOnMismatch, "SavesResolver.TitleMismatch",
    "SavesResolver.DescMismatch"};
inline constexpr BaseResolverBehaviour OnFBIDResolverBehaviour{"OnFBID", AutoMergeBehaviour::GetServerSaves};
inline constexpr BaseResolverBehaviour OnServerDeleteResolver{"OnServerDelete", AutoMergeBehaviour::GetServerSaves};
