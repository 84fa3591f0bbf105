// What the next completed rewarded video grants on mode selection.
#pragma once

#include "engine/core/enum_info.h"

enum class RewardType { none = 0, SelectionItem = 1, Coins = 2, DoubleReward = 3 };

ENGINE_ENUM(RewardType, {{"none", 0}, {"SelectionItem", 1}, {"Coins", 2}, {"DoubleReward", 3}})
