// parseNetworkConfig: the --ads file, refused whole on the first bad member
// with a reason naming it ("rewarded.fillRate: ...").
#include <cmath>
#include <set>

#include "engine/adnet/ad_network.h"

namespace engine::adnet {

namespace {

// No latency or play time of a network is longer than an hour; a bigger
// one is a typo that would hold an ad back for the rest of a run.
constexpr double kMaxSeconds = 3600;

using Json = nlohmann::json;

// Checks JSON values and turns them into config fields. Each check returns false on failure with
// the reason in the caller's error string, so callers can stop at once and the first reason
// stands.
class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}

  // The result is false in every case, which lets a check report and leave in one statement.
  bool fail(const std::string& member, const std::string& why) {
    error_ = member + ": " + why;
    return false;
  }

  // Refuses unknown names but not missing ones, so a misspelt member is caught and an omitted one
  // keeps its default. An empty `where` means the top level, where the key is named without a
  // prefix.
  bool onlyMembers(const Json& object, const std::string& where, std::initializer_list<const char*> known) {
    if (!object.is_object()) return fail(where.empty() ? "the ads file" : where, "wants an object");
    const std::set<std::string> names(known.begin(), known.end());
    for (const auto& [key, value] : object.items())
      if (!names.count(key)) return fail(where.empty() ? key : where + "." + key, "is not a member the network knows");
    return true;
  }

  bool number(const Json& value, const std::string& member, double lo, double hi, double& out) {
    if (!value.is_number()) return fail(member, "wants a number");
    const double v = value.get<double>();
    // Both bounds are allowed. The isfinite test is needed because NaN compares false with lo and
    // hi and would pass the range check.
    if (!std::isfinite(v) || v < lo || v > hi)
      return fail(member, "wants a number from " + trim(lo) + " to " + trim(hi) + ", not " + value.dump());
    out = v;
    return true;
  }

  bool seconds(const Json& value, const std::string& member, double& out) {
    return number(value, member, 0, kMaxSeconds, out);
  }

  bool text(const Json& value, const std::string& member, std::string& out) {
    if (!value.is_string()) return fail(member, "wants a string");
    out = value.get<std::string>();
    return true;
  }

  bool flags(const Json& value, const std::string& member, std::vector<bool>& out) {
    if (!value.is_array()) return fail(member, "wants a list of true and false");
    // Collected aside so that `out` changes only if the whole list is good. A bad third entry is
    // reported as, say, "banner.loads[2]"; an empty list is accepted.
    std::vector<bool> read;
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_boolean()) return fail(member + "[" + std::to_string(i) + "]", "wants true or false");
      read.push_back(value[i].get<bool>());
    }
    out = std::move(read);
    return true;
  }

  // Shared by the four ad formats, with `where` as the prefix in messages. Fields are written as
  // they are read, so after a failure `out` may be half filled and has to be thrown away.
  bool behaviour(const Json& object, const std::string& where, FormatBehaviour& out) {
    if (!onlyMembers(object, where, {"fillRate", "loads", "showFailureRate", "shows", "latency"})) return false;
    for (const auto& [key, value] : object.items()) {
      const std::string member = where + "." + key;
      bool ok = true;
      if (key == "fillRate") ok = number(value, member, 0, 1, out.fillRate);
      else if (key == "showFailureRate") ok = number(value, member, 0, 1, out.showFailureRate);
      else if (key == "loads") ok = flags(value, member, out.loads);
      else if (key == "shows") ok = flags(value, member, out.shows);
      else if (key == "latency") {
        double s = 0;
        ok = seconds(value, member, s);
        // Assigned even when the read failed; the false result then makes the parser drop the
        // whole config.
        out.latency = s;
      }
      if (!ok) return false;
    }
    return true;
  }

 private:
  // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". For 3600
  // the zeros go up to the point, then the point itself, which keeps the zeros of "3600".
  static std::string trim(double v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }

  std::string& error_;
};

}  // namespace

// Starts from the defaults of NetworkConfig and overwrites what the document names. The work is
// done on a local copy, so a refused document yields no partial config; `error` is written only on
// failure.
std::optional<NetworkConfig> parseNetworkConfig(const nlohmann::json& document, std::string& error) {
  Reader r(error);
  NetworkConfig c;
  if (!r.onlyMembers(document, "", {"initLatency", "loadLatency", "rewardedSeconds", "interstitialCloseAfter", "reward",
                                    "paid", "banner", "interstitial", "rewarded", "app_open"}))
    return std::nullopt;
  // Members come in key order, not file order, as nlohmann::json sorts them. With both "reward"
  // and "banner" bad, the reason names "banner".
  for (const auto& [key, value] : document.items()) {
    bool ok = true;
    if (key == "initLatency") ok = r.seconds(value, key, c.initLatency);
    else if (key == "loadLatency") ok = r.seconds(value, key, c.loadLatency);
    else if (key == "rewardedSeconds") ok = r.seconds(value, key, c.rewardedSeconds);
    else if (key == "interstitialCloseAfter") ok = r.seconds(value, key, c.interstitialCloseAfter);
    else if (key == "reward") {
      // Both members are optional, so giving only "amount" keeps the default type.
      ok = r.onlyMembers(value, key, {"type", "amount"});
      if (ok && value.contains("type")) ok = r.text(value["type"], "reward.type", c.reward.type);
      // A reward is a count the game adds up: a million is already absurd.
      if (ok && value.contains("amount")) ok = r.number(value["amount"], "reward.amount", 0, 1e6, c.reward.amount);
    } else if (key == "paid") {
      ok = r.onlyMembers(value, key, {"currencyCode", "value"});
      if (ok && value.contains("currencyCode")) ok = r.text(value["currencyCode"], "paid.currencyCode", c.paid.currencyCode);
      if (ok && value.contains("value")) {
        // Millionths of the currency, a whole number.
        const Json& v = value["value"];
        // A value written as 1500000.0 is refused, as it parses as floating point; 1500000 means
        // 1.5 units of the currency. Unsigned values are compared as uint64_t, so large ones are
        // judged before the conversion to int64_t.
        if (!v.is_number_integer()) ok = r.fail("paid.value", "wants a whole number of millionths");
        else if (v.is_number_unsigned() ? v.get<uint64_t>() > 1000000000000ull
                                         : (v.get<int64_t>() < 0 || v.get<int64_t>() > 1000000000000ll))
          ok = r.fail("paid.value", "wants a whole number from 0 to 1000000000000, not " + v.dump());
        else c.paid.value = v.get<int64_t>();
      }
    } else if (key == "banner") ok = r.behaviour(value, key, c.banner);
    else if (key == "interstitial") ok = r.behaviour(value, key, c.interstitial);
    else if (key == "rewarded") ok = r.behaviour(value, key, c.rewarded);
    else if (key == "app_open") ok = r.behaviour(value, key, c.appOpen);
    if (!ok) return std::nullopt;
  }
  return c;
}

}  // namespace engine::adnet
