// The program's entry: the real system behind the entry routine's rules.
#include <malloc.h>

#include <iostream>
#include <optional>
#include <string>

#include "engine/SdlMessageBoxes.h"
#include "platform/InstallRoot.h"
#include "platform/InstanceLock.h"
#include "platform/StreamMessageBoxes.h"
#include "platform/x11/Connection.h"
#include "platform/x11/Windows.h"
#include "saver/Modes.h"
#include "saver/Preview.h"
#include "saver/Switches.h"

namespace {

using namespace corv;

class SystemStart final : public saver::StartServices {
 public:
  SystemStart()
      : lock_(platform::DefaultInstanceLockPath()), unshown_(std::cerr), messages_(unshown_) {}

  unsigned long FindWindowA(std::string_view title) override {
    return platform::x11::FindWindowA(x11_.Get(), title);
  }
  bool AnotherInstanceRunning() override { return lock_.AnotherInstanceRunning(); }
  // Said once, in every mode that uses the folder.
  std::string InstallPath() override {
    std::string path = platform::FindInstallPath();
    if (const std::optional<std::string> problem = platform::InstallFolderProblem(path)) {
      std::cerr << *problem << "\n";
    }
    return path;
  }
  platform::ScreenSize DesktopSize() override { return platform::x11::MeasureDesktop(x11_.Get()); }
  platform::MessageBoxes& Messages() override { return messages_; }
  int RunFullScreen(const saver::StartContext& context) override {
    return saver::RunFullScreen(context, x11_);
  }
  int RunPreview(std::int32_t previewParent, std::string_view previewId,
                 const std::string& installPath) override {
    return saver::RunPreview(previewParent, previewId, installPath);
  }
  int RunControlBox(const saver::StartContext&) override { return saver::RunControlBox(messages_); }

 private:
  // Taken in every mode and held while the program runs, so that a later "/s" sees it.
  platform::InstanceLock lock_;
  // The one X connection of the program's own, beside the toolkit's.
  platform::x11::Connection x11_;
  // A box that cannot be shown (no display) is written to standard error instead.
  platform::StreamMessageBoxes unshown_;
  engine::SdlMessageBoxes messages_;
};

}  // namespace

int main(int argc, char** argv) {
  // The display decodes its pictures on several threads. A bound set once stays where it is, so
  // the large buffers a decode frees go back to the system at once; glibc would otherwise raise
  // it as they are freed and keep them in each thread's heap, megabytes a thread.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  SystemStart system;
  return saver::Main(saver::CommandLineOf(argc, argv), system);
}
