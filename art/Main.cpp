// Writes every picture and the bubble sound of the aquarium into an install folder.
//
//   corvellanth-art --out DIR [--sheets DIR]
//
// --sheets also writes contact.png (every picture on a grid) and scene.png (the first-run
// scene) into DIR, for looking at the art.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "art/Catalogue.h"
#include "art/Files.h"
#include "art/Sheets.h"
#include "art/Sound.h"

namespace {

namespace art = corv::art;
namespace fs = std::filesystem;
using art::Format;

// An empty sheets path means that no sheets are wanted; out is required, which Parse enforces.
struct Options {
  fs::path out;
  fs::path sheets;
};

// Reads flags and values in pairs, so a valid argc is odd: the program name plus pairs. A flag
// without a value at the end is not read by the loop and is caught by the even argc. A repeated
// flag keeps its last value.
Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--out") {
      o.out = argv[i + 1];
    } else if (flag == "--sheets") {
      o.sheets = argv[i + 1];
    } else {
      throw std::runtime_error("unknown option " + flag);
    }
  }
  if (o.out.empty() || argc % 2 == 0)
    throw std::runtime_error("usage: corvellanth-art --out DIR [--sheets DIR]");
  return o;
}

// A sprite that reaches its border would show a cut edge on screen: the build fails on it.
void CheckMargin(const art::Picture& p, const art::Image& image) {
  // The exception names the picture and ends up in RenderAll's list of failures, so the other
  // pictures are still made.
  int margin = art::ClearMargin(image);
  if (margin < art::kMargin)
    throw std::runtime_error(p.path + " has only " + std::to_string(margin) +
                             " clear pixels at its border");
}

void Store(const fs::path& out, const art::Picture& p, art::Image& image) {
  fs::path file = out / p.path;
  switch (p.format) {
    case Format::kSprite:
      // Written before the check, so a sprite that fails it is on disk to be looked at. Tiny
      // sprites skip the check.
      art::WriteBmp32(file, image);
      CheckMargin(p, image);
      break;
    case Format::kTinySprite:
      art::WriteBmp32(file, image);
      break;
    case Format::kWater:
      art::WriteBmp24(file, image);
      break;
    case Format::kPng:
      art::WritePng(file, image);
      break;
  }
}

struct Rendered {
  art::Library library;
  std::vector<std::string> failures;
};

// Draws and writes the pictures on all cores; each picture is independent of the others.
Rendered RenderAll(const fs::path& out, const std::vector<art::Picture>& pictures) {
  // Sized in advance, so each thread writes to its own slot without a lock and no slot moves.
  std::vector<art::Image> images(pictures.size());
  std::atomic<std::size_t> next{0};
  std::mutex failureLock;
  std::vector<std::string> failures;
  auto worker = [&] {
    // The atomic increment hands each index to exactly one thread, and a thread that finishes
    // early simply takes the next.
    for (std::size_t i = next++; i < pictures.size(); i = next++) {
      try {
        images[i] = pictures[i].render();
        Store(out, pictures[i], images[i]);
      } catch (const std::exception& e) {
        // Only the failure list is shared for writing, so only it needs the lock.
        std::lock_guard lock(failureLock);
        failures.push_back(e.what());
      }
    }
  };
  // The library may report 0 when it cannot tell the number of cores; at least one worker must
  // run.
  unsigned n = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  art::Library library;
  // Runs after all joins, so no thread still uses the images. A picture whose drawing failed is
  // entered as an empty 0 x 0 Image.
  for (std::size_t i = 0; i < pictures.size(); ++i)
    library.emplace(pictures[i].path, std::move(images[i]));
  return {std::move(library), std::move(failures)};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = Parse(argc, argv);
    // An exception leaving a thread would end the program, so the sound thread stores its own here
    // and main throws it again.
    std::exception_ptr soundFailure;
    std::vector<art::Picture> pictures = art::Catalogue();
    art::CheckScenePictures(pictures);
    Rendered rendered;
    {
      // The jthread joins at the end of this block, even if RenderAll throws. That makes it sound
      // to read soundFailure afterwards and keeps options alive for the thread.
      std::jthread sound([&] {
        try {
          art::WriteWav(options.out / "bubbles1.wav", art::BubblingLoop(), art::kSoundRate);
        } catch (...) {
          soundFailure = std::current_exception();
        }
      });
      rendered = RenderAll(options.out, pictures);
    }
    if (soundFailure) std::rethrow_exception(soundFailure);
    art::Library& library = rendered.library;
    // Composed from the finished pictures, so it has to wait for RenderAll.
    art::WriteBmp8(options.out / "Misc/preview.bmp", art::Quantised(art::PreviewStill(library)));
    if (!options.sheets.empty()) {
      art::Image scene = art::FirstRunScene(library, false);
      art::WritePng(options.sheets / "scene.png", scene);
      std::vector<std::string> order;
      for (const art::Picture& p : pictures) order.push_back(p.path);
      art::Image sheet = art::ContactSheet(library, order);
      art::WritePng(options.sheets / "contact.png", sheet);
    }
    // Picture failures are reported only here, after the preview and sheets are written, and make
    // the exit code 1 so that a build stops.
    for (const std::string& f : rendered.failures) std::cerr << "corvellanth-art: " << f << "\n";
    if (!rendered.failures.empty()) return 1;
  } catch (const std::exception& e) {
    std::cerr << "corvellanth-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
