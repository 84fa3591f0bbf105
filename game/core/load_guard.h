// The load guard every screen that can be the first of a process runs: the
// progress file is loaded into SaveData once per process.
#pragma once

void ensureProgressLoaded();
