// The URLs the client will fetch: https only, and never with a user name or
// password in them (they would be sent, and logged, in the clear).
#pragma once

#include <string>

namespace engine::net {

// Empty when the URL may be fetched, else why not.
std::string refuseUrl(const std::string& url);

}  // namespace engine::net
