// The guest a salon seats: the one picked on character selection
// (SaveData::SelectedGuest) while she is open, else the first, who always is.
#pragma once

#include <cstdint>

int32_t chosenGuest();
