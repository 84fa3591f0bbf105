// The browser's side of refuseUrl: the page's own URL parser (WHATWG URL),
// the one fetch itself will use, with the same rules as on the desktop.
#include <emscripten.h>

#include <cstdlib>

#include "engine/net/url_check.h"

namespace engine::net {

namespace {

// 0 fetchable; 1 not a URL; 2 not https; 3 a user name or password; 4 no host.
EM_JS(int, classifyUrl, (const char* text), {
  var u;
  try { u = new URL(UTF8ToString(text)); } catch (e) { return 1; }
  if (u.protocol !== 'https:') return 2;
  if (u.username || u.password) return 3;
  if (!u.hostname) return 4;
  return 0;
});

}  // namespace

std::string refuseUrl(const std::string& url) {
  switch (classifyUrl(url.c_str())) {
    case 0: return {};
    case 1: return "not a valid URL";
    case 2: return "only https URLs are fetched";
    case 3: return "URLs with a user name or password are refused";
    default: return "the URL names no host";
  }
}

}  // namespace engine::net
