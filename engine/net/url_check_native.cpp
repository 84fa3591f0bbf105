/*
 * Parses the URL with libcurl's own parser, then tests its parts in turn; the first rule broken
 * supplies the refusal text, and an empty string means none was.
 */
#include "engine/net/url_check.h"

#include <curl/curl.h>

#include <memory>

namespace engine::net {

namespace {
struct UrlFree {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextFree {
  void operator()(char* s) const { curl_free(s); }
};
using Part = std::unique_ptr<char, TextFree>;

// Any failure, including a part the URL lacks, comes back as null, so callers must test before
// dereferencing. The text is libcurl's allocation, hence curl_free.
Part part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return Part(nullptr);
  return Part(text);
}
}  // namespace

std::string refuseUrl(const std::string& url) {
  std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
  if (!parsed) return "out of memory reading the URL";
  // No guessing of a scheme: "example.com/x" is not taken as http.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "not a valid URL";
  Part scheme = part(parsed.get(), CURLUPART_SCHEME);
  if (!scheme || std::string(scheme.get()) != "https") return "only https URLs are fetched";
  if (part(parsed.get(), CURLUPART_USER) || part(parsed.get(), CURLUPART_PASSWORD))
    return "URLs with a user name or password are refused";
  Part host = part(parsed.get(), CURLUPART_HOST);
  if (!host || !*host.get()) return "the URL names no host";
  return {};
}

}  // namespace engine::net
