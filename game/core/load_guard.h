// The load guard every screen that can be the first of a process runs: the
// progress file is loaded into SaveData once per process.
#pragma once

// Screens differ in when they raise the flag: before the load (a load that
// fails part way is not tried again) or after it.
enum class LoadGuardOrder { LoadThenMark, MarkThenLoad };

void ensureProgressLoaded(LoadGuardOrder order = LoadGuardOrder::LoadThenMark);
