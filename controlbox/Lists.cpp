/*
 * Supplies names for two of the dialog's lists, bitmap files found in a folder and font families
 * cleaned of repeats. Both compare names through the platform's case-folding helpers.
 */
#include "controlbox/Lists.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/AsciiCase.h"

namespace corv::controlbox {

namespace {

bool FoldedLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return platform::FoldCase(x) < platform::FoldCase(y);
  });
}

}  // namespace

bool IsWaterBitmapName(std::string_view name) {
  constexpr std::string_view kExtension = ".bmp";
  // The size test must come before substr: a three-letter name would make the start offset wrap
  // round and substr throw.
  return !name.empty() && name.front() != '.' && name.size() > kExtension.size() &&
         platform::SameName(name.substr(name.size() - kExtension.size()), kExtension);
}

std::vector<std::string> WaterBitmaps(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overloads do not throw; a listing that fails midway ends the loop and keeps the
  // names found so far.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code statError;
    if (IsWaterBitmapName(name) && entry->is_regular_file(statError)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> FontList(std::vector<std::string> families) {
  // std::unique drops only neighbours, so sorting comes first.
  std::stable_sort(families.begin(), families.end(), FoldedLess);
  const auto same = [](const std::string& a, const std::string& b) {
    return platform::SameName(a, b);
  };
  families.erase(std::unique(families.begin(), families.end(), same), families.end());
  return families;
}

}  // namespace corv::controlbox
