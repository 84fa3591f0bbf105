// Scene names of the SDK's banner anchor positions, so a scene can set
// where the banner sits ("Bottom", "TopLeft" ...).
#pragma once

#include "engine/adnet/mobile_ads.h"
#include "engine/core/enum_info.h"

namespace engine::adnet {

ENGINE_ENUM(AdPosition, {{"Top", 0}, {"Bottom", 1}, {"TopLeft", 2}, {"TopRight", 3},
                         {"BottomLeft", 4}, {"BottomRight", 5}, {"Center", 6}})

}  // namespace engine::adnet
