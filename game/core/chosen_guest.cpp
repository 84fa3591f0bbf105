/*
 * Checks the saved pick anew on each call; a rejected one stays unchanged in the record.
 */
#include "game/core/chosen_guest.h"

#include <string>

#include "engine/platform/log.h"
#include "game/core/save_data.h"

int32_t chosenGuest() {
  const SaveData& save = SaveData::Instance();
  const int32_t guest = save.SelectedGuest;
  // Needs no entry in Players, so an empty list still seats guest 0 without a warning.
  if (guest == 0) return 0;
  // The bounds tests must precede the indexing.
  if (guest > 0 && static_cast<size_t>(guest) < save.Players.size() && !save.Players[guest].isLocked) return guest;
  engine::logWarning("guest " + std::to_string(guest) + " is not open; the first guest is seated");
  return 0;
}
