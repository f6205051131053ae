// Writes the beginning of a wave file as a wave file of its own, its chunks up to the data and
// the first bytes of the data: a seed of the sound fuzz target small enough to mutate quickly.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void Put32(std::string& bytes, std::size_t at, std::size_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t data = bytes.find("data");
  if (data == std::string::npos || data + 8 > bytes.size()) return 1;
  const std::size_t kept = std::min<std::size_t>(512, bytes.size() - data - 8);
  bytes.resize(data + 8 + kept);
  Put32(bytes, 4, bytes.size() - 8);
  Put32(bytes, data + 4, kept);
  std::ofstream(argv[2], std::ios::binary) << bytes;
  return 0;
}
