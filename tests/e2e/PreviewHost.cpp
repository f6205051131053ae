// A screen-saver host for the end-to-end tests of the preview: it makes a window of its own,
// starts the program with "/p <window id>" in it, and watches what the program does there.
//   preview_host picture PROGRAM      the picture at the top-left, the child following the
//                                     window's size, the program ending with the window
//   preview_host no-picture PROGRAM   the same without a picture: the plain background
//   preview_host picture-argb PROGRAM the picture in a host's window with alpha
//   preview_host hex-id PROGRAM       the window id as X tools print it, "0x" and hex digits
//   preview_host no-window PROGRAM    "/p" without a usable window ends at once, naming the id
//   preview_host second PROGRAM       "/s" while the preview runs ends at once, quietly
//   preview_host show PROGRAM SECONDS a window with the preview, to look at
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BmpSamples.h"
#include "TempFolder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using corv::testing::BmpWriter;
using corv::testing::TempFolder;

// How long a wait for the program may last: on a busy machine, under the sanitizers, a start
// or an end can take seconds; what never comes still fails the test.
constexpr auto kPatience = 30s;

constexpr std::uint32_t kPlainBackground = 0xC0C0C0;
constexpr int kPictureWidth = 153;
constexpr int kPictureHeight = 115;

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The program under test, ended by force if a check fails while it runs.
class Program {
 public:
  // `errors`: a file that receives the program's standard error, if not empty.
  Program(const std::string& path, const std::vector<std::string>& arguments,
          const std::string& errors = "") {
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty()) {
      posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0600);
    }
    const int started = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Check(started == 0, "cannot start " + path);
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    pid_ = 0;
    status_ = status;
    return false;
  }
  // Waits for the program to end by itself; its exit status, or -1 when it did not end.
  int ExitStatus(std::chrono::milliseconds limit) {
    if (!WaitFor([this] { return !Running(); }, limit)) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }

 private:
  pid_t pid_ = 0;
  int status_ = 0;
};

class Host {
 public:
  Host() : display_(XOpenDisplay(nullptr)) { Check(display_ != nullptr, "no X display"); }
  ~Host() { XCloseDisplay(display_); }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // A window of the default visual, or of a 32-bit one with alpha as compositing hosts use.
  Window MakeWindow(int width, int height, int depth = 0) {
    XVisualInfo info{};
    info.visual = DefaultVisual(display_, DefaultScreen(display_));
    info.depth = DefaultDepth(display_, DefaultScreen(display_));
    if (depth != 0) {
      Check(XMatchVisualInfo(display_, DefaultScreen(display_), depth, TrueColor, &info),
            "no " + std::to_string(depth) + "-bit visual");
    }
    XSetWindowAttributes attributes{};
    attributes.colormap =
        XCreateColormap(display_, DefaultRootWindow(display_), info.visual, AllocNone);
    attributes.border_pixel = 0;
    attributes.background_pixel = 0xFFFFFFFF;
    const Window w =
        XCreateWindow(display_, DefaultRootWindow(display_), 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, info.depth, InputOutput, info.visual,
                      CWColormap | CWBorderPixel | CWBackPixel, &attributes);
    XStoreName(display_, w, "Screen saver host");
    XMapWindow(display_, w);
    XSync(display_, False);
    return w;
  }
  void Resize(Window w, int width, int height) {
    XResizeWindow(display_, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
  }
  void Destroy(Window w) {
    XDestroyWindow(display_, w);
    XSync(display_, False);
  }

  std::vector<Window> Children(Window w) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, w, &root, &parent, &children, &count)) return {};
    std::vector<Window> list(children, children + count);
    if (children) XFree(children);
    return list;
  }
  bool Viewable(Window w, int width, int height) {
    XWindowAttributes a{};
    return XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable && a.width == width &&
           a.height == height && a.x == 0 && a.y == 0;
  }
  // The colour 0xRRGGBB of one pixel of a window on the screen.
  std::uint32_t Pixel(Window w, int x, int y) {
    XWindowAttributes a{};
    XGetWindowAttributes(display_, w, &a);
    const unsigned long value = RawPixel(w, x, y);
    auto component = [value](unsigned long mask) {
      const unsigned long field = (value & mask) >> std::countr_zero(mask);
      return static_cast<std::uint32_t>(field * 255 / (mask >> std::countr_zero(mask)));
    };
    return component(a.visual->red_mask) << 16 | component(a.visual->green_mask) << 8 |
           component(a.visual->blue_mask);
  }

  // Whether the bits of a pixel outside the colour masks (a 32-bit window's alpha) are set.
  bool Opaque(Window w, int x, int y) {
    XWindowAttributes a{};
    XGetWindowAttributes(display_, w, &a);
    const unsigned long all = (1UL << a.depth) - 1;
    const unsigned long other =
        all & ~(a.visual->red_mask | a.visual->green_mask | a.visual->blue_mask);
    return (RawPixel(w, x, y) & other) == other;
  }

 private:
  unsigned long RawPixel(Window w, int x, int y) {
    XImage* image = XGetImage(display_, w, x, y, 1, 1, AllPlanes, ZPixmap);
    Check(image != nullptr, "cannot read the window's pixels");
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
  }

  Display* display_;
};

// The test picture: 16 colours in 8 x 8 blocks, and a corner pixel of its own.
std::vector<std::uint32_t> Palette() {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 16; ++i)
    palette.push_back((i * 16) << 16 | (255 - i * 8) << 8 | 40);
  palette.push_back(0xFF2000);
  return palette;
}
std::uint32_t PictureIndex(int x, int y) {
  if (x == kPictureWidth - 1 && y == kPictureHeight - 1) return 16;
  return static_cast<std::uint32_t>((x / 8 + y / 8) % 16);
}
std::uint32_t PictureColour(int x, int y) { return Palette()[PictureIndex(x, y)]; }

void WritePicture(const TempFolder& home) {
  const std::vector<std::uint8_t> bmp =
      BmpWriter::Write(kPictureWidth, kPictureHeight, 8, PictureIndex, Palette());
  home.Write("Misc/preview.bmp", std::string(bmp.begin(), bmp.end()));
}

// The program's own window inside `parent`, once it is shown there with the given size.
Window WaitForPreview(Host& host, Window parent, int width, int height) {
  Window found = None;
  const bool shown = WaitFor(
      [&] {
        for (Window child : host.Children(parent)) {
          if (host.Viewable(child, width, height)) found = child;
        }
        return found != None;
      },
      kPatience);
  Check(shown, "no preview window of " + std::to_string(width) + " x " + std::to_string(height) +
                   " in the host's window");
  return found;
}

void ExpectPixel(Host& host, Window w, int x, int y, std::uint32_t colour) {
  std::uint32_t seen = 0;
  const bool ok = WaitFor([&] { return (seen = host.Pixel(w, x, y)) == colour; }, kPatience);
  Check(ok, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                std::to_string(seen) + ", expected " + std::to_string(colour));
}

// Points inside the picture and points beside it, in a window of the given size.
void ExpectPicture(Host& host, Window preview, bool withPicture, int width, int height) {
  for (auto [x, y] :
       {std::pair{0, 0}, std::pair{kPictureWidth - 1, 0}, std::pair{0, kPictureHeight - 1},
        std::pair{77, 58}, std::pair{kPictureWidth - 1, kPictureHeight - 1}}) {
    if (x < width && y < height) {
      ExpectPixel(host, preview, x, y, withPicture ? PictureColour(x, y) : kPlainBackground);
    }
  }
  for (auto [x, y] : {std::pair{kPictureWidth, 0}, std::pair{0, kPictureHeight},
                      std::pair{width - 1, height - 1}}) {
    if (x < width && y < height && (x >= kPictureWidth || y >= kPictureHeight)) {
      ExpectPixel(host, preview, x, y, kPlainBackground);
    }
  }
}

void UseFoldersOfItsOwn(const TempFolder& home, const TempFolder& runtime,
                        const TempFolder& config) {
  setenv("CORVELLANTH_HOME", home.Path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
}

// `depth`: that of the host's window, 0 for the screen's own.
void PreviewFollowsItsParent(const std::string& program, bool withPicture, int depth) {
  TempFolder home, runtime, config;
  if (withPicture) WritePicture(home);
  UseFoldersOfItsOwn(home, runtime, config);
  Host host;
  const Window parent = host.MakeWindow(400, 300, depth);
  Program preview(program, {"/p", std::to_string(parent)});

  Window child = WaitForPreview(host, parent, 400, 300);
  ExpectPicture(host, child, withPicture, 400, 300);
  Check(host.Opaque(child, 0, 0) && host.Opaque(child, 300, 200), "the preview is not opaque");

  host.Resize(parent, 120, 90);
  child = WaitForPreview(host, parent, 120, 90);
  ExpectPicture(host, child, withPicture, 120, 90);
  host.Resize(parent, 500, 350);
  child = WaitForPreview(host, parent, 500, 350);
  ExpectPicture(host, child, withPicture, 500, 350);

  Check(preview.Running(), "the preview ended while its window was there");
  host.Destroy(parent);
  const int status = preview.ExitStatus(kPatience);
  Check(status == 0, "the preview did not end by itself with status 0 when its window went: " +
                         std::to_string(status));
  Check(std::filesystem::is_empty(config.Path()), "the preview wrote settings");
}

std::string Hex(Window w, const char* prefix) {
  std::ostringstream text;
  text << prefix << std::hex << w;
  return text.str();
}

std::string Contents(const std::string& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PreviewInAWindowGivenInHex(const std::string& program) {
  TempFolder home, runtime, config;
  WritePicture(home);
  UseFoldersOfItsOwn(home, runtime, config);
  Host host;
  for (const char* prefix : {"0x", "0X"}) {
    const Window parent = host.MakeWindow(200, 150);
    Program preview(program, {"/p", Hex(parent, prefix)});
    ExpectPicture(host, WaitForPreview(host, parent, 200, 150), true, 200, 150);
    host.Destroy(parent);
    Check(preview.ExitStatus(kPatience) == 0, "the preview did not end with its window");
  }
}

// Each line ends the program at once; what it says names the id as the line gives it.
void PreviewWithoutAWindowEndsAtOnce(const std::string& program) {
  TempFolder home, runtime, config;
  UseFoldersOfItsOwn(home, runtime, config);
  Host host;
  const Window gone = host.MakeWindow(50, 50);
  host.Destroy(gone);
  struct Line {
    std::vector<std::string> arguments;
    std::string said;
  };
  const std::vector<Line> lines = {
      {{"/p"}, "/p needs the id of a window"},
      {{"/p", "0"}, "0 is no window id"},
      {{"/p", "12ab"}, "12ab is no window id"},
      {{"/p:-5"}, "-5 is no window id"},
      {{"/p", std::to_string(gone)}, std::to_string(gone) + " is no window to show"},
      {{"/p", Hex(gone, "0X")}, Hex(gone, "0X") + " is no window to show"},
  };
  const std::string errors = home / "errors.txt";
  for (const Line& line : lines) {
    std::string shown;
    for (const std::string& part : line.arguments) shown += part + " ";
    Program preview(program, line.arguments, errors);
    const int status = preview.ExitStatus(kPatience);
    Check(status == 0,
          "\"" + shown + "\" did not end at once with status 0: " + std::to_string(status));
    const std::string said = Contents(errors);
    Check(said.find(line.said) != std::string::npos,
          "\"" + shown + "\" said \"" + said + "\", not \"" + line.said + "\"");
  }
  Check(std::filesystem::is_empty(config.Path()), "the preview wrote settings");
}

// The preview holds the instance lock; a screen saver started meanwhile with "/s", and no
// "Display Properties" window open, ends before it loads anything.
void SecondInstanceEndsAtOnce(const std::string& program) {
  TempFolder home, runtime, config;
  UseFoldersOfItsOwn(home, runtime, config);
  Host host;
  const Window parent = host.MakeWindow(200, 150);
  Program preview(program, {"/p", std::to_string(parent)});
  WaitForPreview(host, parent, 200, 150);

  const std::string errors = home / "errors.txt";
  Program second(program, {"/s"}, errors);
  const int status = second.ExitStatus(kPatience);
  Check(status == 0,
        "a second \"/s\" did not end at once with status 0: " + std::to_string(status));
  Check(std::filesystem::file_size(errors) == 0, "a second \"/s\" went on to a mode");
  Check(std::filesystem::is_empty(config.Path()), "a second \"/s\" wrote settings");
  host.Destroy(parent);
  Check(preview.ExitStatus(kPatience) == 0, "the preview did not end with its window");
}

void Show(const std::string& program, int seconds) {
  Host host;
  const Window parent = host.MakeWindow(400, 300);
  Program preview(program, {"/p", std::to_string(parent)});
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  host.Destroy(parent);
  Check(preview.ExitStatus(kPatience) == 0, "the preview did not end with its window");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  try {
    if (mode == "picture" || mode == "no-picture") {
      PreviewFollowsItsParent(argv[2], mode == "picture", 0);
    } else if (mode == "picture-argb") {
      PreviewFollowsItsParent(argv[2], true, 32);
    } else if (mode == "hex-id") {
      PreviewInAWindowGivenInHex(argv[2]);
    } else if (mode == "no-window") {
      PreviewWithoutAWindowEndsAtOnce(argv[2]);
    } else if (mode == "second") {
      SecondInstanceEndsAtOnce(argv[2]);
    } else if (mode == "show" && argc > 3) {
      Show(argv[2], std::atoi(argv[3]));
    } else {
      std::cerr << "usage: preview_host picture|no-picture|picture-argb|hex-id|no-window|second "
                   "PROGRAM\n"
                   "       preview_host show PROGRAM SECONDS\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "FAIL: " << e.what() << "\n";
    return 1;
  }
  std::cout << "PASS\n";
  return 0;
}
