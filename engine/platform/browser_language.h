// The languages the player's browser asks for, best first ("de-DE", "de",
// "en"), in the web build; empty in every other build, where the
// environment's locale variables say it instead. The web build's C library
// has no system locale, so this is the one way its language comes in.
#pragma once

#include <string>
#include <vector>

namespace engine {

std::vector<std::string> browserLanguages();

}  // namespace engine
