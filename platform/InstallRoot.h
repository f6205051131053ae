#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corv::platform {

// The install folder with a trailing "/": `home` when it is given and not empty, otherwise
// ../lib/corvellanth4/ beside the folder of `executable`, so that both the build tree and an
// installed prefix find their pictures, sound and help program.
std::string InstallPathFor(std::optional<std::string_view> home, std::string_view executable);

// The same for a program that lives in the install folder itself (the control box): `home`
// when it is given and not empty, otherwise the folder of `executable`.
std::string ResidentInstallPathFor(std::optional<std::string_view> home,
                                   std::string_view executable);

// InstallPathFor($CORVELLANTH_HOME, the running executable as /proc/self/exe names it).
std::string FindInstallPath();

// ResidentInstallPathFor($CORVELLANTH_HOME, the running executable).
std::string FindResidentInstallPath();

// The install folder that came with the running executable, whatever $CORVELLANTH_HOME says:
// where the programs it starts in place of itself live.
std::string OwnInstallPath();

// Why the install folder cannot be used (it does not exist, is no folder, or cannot be read),
// as a line to say on standard error; nullopt when it can be used.
std::optional<std::string> InstallFolderProblem(const std::string& installPath);

// The line that names the files the program looked for in the install folder and did not
// find (`missing`: their paths as the program asked for them), at most a few of them by name;
// empty when none is missing.
std::string MissingFilesNote(const std::string& installPath,
                             const std::vector<std::string>& missing);

}  // namespace corv::platform
