#pragma once

// What the fuzz targets and the regular tests that replay their findings share.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace corv::fuzz {

// A check found a fault: it is said on standard error and the target stops as a crash does,
// so that libFuzzer keeps the input as a finding.
inline void StopOn(const std::string& problem) {
  if (problem.empty()) return;
  std::fprintf(stderr, "finding: %s\n", problem.c_str());
  std::abort();
}

// A folder of this process's own where a check may write files, under the temporary folder
// (which the fuzz runner puts in memory, so that a file per input costs little).
inline std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("corvellanth-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

// A file of `bytes` in `folder`, alone there: whatever the folder held is removed first.
inline std::filesystem::path FileAlone(const std::filesystem::path& folder, std::string_view name,
                                       std::string_view bytes) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / name;
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
  return file;
}

// Reads a check's choices from the input, byte by byte: once it runs out, every choice is 0.
class Choices {
 public:
  explicit Choices(std::string_view data) : data_(data) {}

  bool Empty() const { return data_.empty(); }
  unsigned char Byte() {
    if (data_.empty()) return 0;
    const unsigned char b = static_cast<unsigned char>(data_.front());
    data_.remove_prefix(1);
    return b;
  }
  // A text of up to `most` bytes, its length taken first.
  std::string Text(std::size_t most) {
    const std::size_t length = std::min<std::size_t>(Byte() % (most + 1), data_.size());
    std::string text(data_.substr(0, length));
    data_.remove_prefix(length);
    return text;
  }

 private:
  std::string_view data_;
};

}  // namespace corv::fuzz
