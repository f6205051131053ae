#include "saver/Preview.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/Bmp.h"
#include "platform/InstallRoot.h"
#include "platform/PathResolver.h"
#include "platform/x11/ErrorTrap.h"

namespace corv::saver {

namespace {

// The grey a window shows where nothing is drawn on it.
constexpr std::uint32_t kPlainBackground = 0xC0C0C0;
constexpr const char* kPictureName = "Misc/preview.bmp";
constexpr const char* kIdForms = "give it in decimal, or in hexadecimal after 0x";

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

std::optional<platform::Picture> LoadPicture(const std::string& installPath) {
  const std::optional<std::string> path = platform::ResolvePath(installPath + kPictureName);
  if (!path) {
    // A folder that cannot be used at all has been named already.
    if (!platform::InstallFolderProblem(installPath)) {
      std::cerr << "corvellanth: the preview picture " << installPath << kPictureName
                << " is missing\n";
    }
    return std::nullopt;
  }
  std::optional<platform::Picture> picture = platform::ReadBmpFile(*path);
  if (!picture) std::cerr << "corvellanth: cannot read the preview picture " << *path << "\n";
  return picture;
}

unsigned long ScaledInto(std::uint32_t component, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  return ((component * top + 127) / 255) << shift;
}

// The pixel value of a colour 0xRRGGBB in a true-colour visual of the given depth. Bits
// outside the colour masks (the alpha of a 32-bit visual) are set, so the picture is opaque.
unsigned long PixelOf(std::uint32_t rgb, const Visual& visual, int depth) {
  const unsigned long colours = visual.red_mask | visual.green_mask | visual.blue_mask;
  const unsigned long allBits = depth >= 64 ? ~0UL : (1UL << depth) - 1;
  return ScaledInto(rgb >> 16 & 0xFF, visual.red_mask) |
         ScaledInto(rgb >> 8 & 0xFF, visual.green_mask) | ScaledInto(rgb & 0xFF, visual.blue_mask) |
         (allBits & ~colours);
}

class PreviewWindow {
 public:
  PreviewWindow(Display* display, Window parent, const XWindowAttributes& parentAttributes,
                const std::optional<platform::Picture>& picture)
      : display_(display), parent_(parent) {
    const bool trueColour = parentAttributes.visual->c_class == TrueColor;
    const unsigned long background =
        trueColour ? PixelOf(kPlainBackground, *parentAttributes.visual, parentAttributes.depth)
                   : BlackPixelOfScreen(parentAttributes.screen);
    window_ = XCreateSimpleWindow(display_, parent_, 0, 0, Side(parentAttributes.width),
                                  Side(parentAttributes.height), 0, background, background);
    XStoreName(display_, window_, "Preview");
    XSelectInput(display_, window_, ExposureMask | StructureNotifyMask);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    if (picture && trueColour) {
      MakePicturePixmap(*picture, *parentAttributes.visual, parentAttributes.depth);
    } else if (picture) {
      std::cerr << "corvellanth: the preview picture needs a true-colour window\n";
    }
    XMapWindow(display_, window_);
  }

  ~PreviewWindow() {
    if (pixmap_ != None) XFreePixmap(display_, pixmap_);
    XFreeGC(display_, gc_);
    if (!gone_) XDestroyWindow(display_, window_);
  }

  PreviewWindow(const PreviewWindow&) = delete;
  PreviewWindow& operator=(const PreviewWindow&) = delete;

  // Handles the window's events until the host's window, and with it this one, is destroyed.
  void Run() {
    while (!gone_) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event);
    }
  }

 private:
  // X has no windows of size 0; a parent always has at least 1 x 1.
  static unsigned int Side(int length) { return static_cast<unsigned int>(std::max(length, 1)); }

  void MakePicturePixmap(const platform::Picture& picture, Visual& visual, int depth) {
    const auto width = static_cast<unsigned int>(picture.width);
    const auto height = static_cast<unsigned int>(picture.height);
    XImage* image = XCreateImage(display_, &visual, static_cast<unsigned int>(depth), ZPixmap, 0,
                                 nullptr, width, height, 32, 0);
    if (!image) return;
    image->data =
        static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * height));
    if (!image->data) {
      XDestroyImage(image);
      return;
    }
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        XPutPixel(image, x, y, PixelOf(picture.At(x, y) & 0xFFFFFF, visual, depth));
      }
    }
    pixmap_ = XCreatePixmap(display_, window_, width, height, static_cast<unsigned int>(depth));
    XPutImage(display_, pixmap_, gc_, image, 0, 0, 0, 0, width, height);
    XDestroyImage(image);
    pictureWidth_ = width;
    pictureHeight_ = height;
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case Expose:
        if (event.xexpose.count == 0) Draw();
        break;
      case ConfigureNotify:
        if (event.xconfigure.window == parent_) {
          XResizeWindow(display_, window_, Side(event.xconfigure.width),
                        Side(event.xconfigure.height));
        }
        break;
      case DestroyNotify:
        if (event.xdestroywindow.window == parent_ || event.xdestroywindow.window == window_) {
          gone_ = true;
        }
        break;
      default:
        break;
    }
  }

  void Draw() {
    if (pixmap_ == None) return;
    XCopyArea(display_, pixmap_, window_, gc_, 0, 0, pictureWidth_, pictureHeight_, 0, 0);
    XFlush(display_);
  }

  Display* display_;
  Window parent_;
  Window window_ = None;
  GC gc_ = nullptr;
  Pixmap pixmap_ = None;
  unsigned int pictureWidth_ = 0;
  unsigned int pictureHeight_ = 0;
  bool gone_ = false;
};

}  // namespace

int RunPreview(std::int32_t previewParent, std::string_view previewId,
               const std::string& installPath) {
  if (previewParent <= 0) {
    if (previewId.empty()) {
      std::cerr << "corvellanth: /p needs the id of a window to show the preview in\n";
    } else {
      std::cerr << "corvellanth: " << previewId << " is no window id (" << kIdForms << ")\n";
    }
    return 0;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::cerr << "corvellanth: no X display to show the preview on\n";
    return 1;
  }
  platform::x11::ErrorTrap trap(display.get());
  const auto parent = static_cast<Window>(previewParent);
  // The host's window is watched before its size is asked, so that its end cannot slip by
  // between the two.
  XSelectInput(display.get(), parent, StructureNotifyMask);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display.get(), parent, &attributes) || trap.Failed()) {
    std::cerr << "corvellanth: " << previewId << " is no window to show the preview in\n";
    return 0;
  }
  PreviewWindow preview(display.get(), parent, attributes, LoadPicture(installPath));
  if (trap.Failed()) return 0;
  preview.Run();
  return 0;
}

}  // namespace corv::saver
