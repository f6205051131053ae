/*
 * Paints a picture into a child window of another process's window and blocks until that window is
 * destroyed. ShowInHostWindow opens a connection of its own, checks the host's window under an
 * ErrorTrap and builds a PictureWindow, which converts the picture once into a server-side pixmap.
 * From then on its event loop only copies that pixmap on exposure, follows the host's size and
 * waits for the destruction that sets gone_.
 */
#include "platform/x11/HostedPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/x11/ErrorTrap.h"

namespace corv::platform::x11 {

namespace {

// The grey a window shows where nothing is drawn on it.
constexpr std::uint32_t kPlainBackground = 0xC0C0C0;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// Scales 0..255 to the mask's width, rounding to nearest by the added 127. With mask 0xF800, 0xC0
// gives shift 11 and top 31, then (192 * 31 + 127) / 255 = 23, placed as 0xB800. An empty mask
// returns early because its count of trailing zeros would be the full width of the type, an
// undefined shift.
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
  // Shifting a 64-bit value by 64 is undefined, hence the separate case.
  const unsigned long allBits = depth >= 64 ? ~0UL : (1UL << depth) - 1;
  return ScaledInto(rgb >> 16 & 0xFF, visual.red_mask) |
         ScaledInto(rgb >> 8 & 0xFF, visual.green_mask) | ScaledInto(rgb & 0xFF, visual.blue_mask) |
         (allBits & ~colours);
}

class PictureWindow {
 public:
  PictureWindow(Display* display, Window parent, const XWindowAttributes& parentAttributes,
                std::string_view name, const std::optional<Picture>& picture,
                const std::function<void()>& cannotShowPicture)
      : display_(display), parent_(parent) {
    const bool trueColour = parentAttributes.visual->c_class == TrueColor;
    // Only a true-colour visual lets a pixel be computed from its masks; elsewhere the screen's
    // black is used.
    const unsigned long background =
        trueColour ? PixelOf(kPlainBackground, *parentAttributes.visual, parentAttributes.depth)
                   : BlackPixelOfScreen(parentAttributes.screen);
    // A simple window inherits its parent's depth and visual, so the pixel values and the pixmap
    // made from the parent's attributes fit it.
    window_ = XCreateSimpleWindow(display_, parent_, 0, 0, Side(parentAttributes.width),
                                  Side(parentAttributes.height), 0, background, background);
    // A string_view need not end in a null character, which XStoreName requires.
    XStoreName(display_, window_, std::string(name).c_str());
    // Selected before the window is mapped, so that the first Expose is not missed.
    XSelectInput(display_, window_, ExposureMask | StructureNotifyMask);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    if (picture && trueColour) {
      MakePicturePixmap(*picture, *parentAttributes.visual, parentAttributes.depth);
    } else if (picture) {
      cannotShowPicture();
    }
    XMapWindow(display_, window_);
  }

  ~PictureWindow() {
    if (pixmap_ != None) XFreePixmap(display_, pixmap_);
    XFreeGC(display_, gc_);
    // The server destroys a child along with its parent, so after gone_ the id no longer names a
    // window.
    if (!gone_) XDestroyWindow(display_, window_);
  }

  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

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

  void MakePicturePixmap(const Picture& picture, Visual& visual, int depth) {
    const auto width = static_cast<unsigned int>(picture.width);
    const auto height = static_cast<unsigned int>(picture.height);
    XImage* image = XCreateImage(display_, &visual, static_cast<unsigned int>(depth), ZPixmap, 0,
                                 nullptr, width, height, 32, 0);
    if (!image) return;
    // Allocated with malloc because XDestroyImage releases the data with free; bytes_per_line is
    // the row length Xlib worked out, padding included.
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
        // A count above 0 announces further Expose events of the same series; drawing waits for
        // the last, since Draw copies the whole picture.
        if (event.xexpose.count == 0) Draw();
        break;
      case ConfigureNotify:
        // The window's own ConfigureNotify arrives here too, and only the host's may cause a
        // resize.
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
    // Without a pixmap the background the server painted is all there is to show.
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

HostedEnd ShowInHostWindow(unsigned long host, std::string_view name,
                           const std::function<std::optional<Picture>()>& loadPicture,
                           const std::function<void()>& cannotShowPicture) {
  // Declared first so that it closes last: the destructors of the window and the trap still send
  // requests on it.
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return HostedEnd::kNoDisplay;
  ErrorTrap trap(display.get());
  const auto parent = static_cast<Window>(host);
  // The host's window is watched before its size is asked, so that its end cannot slip by
  // between the two.
  XSelectInput(display.get(), parent, StructureNotifyMask);
  XWindowAttributes attributes{};
  // Failed also waits for the XSelectInput above, whose error would arrive only later.
  if (!XGetWindowAttributes(display.get(), parent, &attributes) || trap.Failed())
    return HostedEnd::kNoHostWindow;
  // The picture is a temporary that ends with this statement; the constructor has put its pixels
  // into the pixmap by then.
  PictureWindow window(display.get(), parent, attributes, name, loadPicture(), cannotShowPicture);
  // An X error while the window was being built skips the loop, and the result is kHostGone all
  // the same.
  if (!trap.Failed()) window.Run();
  return HostedEnd::kHostGone;
}

}  // namespace corv::platform::x11
