// Whether the ad manager asks the network for test ads (its published
// sample units) or for the game's own live units.
#pragma once

#include "engine/core/enum_info.h"

enum class AdsType { TestAds = 0, LiveAds = 1 };

ENGINE_ENUM(AdsType, {{"TestAds", 0}, {"LiveAds", 1}})
