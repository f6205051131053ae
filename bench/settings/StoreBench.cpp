// The display's load reads all 186 keys from the real file; the first run writes them all; the
// custom placement mode and the control box write one key at a time.
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "settings/FileStore.h"
#include "settings/Schema.h"

namespace {

namespace fs = std::filesystem;
using corv::settings::FileStore;

fs::path FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / "corv-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern;
}

fs::path FreshStoreFile() {
  const fs::path file = FreshFolder() / "settings.ini";
  FileStore store(file);
  corv::settings::SetRegistry(store);
  return file;
}

void BM_ReadAllKeysOfALoad(benchmark::State& state) {
  const fs::path file = FreshStoreFile();
  for (auto _ : state) {
    FileStore store(file);  // a new run of the display: nothing cached yet
    for (const auto& def : corv::settings::Schema())
      benchmark::DoNotOptimize(store.ReadSetting(def.section, def.key, "1"));
  }
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_ReadAllKeysOfALoad)->Unit(benchmark::kMillisecond);

void BM_FirstRun(benchmark::State& state) {
  const fs::path folder = FreshFolder();
  const fs::path file = folder / "settings.ini";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(file);
    state.ResumeTiming();
    FileStore store(file);
    corv::settings::SetRegistry(store);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_FirstRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_WriteOneKey(benchmark::State& state) {
  const fs::path file = FreshStoreFile();
  FileStore store(file);
  int x = 0;
  for (auto _ : state) store.WriteSetting("Positions", "CastleX", std::to_string(++x % 800));
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
