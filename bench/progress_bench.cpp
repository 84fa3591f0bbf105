// The progress file: a save (two serialisations, one digest, the crash-safe
// write with its fsyncs) and a load of a record with 200 lock entries,
// against a plain write + fsync of the same bytes in the same run.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/process_context.h"
#include "engine/platform/log.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"

namespace {

std::filesystem::path benchFolder() {
  auto dir = std::filesystem::temp_directory_path() / ("salon-progress-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// 200 lock entries: 40 characters and 160 item flags across the lists.
void fillRecord() {
  SaveData& s = SaveData::Instance();
  s.Players.assign(40, PlayerProps{});
  s.UniCornMode2Items.HairLock.assign(40, true);
  s.UniCornMode2Items.DressLock.assign(40, false);
  s.SalonDressUpItems.Dresslock.assign(40, true);
  s.SalonDressUpMode1Items.Glasseslock.assign(40, false);
  s.Coins = 123456;
}

void BM_Progress_Save(benchmark::State& state) {
  const auto dir = benchFolder();
  engine::ProcessContext::reset(dir);
  fillRecord();
  for (auto _ : state) VELMORA_SaveLoad::SaveProgress();
  engine::ProcessContext::reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Progress_Save)->Unit(benchmark::kMicrosecond);

void BM_Baseline_PlainWriteFsync(benchmark::State& state) {
  const auto dir = benchFolder();
  engine::ProcessContext::reset(dir);
  fillRecord();
  VELMORA_SaveLoad::SaveProgress();
  std::ifstream in(VELMORA_SaveLoad::filePath());
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string target = (dir / "plain.json").string();
  for (auto _ : state) {
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
  }
  engine::ProcessContext::reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Baseline_PlainWriteFsync)->Unit(benchmark::kMicrosecond);

void BM_Progress_Load(benchmark::State& state) {
  const auto dir = benchFolder();
  engine::ProcessContext::reset(dir);
  fillRecord();
  VELMORA_SaveLoad::SaveProgress();
  engine::setLogStderrLevel(engine::LogLevel::Warning);  // the load logs its path each time
  for (auto _ : state) VELMORA_SaveLoad::LoadProgress();
  engine::setLogStderrLevel(engine::LogLevel::Info);
  engine::ProcessContext::reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Progress_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
