/*
 * Turns a path in either separator style and any letter case into one that exists. ResolvePath
 * tries the whole path first, which spares listing folders in the usual case. Otherwise it walks
 * the components from the left, and `resolved` grows by one existing name at a time, so each
 * lookup happens in a folder already found.
 */
#include "platform/PathResolver.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/AsciiCase.h"

namespace corv::platform {

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  // An error, such as a folder that may not be searched, counts as not existing.
  std::error_code error;
  return fs::exists(path, error);
}

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

// The parts are views into `path`, which must outlive them. Empty parts are dropped: "a//b/" gives
// "a" and "b".
std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The entry of `folder` named `name` in another letter case, if one exists.
std::optional<std::string> EntryInAnotherCase(const std::string& folder, std::string_view name) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? "." : folder, error);
  if (error) return std::nullopt;
  std::optional<std::string> best;
  for (const fs::directory_entry& entry : entries) {
    std::string entryName = entry.path().filename().string();
    // A link whose target is gone is listed but fails Exists, so it is passed over.
    if (!SameName(entryName, name) || !Exists(Join(folder, entryName))) continue;
    // Listing order is unspecified; taking the smallest name makes the result repeatable: "Foo"
    // wins over "fOO".
    if (!best || entryName < *best) best = std::move(entryName);
  }
  return best;
}

}  // namespace

std::optional<std::string> ResolvePath(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::string unified(path);
  std::replace(unified.begin(), unified.end(), '\\', '/');
  if (Exists(unified)) return unified;

  std::string resolved = unified.front() == '/' ? "/" : "";
  for (std::string_view part : Components(unified)) {
    const std::string exact = Join(resolved, part);
    if (Exists(exact)) {
      resolved = exact;
      continue;
    }
    const std::optional<std::string> other = EntryInAnotherCase(resolved, part);
    if (!other) return std::nullopt;
    resolved = Join(resolved, *other);
  }
  // Components drops a closing slash, so it is put back here.
  if (unified.back() == '/' && resolved.back() != '/') resolved += '/';
  return resolved;
}

}  // namespace corv::platform
