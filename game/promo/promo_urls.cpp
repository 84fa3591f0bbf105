/*
 * Settles which feed base applies, builds icon addresses on it and vets store links before they
 * open. Failures come back as text: resolveFeedBase fills why, while refuseAppLink returns the
 * reason itself. iconUrl adds no separator, so it needs a base that ends in a slash.
 */
#include "game/promo/promo_urls.h"

#include "engine/net/url_check.h"
#include "engine/platform/os_services.h"

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The authority of an http(s) URL that isOpenableUrl accepted.
std::string_view authorityOf(std::string_view url) {
  const size_t start = url.find("://");
  std::string_view rest = start == std::string_view::npos ? url : url.substr(start + 3);
  return rest.substr(0, rest.find_first_of("/?#"));
}

}  // namespace

std::optional<std::string> resolveFeedBase(const std::string& own, const std::string& option, const char* environment,
                                           std::string& why) {
  // The choice is made before any check, so an unusable option is refused rather than replaced by
  // the environment's base.
  std::string base = own;
  std::string from = "the scene's feedBase";
  if (!option.empty()) {
    base = option;
    from = "--feed-base";
  } else if (environment && *environment) {
    base = environment;
    from = "SNIP_FEED_BASE";
  }
  // An engaged but empty result means off, distinct from the nullopt of a refused base.
  if (base.empty()) return base;
  if (std::string refusal = engine::net::refuseUrl(base); !refusal.empty()) {
    why = from + ": " + refusal;
    return std::nullopt;
  }
  // Paths are appended to the base: in a query or fragment they would name
  // nothing on the server.
  if (base.find_first_of("?#") != std::string::npos) {
    why = from + ": a feed base has no query or fragment";
    return std::nullopt;
  }
  if (!base.ends_with('/')) base += '/';
  return base;
}

std::string percentEncodeSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so bytes above 0x7F give a table index of 0 to 15: 0xE9 becomes "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

std::string iconUrl(const std::string& base, std::string_view appName) {
  return base + "Icons/" + percentEncodeSegment(appName) + ".png";
}

std::string refuseAppLink(std::string_view link) {
  if (link.empty()) return "no link";
  if (link.size() > kMaxAppLinkChars)
    return "a link of " + std::to_string(link.size()) + " characters, more than " + std::to_string(kMaxAppLinkChars);
  if (!engine::isOpenableUrl(link)) return "not an http or https link with a host";
  // Must follow the isOpenableUrl test, because authorityOf expects a URL that passed it.
  if (authorityOf(link).find('@') != std::string_view::npos) return "a link with a user name or password";
  return {};
}
