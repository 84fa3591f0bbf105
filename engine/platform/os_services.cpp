#include "engine/platform/os_services.h"

#include <cctype>

#include "engine/platform/log.h"

namespace engine {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::unique_ptr<OsServices>& installed() {
    static std::unique_ptr<OsServices> services;
    return services;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    // Spaces and control characters have no place in a link and could confuse
    // whatever opens it.
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    std::string_view rest;
    if (startsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else if (startsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority.substr(0, authority.rfind(':'));
    if (authority.starts_with('[')) host = authority;  // an IPv6 literal holds colons
    return !host.empty();
}

OsServices::~OsServices() = default;

bool OsServices::acceptUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        logWarning("os: refused to open '" + url + "': only http and https links with a host are opened");
        return false;
    }
    if (openedUrls_.size() == kOpenedUrlsKept) openedUrls_.erase(openedUrls_.begin());
    openedUrls_.push_back(url);
    if (onUrlOpened) onUrlOpened(url);
    return true;
}

void OsServices::openUrl(const std::string& url) { acceptUrl(url); }

void OsServices::quit() {
    quitRequested_ = true;
    if (onQuit) onQuit();
}

void OsServices::setKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }

void OsServices::setMultiTouch(bool multiTouch) { multiTouch_ = multiTouch; }

void OsServices::share(const std::string& subject, const std::string& text) {
    if (onShare) onShare(subject, text);
}

OsServices& os() {
    auto& services = installed();
    if (!services) services = std::make_unique<OsServices>();
    return *services;
}

void setOs(std::unique_ptr<OsServices> services) { installed() = std::move(services); }

}  // namespace engine
