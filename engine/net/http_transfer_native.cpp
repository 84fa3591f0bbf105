/*
 * Makes one blocking GET and turns its outcome into a result: a body, or an error text.
 * fetchOnce() sets up a curl handle and a Sink on its stack. While curl_easy_perform() runs,
 * libcurl hands the Sink to writeBody(), which gathers the body up to the cap, and to progress(),
 * which watches the caller's abort flag. Either can stop the transfer through its return value,
 * and fetchOnce() then reads the Sink and the curl code to name the cause.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <memory>

namespace engine::net {

namespace {

struct Sink {
  std::string body;
  size_t maxBytes = 0;
  bool overLimit = false;
  const std::atomic<bool>* abort = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const size_t n = size * count;
  // Compares with the space left, as adding n to the size could overflow; the body never exceeds
  // the cap, so the subtraction cannot wrap. With a cap of 10 and 8 bytes held, 2 more fit and 3
  // are refused.
  if (n > sink.maxBytes - sink.body.size()) {
    sink.overLimit = true;
    return 0;  // anything but n makes libcurl stop with CURLE_WRITE_ERROR
  }
  sink.body.append(data, n);
  return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Sink*>(user)->abort->load() ? 1 : 0;
}

struct EasyFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// Redirects are followed, so they need the limit as well: an https address could otherwise lead on
// to plain http.
void restrictToHttps(CURL* curl) {
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85: the string forms
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTPS);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTPS);
#endif
}

std::string overLimitText(size_t maxBytes) {
  return "body larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

HttpResult fetchOnce(const std::string& url, size_t maxBodyBytes, const TransferSettings& settings,
                     const std::atomic<bool>& abort) {
  HttpResult result;
  std::unique_ptr<CURL, EasyFree> curl(curl_easy_init());
  if (!curl) {
    result.error = "could not start a transfer";
    return result;
  }
  Sink sink;
  sink.maxBytes = maxBodyBytes;
  sink.abort = &abort;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();

  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  restrictToHttps(c);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // CAINFO replaces only the default bundle file; the system's certificate
  // folder (CAPATH) stays trusted, so the file adds to the system store.
  if (!settings.extraCaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings.extraCaFile.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // we run on a worker thread
  curl_easy_setopt(c, CURLOPT_USERAGENT, settings.userAgent.c_str());
  // A declared length over the cap is refused before the body comes.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  // NOPROGRESS is on by default, and while it is, libcurl does not call progress() and the abort
  // flag goes unread.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  // No cookie engine is switched on (no CURLOPT_COOKIEFILE): nothing is kept.

  const CURLcode code = curl_easy_perform(c);
  // Read before the checks, so a failed result carries the status too; it is 0 if no response
  // came.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  // Tested before the general errors: a refusal by writeBody() comes back as a plain write error,
  // whose text would not name the limit.
  if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = overLimitText(maxBodyBytes);
    return result;
  }
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.error = "cancelled";
    return result;
  }
  if (code != CURLE_OK) {
    result.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    return result;
  }
  // To libcurl a 404 is a completed transfer, so the status has to be judged here.
  if (result.status >= 400) {
    result.error = "HTTP status " + std::to_string(result.status);
    return result;
  }
  if (result.status < 200 || result.status >= 300) {
    result.error = "unexpected HTTP status " + std::to_string(result.status);
    return result;
  }
  result.ok = true;
  result.body = std::move(sink.body);
  return result;
}

}  // namespace engine::net
