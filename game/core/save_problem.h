// Why the progress cannot be saved just now, for the player's notice. The
// save code reports; the notice (SaveProblemNotice) shows each new problem
// once. A save that goes through clears it, so a later failure shows again.
#pragma once

#include <cstdint>
#include <string>

enum class SaveProblemKind { None, Unreadable, ReadOnly, DiskFull, Other };

struct SaveProblemState {
  SaveProblemKind kind = SaveProblemKind::None;
  // Counts problems that started (None -> a problem, or one kind to another).
  int32_t started = 0;
};

// This process's state.
SaveProblemState& saveProblem();
void reportSaveProblem(SaveProblemKind kind);
void clearSaveProblem();
// The kind a failed write's errno stands for.
SaveProblemKind saveProblemOf(int errorNumber);
// The notice's line, e.g. "Progress can't be saved: the disk is full".
std::string saveProblemText(SaveProblemKind kind);
