// Any bytes as a help topic, read and laid out.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "RtfChecks.h"

// Qt's font database keeps every family the inputs name, by design: no leak to report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corv::fuzz;
  StopOn(RtfProblem({reinterpret_cast<const char*>(data), size}));
  return 0;
}
