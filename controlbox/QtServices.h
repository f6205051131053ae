#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "controlbox/Setup.h"
#include "platform/MessageBox.h"

namespace corv::controlbox {

// Message boxes of the toolkit with the titles, texts, icons and buttons the program gives
// them: Yes is the default of a Yes/No box.
class QtMessageBoxes final : public platform::MessageBoxes {
 public:
  int MsgBox(std::string_view prompt, int style, std::string_view title) override;
};

// The font families the toolkit's font database finds on the screen.
class QtScreenFonts final : public ScreenFonts {
 public:
  std::vector<std::string> Families() override;
};

// The address "Our website" opens: `option` itself when it is an address ("https://…"),
// otherwise a file of the installed prefix (the folder two above `programFolder`, where the
// control box lives in lib/corvellanth4/) as a file:// address.
std::string WebsiteAddress(const QString& option, const QString& programFolder);

}  // namespace corv::controlbox
