#pragma once

#include "gametool/ServerPlayer.h"

using gametool::ServerPlayer;
