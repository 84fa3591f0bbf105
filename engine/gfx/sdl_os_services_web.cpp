// The browser's side of SdlOsServices: an accepted web link opens in a new
// tab, one of the game's own documents as the page's copy of it (the
// content's legal/ folder is served next to the page), a share goes to the
// Web Share API where the browser has it and to the game's share panel
// where it has not. A page cannot close its own tab: quitting ends the run
// (the runner saves first) and leaves the canvas as it was.
#include <emscripten.h>

#include "engine/core/asset.h"
#include "engine/gfx/sdl_os_services.h"
#include "engine/platform/share_sheet.h"

namespace engine {

namespace {

EM_JS(void, openInNewTab, (const char* url), {
  var w = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  if (!w) console.warn('os: the browser blocked the new tab for ' + UTF8ToString(url));
});

EM_JS(int, shareThroughBrowser, (const char* subject, const char* text), {
  if (typeof navigator === 'undefined' || !navigator.share) return 0;
  navigator.share({title: UTF8ToString(subject), text: UTF8ToString(text)}).catch(function(e) {
    if (e && e.name !== 'AbortError') console.warn('os: share failed: ' + e);
  });
  return 1;
});

// file:///content/legal/privacy.html -> legal/privacy.html, next to the page.
std::string pageUrlOf(const std::string& url) {
  const std::string content = fileUrlOf(contentRoot());
  const std::string prefix = content.back() == '/' ? content : content + "/";
  if (url.rfind(prefix, 0) == 0) return url.substr(prefix.size());
  return url;
}

}  // namespace

SdlOsServices::~SdlOsServices() = default;

void SdlOsServices::reapOpeners() {}

void SdlOsServices::openUrl(const std::string& url) {
  if (!acceptUrl(url) || !window_) return;
  openInNewTab(pageUrlOf(url).c_str());
}

void SdlOsServices::quit() { OsServices::quit(); }

void SdlOsServices::share(const std::string& subject, const std::string& text) {
  OsServices::share(subject, text);
  if (window_ && !shareThroughBrowser(subject.c_str(), text.c_str())) showShareSheet(subject, text);
}

}  // namespace engine
