// The game's version, as its requests name it ("SnipAndStyle/1.0.0").
#pragma once

inline constexpr const char* kGameVersion = "1.0.0";
