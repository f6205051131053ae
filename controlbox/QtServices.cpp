/*
 * Backs the dialog's message boxes and font list with Qt, and works out the address of its
 * website. The two classes need a running QApplication; WebsiteAddress only handles text and
 * paths.
 */
#include "controlbox/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QUrl>

namespace corv::controlbox {

namespace {

QMessageBox::Icon IconOf(int style) {
  // Bits 4 to 7 of the style pick the icon and bits 0 to 3 the buttons, which MsgBox tests on its
  // own.
  switch (style & 0xF0) {
    case platform::kCritical:
      return QMessageBox::Critical;
    case platform::kExclamation:
      return QMessageBox::Warning;
    case platform::kInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The program's texts end lines with CR LF, or with a CR alone.
QString WithLineFeeds(std::string_view text) {
  QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // The pairs go first; otherwise each CR LF would end up as two line feeds.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

}  // namespace

int QtMessageBoxes::MsgBox(std::string_view prompt, int style, std::string_view title) {
  QMessageBox box(IconOf(style),
                  QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                  WithLineFeeds(prompt), QMessageBox::NoButton, QApplication::activeWindow());
  if ((style & 0x0F) == platform::kYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int answer = box.exec();
  if (answer == QMessageBox::Yes) return platform::kAnswerYes;
  if (answer == QMessageBox::No) return platform::kAnswerNo;
  return platform::kAnswerOk;
}

// The toolkit names a family that several foundries make "Family [Foundry]"; the list shows
// the family's own name, once.
std::vector<std::string> QtScreenFonts::Families() {
  std::vector<std::string> families;
  for (QString family : QFontDatabase::families()) {
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    // A name that starts with the bracket is kept whole, since cutting it would leave nothing.
    // Repeats that the cut produces stay in the result, and FontList removes them.
    if (foundry > 0 && family.endsWith(QLatin1Char(']'))) family.truncate(foundry);
    families.push_back(family.toStdString());
  }
  return families;
}

std::string WebsiteAddress(const QString& option, const QString& programFolder) {
  if (option.contains(QStringLiteral("://"))) return option.toStdString();
  const QDir prefix(programFolder + QStringLiteral("/../.."));
  return QUrl::fromLocalFile(QDir::cleanPath(prefix.absoluteFilePath(option)))
      .toString(QUrl::FullyEncoded)
      .toStdString();
}

}  // namespace corv::controlbox
