/*
 * Decides which links may be opened, and records or passes on what the game asks of the operating
 * system. openLink turns a content-relative name into a file URL and hands it, like a URL written
 * out in full, to os().openUrl. The base openUrl goes through acceptUrl, which asks isOpenableUrl,
 * records the URL and tells the listener, so both kinds of link meet the same checks. The object
 * behind os() is one process-wide instance, made at first use unless setOs has put another in
 * place.
 */
#include "engine/platform/os_services.h"

#include <cctype>
#include <system_error>

#include "engine/core/asset.h"
#include "engine/i18n/language_choice.h"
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

// Returns -1 for anything that is not a hex digit, which percentDecoded takes as a broken escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// nullopt for a broken escape or an encoded NUL.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: in "%4", i is 0 and i + 2 equals the size, 2, so it is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%2e" gives 2 * 16 + 14 = 46, a dot, so an encoded ".." is visible to the caller's
        // segment check.
        const char decoded = static_cast<char>(high * 16 + low);
        if (decoded == '\0') return std::nullopt;
        out += decoded;
        // Steps over the digits, so decoding happens once: "%252e" becomes "%2e", not a dot.
        i += 2;
    }
    return out;
}

bool isWebLink(std::string_view url) {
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

// Compared as unsigned bytes, so the bytes of UTF-8 letters (0x80 and up) are not mistaken for
// control characters.
bool hasControlOrSpace(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return true;
    }
    return false;
}

std::unique_ptr<OsServices>& installed() {
    static std::unique_ptr<OsServices> services;
    return services;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    // Spaces and control characters have no place in a link and could confuse
    // whatever opens it.
    if (hasControlOrSpace(url)) return false;
    return isWebLink(url) || isContentFileUrl(url);
}

bool isContentFileUrl(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (hasControlOrSpace(url) || !startsWithIgnoringCase(url, scheme)) return false;
    const std::string_view rest = url.substr(scheme.size());
    // "file://host/..." names another machine's file; only the empty host is ours.
    if (!rest.starts_with('/')) return false;
    // What is checked must be what gets opened: no part the opener reads apart.
    if (rest.find_first_of("?#") != std::string_view::npos) return false;
    // Decoded only after the search for '?' and '#', so an encoded one ("%3F") counts as part of
    // the file name.
    const std::optional<std::string> decoded = percentDecoded(rest);
    if (!decoded) return false;
    const std::filesystem::path written(*decoded);
    for (const auto& segment : written) {
        if (segment == "..") return false;
    }
    std::error_code failed;
    // Needs an existing file, and resolves symlinks so that the comparison with the root below is
    // about real locations. Failures come back in `failed` instead of being thrown.
    const std::filesystem::path file = std::filesystem::canonical(written, failed);
    if (failed || !std::filesystem::is_regular_file(file, failed)) return false;
    const std::filesystem::path root = std::filesystem::canonical(contentRoot(), failed);
    if (failed) return false;
    // With the root /game/content, /game/content/legal/a.html gives "legal/a.html" and passes,
    // while /game/content2/a.html gives "../content2/a.html" and is refused. A plain text prefix
    // test would let the second through.
    const std::filesystem::path inside = file.lexically_relative(root);
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

std::string fileUrlOf(const std::filesystem::path& absoluteFile) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : absoluteFile.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0f];
        }
    }
    return url;
}

void openLink(const std::string& link) {
    if (link.find(':') != std::string::npos) {
        os().openUrl(link);
        return;
    }
    std::string error;
    // The player's language's copy when the content has one (legal/de/privacy.html).
    const std::optional<std::filesystem::path> file = contentFile(contentPathInLanguage(link), error);
    if (!file) {
        logWarning("os: cannot open the link '" + link + "': " + error);
        return;
    }
    std::error_code failed;
    const std::filesystem::path canonical = std::filesystem::canonical(*file, failed);
    if (failed) {
        logWarning("os: cannot open the link '" + link + "': no such file in the content folder (" +
                   failed.message() + ")");
        return;
    }
    // The URL is checked again by acceptUrl, so a name that resolves to somewhere outside the
    // content folder is still refused.
    os().openUrl(fileUrlOf(canonical));
}

OsServices::~OsServices() = default;

bool OsServices::acceptUrl(const std::string& url) {
    // Cleared first, so a reason left by an earlier call does not outlive a successful one.
    openProblem_.clear();
    if (!isOpenableUrl(url)) {
        logWarning("os: refused to open '" + url +
                   "': only http and https links with a host, and files inside the game's content folder, are opened");
        openProblem_ = "not a link the game opens";
        return false;
    }
    // Makes room before adding: the 17th URL pushes out the first and the list stays at 16.
    if (openedUrls_.size() == kOpenedUrlsKept) openedUrls_.erase(openedUrls_.begin());
    openedUrls_.push_back(url);
    if (onUrlOpened) onUrlOpened(url);
    return true;
}

void OsServices::openUrl(const std::string& url) { acceptUrl(url); }

void OsServices::quit() {
    // Set before the listener runs, so onQuit already sees quitRequested() as true.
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

// The services installed before are destroyed here, so a reference kept from os() must not be used
// afterwards.
void setOs(std::unique_ptr<OsServices> services) { installed() = std::move(services); }

}  // namespace engine
