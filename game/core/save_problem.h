// Why the progress cannot be saved just now, for the player's notice. The
// save code reports; the notice (SaveProblemNotice) shows each new problem
// once. A save that goes through clears it, so a later failure shows again.
#pragma once

#include <cstdint>
#include <string>

enum class SaveProblemKind { None, Unreadable, ReadOnly, DiskFull, OtherCopy, Other };

struct SaveProblemState {
  SaveProblemKind kind = SaveProblemKind::None;
  // Counts problems that started (None -> a problem, or one kind to another).
  int32_t started = 0;
  // Set with `started` when the progress came back from an earlier good
  // save: `restoredAt` is that value of `started`, `restoredFrom` its time.
  int32_t restoredAt = -1;
  std::string restoredFrom;
};

// This process's state.
SaveProblemState& saveProblem();
void reportSaveProblem(SaveProblemKind kind);
void clearSaveProblem();
// The progress was restored from the good save of `when` (local time text).
void reportProgressRestored(const std::string& when);
// The notice's line for the newest report: a problem, or the restore.
std::string saveNoticeLine(const SaveProblemState& state);
// The kind a failed write's errno stands for.
SaveProblemKind saveProblemOf(int errorNumber);
// The notice's line, e.g. "Progress can't be saved: the disk is full".
std::string saveProblemText(SaveProblemKind kind);
