// What the cross promotion knows in this run, shared by the managers of each
// visit to the menu (a single instance of the process context): the feed is
// fetched once a run, icons are kept across visits, and the panel can tell
// "Loading…" from "no games".
#pragma once

#include <set>
#include <string>

struct PromoRunState {
  bool configured = false;  // a feed base is set: there is something to wait for
  bool keptCopyRead = false;  // the copy in the data folder was read
  bool feedFresh = false;     // the list is this run's, or a fresh kept one
  std::set<std::string> staleIcons;  // kept icons shown until new ones come
  int loading = 0;  // requests under way

  bool isLoading() const { return configured && loading > 0; }
};
