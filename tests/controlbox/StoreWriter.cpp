// Another program writing the settings file: store_writer FILE COUNT writes the keys
// Positions/Writer0 ... Writer<COUNT-1> one write at a time, as the display's placement does.
#include <cstdlib>
#include <string>

#include "settings/FileStore.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  corv::settings::FileStore store(argv[1]);
  const int count = std::atoi(argv[2]);
  for (int i = 0; i < count; ++i) {
    store.WriteSetting("Positions", "Writer" + std::to_string(i), std::to_string(i));
  }
  return 0;
}
