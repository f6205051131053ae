#include <QApplication>
#include <QIcon>

#include "help/HelpWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The topic files lie beside the program; the icon in the install folder's Misc folder.
  const QString folder = QCoreApplication::applicationDirPath();
  corv::help::HelpWindow window(folder);
  window.setWindowIcon(QIcon(folder + QStringLiteral("/../Misc/icon.png")));
  window.show();
  return app.exec();
}
