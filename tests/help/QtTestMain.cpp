#include <gtest/gtest.h>

#include <QApplication>

// The Qt tests run without a screen; test discovery runs this program too, before CTest's
// environment applies, so the platform is chosen here when nobody chose one.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
