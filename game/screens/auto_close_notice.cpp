#include "game/screens/auto_close_notice.h"

#include "engine/core/game_object.h"

// The delayed call belongs to the panel: hiding it early cancels the call,
// and showing it again starts a fresh wait.
void AutoCloseNotice::onEnable() {
  cancelInvoke("Close");
  if (closeAfter > 0) invoke("Close", closeAfter);
}

void AutoCloseNotice::Close() {
  cancelInvoke("Close");
  gameObject().setActive(false);
}
