// Writes the settings file of a first run, as the program writes it, to the path given: a seed
// of the settings fuzz targets.
#include <filesystem>

#include "settings/FileStore.h"
#include "settings/Schema.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::remove(argv[1]);
  corv::settings::FileStore store(argv[1]);
  corv::settings::SetRegistry(store);
  return 0;
}
