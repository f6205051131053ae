// The control box program: the settings dialog that "corvellanth /c" replaces itself with. It
// lives in the install folder, so the screen saver's own start never loads the toolkit.
#include <QApplication>
#include <iostream>

#include "controlbox/QtServices.h"
#include "controlbox/SetupWindow.h"
#include "platform/InstallRoot.h"
#include "platform/InstanceLock.h"
#include "platform/Shell.h"
#include "platform/x11/Connection.h"
#include "settings/FileStore.h"

namespace {

// Without a screen the toolkit would end the program with an abort; say why instead.
bool ScreenAvailable() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         corv::platform::x11::Connection().Get() != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace corv;
  if (!ScreenAvailable()) {
    std::cerr << "corvellanth: the control box needs a display, and none could be opened\n";
    return 1;
  }
  QApplication app(argc, argv);
  // A running control box is a running copy of the program, as the "/s" start asks.
  platform::InstanceLock lock(platform::DefaultInstanceLockPath());
  settings::FileStore store(settings::FileStore::DefaultPath());
  controlbox::QtMessageBoxes messages;
  platform::SystemShell shell;
  controlbox::QtScreenFonts fonts;
  controlbox::SetupWindow window(
      {store, messages, shell, fonts, platform::FindResidentInstallPath(),
       controlbox::WebsiteAddress(QStringLiteral(CORVELLANTH_WEBSITE),
                                  QCoreApplication::applicationDirPath())});
  window.Load();
  window.ShowCentred();
  return app.exec();
}
