// Runs on the tests' virtual screen.
// GoogleTest comes first: Xlib defines None, a name GoogleTest uses.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/x11/Connection.h"
#include "platform/x11/Windows.h"

namespace corv::platform::x11 {
namespace {

// Fixture with two clients of one X server: `display` makes and names windows, while `lookup_`
// runs most of the searches, as the program does with windows it doesn't own. The two connections
// share no request buffer, so the helpers below sync after each change.
class WindowLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A busy server may refuse a connection for a moment; try again before giving up.
    for (int attempt = 0; attempt < 50 && !display; ++attempt) {
      display = XOpenDisplay(nullptr);
      // Fifty attempts with a pause of 100,000 microseconds after each failure wait about five
      // seconds in total.
      if (!display) ::usleep(100000);
    }
    ASSERT_NE(display, nullptr) << "no X display";
    root = DefaultRootWindow(display);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after the assertion in SetUp has failed, so `display` can
    // still be null here.
    if (display) XCloseDisplay(display);
  }

  Window Make(Window parent) {
    const Window w = XCreateSimpleWindow(display, parent, 0, 0, 50, 40, 0, 0, 0);
    // XSync waits until the server has handled the request. Without it the request could sit in
    // this client's buffer while `lookup_` already searches.
    XSync(display, False);
    return w;
  }
  void SetWmName(Window w, const std::string& name) {
    XStoreName(display, w, name.c_str());
    XSync(display, False);
  }
  void SetNetWmName(Window w, const std::string& utf8) {
    // Format 8 means the property is made of bytes, so the element count is the byte length of the
    // UTF-8 text, not its number of characters.
    XChangeProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XSync(display, False);
  }

  Display* display = nullptr;
  Window root = None;
  // The program's own connection, which looks up what another client made.
  Connection lookup_;
};

// One title is longer than the wanted one and the other shorter, so a match by prefix in either
// direction would fail here.
TEST_F(WindowLookupTest, NoWindowWithTheTitle) {
  const Window other = Make(root);
  SetWmName(other, "Display Properties and more");
  const Window shorter = Make(root);
  SetWmName(shorter, "Display");
  EXPECT_EQ(FindTopLevelWindow(display, "Display Properties"), 0u);
  EXPECT_EQ(FindWindowA(lookup_.Get(), "Display Properties"), 0u);
  XDestroyWindow(display, other);
  XDestroyWindow(display, shorter);
}

TEST_F(WindowLookupTest, FindsTheTitleInEitherNameProperty) {
  const Window byWmName = Make(root);
  SetWmName(byWmName, "Display Properties");
  EXPECT_EQ(FindWindowA(lookup_.Get(), "Display Properties"), byWmName);
  XDestroyWindow(display, byWmName);

  const Window byNetName = Make(root);
  // WM_NAME holds a different title, so a match can come only from _NET_WM_NAME.
  SetWmName(byNetName, "something else");
  SetNetWmName(byNetName, "Anzeige – Eigenschaften");
  EXPECT_EQ(FindWindowA(lookup_.Get(), "Anzeige – Eigenschaften"), byNetName);
  XDestroyWindow(display, byNetName);
}

TEST_F(WindowLookupTest, FindsAClientInsideAWindowManagersFrame) {
  const Window frame = Make(root);
  const Window client = Make(frame);
  SetWmName(client, "Display Properties");
  EXPECT_EQ(FindWindowA(lookup_.Get(), "Display Properties"), client);
  // Destroying a window destroys its subwindows as well, so `client` needs no call of its own.
  XDestroyWindow(display, frame);
}

// The chain is root, frame, client, inner. The search reaches the root's children and
// grandchildren, and `inner` is one level deeper.
TEST_F(WindowLookupTest, AWindowTwoLevelsDownIsNoTopLevelWindow) {
  const Window frame = Make(root);
  const Window client = Make(frame);
  const Window inner = Make(client);
  SetWmName(inner, "Display Properties");
  EXPECT_EQ(FindWindowA(lookup_.Get(), "Display Properties"), 0u);
  XDestroyWindow(display, frame);
}

TEST_F(WindowLookupTest, ALatin1TitleMatchesItsUtf8Spelling) {
  const Window w = Make(root);
  // The property holds one byte, E9, for each accented letter, while the searched title holds the
  // two UTF-8 bytes C3 A9.
  SetWmName(w, "Propri\xE9t\xE9s");
  EXPECT_EQ(FindWindowA(lookup_.Get(), "Propri\u00E9t\u00E9s"), w);
  XDestroyWindow(display, w);
}

TEST_F(WindowLookupTest, TheDesktopSizeIsTheScreens) {
  const ScreenSize size = MeasureDesktop(lookup_.Get());
  EXPECT_EQ(size.width, DisplayWidth(display, DefaultScreen(display)));
  EXPECT_EQ(size.height, DisplayHeight(display, DefaultScreen(display)));
  // Without this check the two comparisons above would also pass if both sides were 0.
  EXPECT_GT(size.width, 0);
}

TEST_F(WindowLookupTest, AWindowAskedForFullScreenStartsWithThatState) {
  const Window w = Make(root);
  ASSERT_TRUE(AskFullScreen(lookup_.Get(), w));
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(display, w, XInternAtom(display, "_NET_WM_STATE", False), 0, 8,
                               False, XA_ATOM, &type, &format, &count, &after, &data),
            Success);
  ASSERT_EQ(count, 1u);
  // Xlib returns format 32 data as an array of longs, the size of an Atom, whatever the width of a
  // long.
  EXPECT_EQ(reinterpret_cast<Atom*>(data)[0],
            XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  XFree(data);
  EXPECT_FALSE(AskFullScreen(lookup_.Get(), 0));
  EXPECT_FALSE(AskFullScreen(nullptr, w));
  XDestroyWindow(display, w);
}

TEST(WindowLookupWithoutDisplay, FindsNothingAndMeasuresNothing) {
  // The value is copied into a string because setenv may invalidate the pointer that getenv
  // returned.
  const std::string saved = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  ::setenv("DISPLAY", ":9999", 1);
  // The connection must be made after DISPLAY has changed, since opening it is what has to fail.
  Connection none;
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_EQ(FindWindowA(none.Get(), "Display Properties"), 0u);
  const ScreenSize size = MeasureDesktop(none.Get());
  EXPECT_EQ(size.width, 0);
  EXPECT_EQ(size.height, 0);
  ::setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace corv::platform::x11
