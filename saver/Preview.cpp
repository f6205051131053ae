/*
 * Shows the preview picture inside a window owned by another program and turns the way that ended
 * into an exit status. The id is checked first, then ShowInHostWindow gets two callbacks, one to
 * load the picture and one to report an unsuitable window. Problems are told on standard error.
 */
#include "saver/Preview.h"

#include <iostream>
#include <optional>

#include "platform/Bmp.h"
#include "platform/InstallRoot.h"
#include "platform/PathResolver.h"
#include "platform/x11/HostedPicture.h"

namespace corv::saver {

namespace {

constexpr const char* kPictureName = "Misc/preview.bmp";
constexpr const char* kIdForms = "give it in decimal, or in hexadecimal after 0x";

std::optional<platform::Picture> LoadPicture(const std::string& installPath) {
  const std::optional<std::string> path = platform::ResolvePath(installPath + kPictureName);
  // With no resolved path, the message can only name the path that was asked for; the read error
  // below names the resolved one.
  if (!path) {
    // A folder that cannot be used at all has been named already.
    if (!platform::InstallFolderProblem(installPath)) {
      std::cerr << "corvellanth: the preview picture " << installPath << kPictureName
                << " is missing\n";
    }
    return std::nullopt;
  }
  std::optional<platform::Picture> picture = platform::ReadBmpFile(*path);
  if (!picture) std::cerr << "corvellanth: cannot read the preview picture " << *path << "\n";
  return picture;
}

}  // namespace

int RunPreview(std::int32_t previewParent, std::string_view previewId,
               const std::string& installPath) {
  // Empty id text means none was given; otherwise the text is quoted back.
  if (previewParent <= 0) {
    if (previewId.empty()) {
      std::cerr << "corvellanth: /p needs the id of a window to show the preview in\n";
    } else {
      std::cerr << "corvellanth: " << previewId << " is no window id (" << kIdForms << ")\n";
    }
    return 0;
  }
  const auto picture = [&] { return LoadPicture(installPath); };
  const auto cannotShowPicture = [] {
    std::cerr << "corvellanth: the preview picture needs a true-colour window\n";
  };
  // The check above leaves 1 to 2147483647, so the cast keeps the value; -1 would have become a
  // huge id.
  switch (platform::x11::ShowInHostWindow(static_cast<unsigned long>(previewParent), "Preview",
                                          picture, cannotShowPicture)) {
    // Only a missing display gives status 1; a bad id or a vanished host gives 0.
    case platform::x11::HostedEnd::kNoDisplay:
      std::cerr << "corvellanth: no X display to show the preview on\n";
      return 1;
    case platform::x11::HostedEnd::kNoHostWindow:
      std::cerr << "corvellanth: " << previewId << " is no window to show the preview in\n";
      return 0;
    case platform::x11::HostedEnd::kHostGone:
      return 0;
  }
  return 0;
}

}  // namespace corv::saver
