/*
 * Does nothing after a save and hands over no photos.
 */
#include "engine/platform/file_replaced.h"

namespace engine {

void fileReplaced(const std::filesystem::path&) {}

bool photosHandedOver() { return false; }

}  // namespace engine
