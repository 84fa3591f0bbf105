// The addresses of the cross-promotion feed: its base, the icon of a game,
// and the store link a game's icon opens. The names and links come from the
// feed, a server's answer, so none of them may choose another address than
// the one they are meant for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The longest store link an icon opens; longer ones are not a store page.
inline constexpr size_t kMaxAppLinkChars = 2048;

// The feed base to use: the command line's (`option`), else the
// environment's, else the component's own; empty when none is given (the
// feature is off). A base must be an https URL without a user name,
// password, query or fragment; a missing trailing "/" is added. Nullopt for
// a base that is given but unusable, with `why`.
std::optional<std::string> resolveFeedBase(const std::string& own, const std::string& option, const char* environment,
                                           std::string& why);

// One path segment with every byte outside the URL's unreserved characters
// percent-encoded: "a/b" stays one segment, "%2e" is not decoded into ".".
std::string percentEncodeSegment(std::string_view text);

// base + "Icons/" + the encoded name + ".png".
std::string iconUrl(const std::string& base, std::string_view appName);

// Empty when an icon may open `link` (an http or https URL with a host, no
// user name or password, at most kMaxAppLinkChars), else why not.
std::string refuseAppLink(std::string_view link);
