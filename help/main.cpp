#include <QApplication>

#include "help/HelpWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The topic files lie beside the program.
  corv::help::HelpWindow window(QCoreApplication::applicationDirPath());
  window.show();
  return app.exec();
}
