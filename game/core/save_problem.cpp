/*
 * Keeps the current save problem and a running count of reports. A new problem or a restore raises
 * `started`; the notice compares that count with the one it last saw and asks saveNoticeLine for
 * the text. A save that goes through clears the kind but leaves the count alone.
 */
#include "game/core/save_problem.h"

#include <cerrno>

#include "engine/core/process_context.h"
#include "engine/i18n/translate.h"

SaveProblemState& saveProblem() { return engine::ProcessContext::current().single<SaveProblemState>(); }

void reportSaveProblem(SaveProblemKind kind) {
  SaveProblemState& state = saveProblem();
  // A save that fails again for the same reason stops here, so the notice does not come back at
  // every try.
  if (kind == state.kind) return;
  state.kind = kind;
  if (kind != SaveProblemKind::None) ++state.started;
}

void reportProgressRestored(const std::string& when) {
  SaveProblemState& state = saveProblem();
  state.restoredAt = ++state.started;
  state.restoredFrom = when;
}

std::string saveNoticeLine(const SaveProblemState& state) {
  if (state.kind != SaveProblemKind::None) return saveProblemText(state.kind);
  // Holds only while the restore is the newest report: as the first report it sets both numbers to
  // 1, and a problem after it makes `started` 2, so the restore line does not return once that
  // problem clears.
  if (state.restoredAt == state.started)
    return state.restoredFrom.empty() ? "Progress restored" : "Progress restored from " + state.restoredFrom;
  return "";
}

void clearSaveProblem() { saveProblem().kind = SaveProblemKind::None; }

SaveProblemKind saveProblemOf(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // a file-size limit: no room, as far as the player goes
      return SaveProblemKind::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return SaveProblemKind::ReadOnly;
    default:
      return SaveProblemKind::Other;
  }
}

std::string saveProblemText(SaveProblemKind kind) {
  switch (kind) {
    case SaveProblemKind::None:
      return "";
    case SaveProblemKind::Unreadable:
      return N_("Progress can't be saved: the saved game can't be read");
    case SaveProblemKind::ReadOnly:
      return N_("Progress can't be saved: the folder is read-only");
    case SaveProblemKind::DiskFull:
      return N_("Progress can't be saved: the disk is full");
    case SaveProblemKind::OtherCopy:
      return N_("Progress isn't saved: the game is running in another window");
    case SaveProblemKind::Other:
      break;
  }
  return N_("Progress can't be saved just now");
}
