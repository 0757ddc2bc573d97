#pragma once

#include "engine/base/Enum.h"

/// A server that a build can talk to; the index into the address lists of `GeneralSettings`.
ENGINE_ENUM(Environment, DevelopmentUS, Production, OfficeLan, PersonalHost, Localhost, DevelopmentCN,
            PersonalLevelDesignHost, KelpLevelDesignHost, OfficeLevelTestHost, LocalhostLevelTestServer,
            KelpLevelTestServer);
