// A JSON picture of a running scene for the runner's --dump: every object in
// hierarchy order with its state, world position and component fields.
//
//   {"scene": "MyMainMenu",
//    "objects": [{"path": "Canvas", "name": "Canvas", "activeSelf": true,
//                 "activeInHierarchy": true, "position": [0, 0, 0],
//                 "components": [{"type": "Image", "enabled": true, "fields": {...}}]}, ...],
//    "persistent": [...]}   (only when the survivors' scene is passed)
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"

namespace engine {

nlohmann::ordered_json dumpScene(const Scene& scene, const Scene* persistent = nullptr);

}  // namespace engine
