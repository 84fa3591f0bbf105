#include "game/core/velmora_save_load.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <openssl/evp.h>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"
#include "engine/serial/json_writer.h"
#include "game/core/progress_reader.h"
#include "game/core/save_data.h"
#include "game/core/save_problem.h"

namespace {

constexpr int kIndent = 2;
// Far above any real record (a few kilobytes): the limit of every JSON file
// the game reads. A larger file is damaged, and refused before it is read whole.
const size_t kMaxFileBytes = engine::JsonLimits{}.maxBytes;

struct SaveFilePath {
  std::string value;
};

// Set when this process must not write the file: it exists but could not be
// read, or it is damaged and no copy of it could be kept. Progress goes on in
// memory; the next process tries the file again.
struct SavesHeld {
  bool held = false;
  std::string why;
};

SavesHeld& savesHeld() { return engine::ProcessContext::current().single<SavesHeld>(); }

std::string serialise(SaveData& record) { return engine::writeRecord(record).dump(kIndent); }

void hold(std::string why, SaveProblemKind kind) {
  savesHeld() = {true, std::move(why)};
  reportSaveProblem(kind);
}

// Moves a refused progress file aside by rename (never a copy, so a 2 GB
// file or a device costs no disk). False (with errno's kind in `kind`) when
// it could not be moved.
bool setAside(const std::filesystem::path& file, SaveProblemKind& kind) {
  std::filesystem::path aside;
  std::string error;
  if (!engine::moveAside(file, &aside, &error)) {
    // A disk or folder problem says so; anything else (a loop on the
    // folder's path) means the file cannot be reached.
    kind = saveProblemOf(errno);
    if (kind == SaveProblemKind::Other) kind = SaveProblemKind::Unreadable;
    engine::logError("progress file: cannot move the refused file aside: " + error +
                     "; it stays where it is and is not saved over in this run");
    return false;
  }
  engine::logError("progress file: the refused file is kept as " + aside.string());
  return true;
}

// Applies the newest generation that reads whole onto `record`; its file, or
// empty when none does.
std::filesystem::path applyNewestGoodGeneration(const std::filesystem::path& file, SaveData& record) {
  for (int g = 1; g <= engine::kGenerations; ++g) {
    const engine::DataFileRead read = engine::readDataFile(engine::generationFile(file, g), kMaxFileBytes);
    if (read.state == engine::DataFileState::Missing) continue;
    if (read.state != engine::DataFileState::Read) {
      engine::logWarning("progress file: generation " + read.file.string() + " passed over: " + read.problem);
      continue;
    }
    SaveData copy = record;
    const ProgressRead got = readProgressText(read.text, copy);
    if (got.refused || !got.skipped.empty()) {
      engine::logWarning("progress file: generation " + read.file.string() + " passed over: " +
                         (got.refused ? got.refusal : "member skipped: " + got.skipped.front()));
      continue;
    }
    record = std::move(copy);
    return read.file;
  }
  return {};
}

// Another copy of the game owns the folder: its progress is read as it is
// (or from its newest good generation), and this run never writes.
void loadWithoutSaving(const std::filesystem::path& path) {
  const engine::DataFileRead read = engine::readDataFile(path, kMaxFileBytes);
  SaveData& live = SaveData::Instance();
  SaveData copy = live;
  const ProgressRead got = read.state == engine::DataFileState::Read ? readProgressText(read.text, copy)
                                                                      : ProgressRead{true, read.problem, {}};
  if (!got.refused && got.skipped.empty()) live = std::move(copy);
  else if (SaveData older = live; !applyNewestGoodGeneration(path, older).empty()) live = std::move(older);
  else if (!got.refused) live = std::move(copy);
  live.settleNewMembers();
  hold("another copy of the game is running", SaveProblemKind::OtherCopy);
}

}  // namespace

std::string VELMORA_SaveLoad::filePath() {
  SaveFilePath& path = engine::ProcessContext::current().single<SaveFilePath>();
  const auto& folder = engine::ProcessContext::current().dataFolder();
  if (path.value.empty() && !folder.empty()) path.value = (folder / "SavedGame.json").string();
  return path.value;
}

std::string VELMORA_SaveLoad::HashGenerator(const std::string& saveContent) {
  // std::string already holds UTF-8 bytes.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(saveContent.data(), saveContent.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    engine::logError("progress file: SHA-256 is not available");
    return {};
  }
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0f];
  }
  return out;
}

namespace {
bool haveFile() {
  if (!VELMORA_SaveLoad::filePath().empty()) return true;
  engine::logWarning("progress file: this run keeps no files; progress stays in memory");
  return false;
}
}  // namespace

bool VELMORA_SaveLoad::SaveProgress() {
  if (!haveFile()) return false;
  if (const SavesHeld& h = savesHeld(); h.held) {
    engine::logWarning("progress file: not saved, " + h.why + "; progress stays in memory");
    return false;
  }
  SaveData& live = SaveData::Instance();
  SaveData progressOnly(live.LevelsUnlocked, live.Coins, live.Players, live.UniCornMode2Items,
                        live.SalonDressUpMode1Items, live.SalonDressUpMode2Items, live.SalonDressUpItems);
  progressOnly.SalonProgress = live.SalonProgress;
  progressOnly.StudioLocks = live.StudioLocks;
  progressOnly.SelectedGuest = live.SelectedGuest;
  const std::string previousHash = live.hashOfSaveData;
  live.hashOfSaveData = HashGenerator(serialise(progressOnly));
  const std::string text = serialise(live);
  std::string error;
  if (!engine::writeFileKeepingGenerations(filePath(), text, engine::kGenerations, &error)) {
    // The file still holds the last good save; the next save tries again.
    const int failure = errno;
    live.hashOfSaveData = previousHash;
    engine::logError("progress file: cannot save: " + error);
    reportSaveProblem(saveProblemOf(failure));
    return false;
  }
  clearSaveProblem();
  return true;
}

void VELMORA_SaveLoad::LoadProgress() {
  if (!haveFile()) return;
  if (const SavesHeld& h = savesHeld(); h.held) {
    // The progress in memory is this run's; the file is read by the next start.
    engine::logWarning("progress file: not loaded again, " + h.why);
    return;
  }
  const std::filesystem::path path = filePath();
  if (engine::ProcessContext::current().savesOff()) return loadWithoutSaving(path);
  engine::removeLeftoverTemporaryFiles(path.parent_path());

  const engine::DataFileRead read = engine::readDataFile(path, kMaxFileBytes);
  SaveData& live = SaveData::Instance();
  SaveData restored = live;

  if (read.state == engine::DataFileState::Unreadable) {
    // It may well hold progress, so it is not written over; this run plays
    // on from the newest good generation, in memory.
    const std::filesystem::path from = applyNewestGoodGeneration(path, restored);
    if (!from.empty()) live = std::move(restored);
    live.settleNewMembers();
    hold("the progress file cannot be read", SaveProblemKind::Unreadable);
    engine::logError("progress file " + path.string() + " cannot be read (" + read.problem + "); " +
                     (from.empty() ? std::string("progress starts over") : "playing on from " + from.string()) +
                     ", not saved over it in this run");
    return;
  }

  ProgressRead current;
  if (read.state == engine::DataFileState::Read) {
    SaveData copy = live;
    current = readProgressText(read.text, copy);
    for (const std::string& member : current.skipped)
      engine::logError("progress file " + path.string() + ": member skipped: " + member);
    if (!current.refused && current.skipped.empty()) {
      live = std::move(copy);
      engine::logInfo("progress file: " + path.string());
      if (live.settleNewMembers()) SaveProgress();
      return;
    }
    if (current.refused) engine::logError("progress file " + path.string() + " cannot be used (" + current.refusal + ")");
  } else if (read.state != engine::DataFileState::Missing) {
    engine::logError("progress file " + path.string() + " is refused unread: " + read.problem);
  }

  // Missing (a first start, or a crash between two renames of a save),
  // damaged or refused: the newest good generation first, then whatever
  // the current file still holds, which is newer.
  const std::filesystem::path from = applyNewestGoodGeneration(path, restored);
  if (read.state == engine::DataFileState::Read && !current.refused) readProgressText(read.text, restored);
  if (read.state != engine::DataFileState::Missing) {
    SaveProblemKind kind = SaveProblemKind::Other;
    if (!setAside(path, kind)) {
      live = std::move(restored);
      live.settleNewMembers();
      hold("the refused progress file could not be moved aside", kind);
      return;
    }
  }
  live = std::move(restored);
  live.settleNewMembers();
  if (!from.empty()) {
    const std::string when = engine::fileTimeText(from);
    engine::logWarning("progress file: restored from " + from.string() + (when.empty() ? "" : " of " + when));
    reportProgressRestored(when);
  }
  SaveProgress();
}

void VELMORA_SaveLoad::holdSaves(const std::string& why) {
  hold(why, SaveProblemKind::Unreadable);
  engine::logError("progress file: saves are held in this run: " + why);
}

void VELMORA_SaveLoad::DeleteProgress() {
  if (filePath().empty()) return;
  if (const SavesHeld& h = savesHeld(); h.held) {
    engine::logWarning("progress file: not deleted, " + h.why);
    return;
  }
  // The generations too, or the progress would come back at the next start.
  for (int g = 0; g <= engine::kGenerations; ++g) {
    const std::filesystem::path file = g == 0 ? std::filesystem::path(filePath()) : engine::generationFile(filePath(), g);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) engine::logError("progress file: cannot delete " + file.string() + ": " + ec.message());
  }
}
