#!/bin/bash
# The layering check names each include that reaches below its layer, in any spelling, and passes the rest.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/src/{engine/base,platform,core,game}
printf '#include "engine/base/Log.h"\n#include <vector>\n' >"$tree/src/engine/base/Log.cpp"
printf '#include "engine/base/Log.h"\n#include "platform/Device.h"\n' >"$tree/src/platform/Device.h"
printf '#include "core/Basics.h"\n#include "platform/Device.h"\n' >"$tree/src/core/Basics.cpp"
printf '#include "core/Basics.h"\n#include "town/Map.h"\n' >"$tree/src/game/Game.cpp"
"$check" "$tree"

printf '#include <vector>\n  #  include "platform/Device.h"\n' >"$tree/src/engine/base/Log.h"
printf '#include "../game/Game.h"\n' >"$tree/src/platform/Store.h"
printf '#include <game/Game.h>\n#include "core/Basics.h"\n' >"$tree/src/core/Basics.h"
if errors=$("$check" "$tree" 2>&1); then
    echo "the check passed:" >&2
    exit 1
fi
expected='src/engine/base/Log.h:2: #  include "platform/Device.h": src/engine/ may include only engine/
src/platform/Store.h:1: #include "../game/Game.h": src/platform/ may include only engine/, platform/
src/core/Basics.h:1: #include <game/Game.h>: src/core/ may include only engine/, platform/, core/'
diff <(echo "$expected") <(echo "$errors")
