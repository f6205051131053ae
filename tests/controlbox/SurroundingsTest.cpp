/*
 * Runs the dialog where its surroundings misbehave: a second process writing the same file, a
 * damaged file, a missing install folder, a folder that refuses new files and a folder in the
 * file's place. Each test arranges the trouble before or during Open, then checks that the dialog
 * still works and what became of the file on disk. UnwritableFolder holds its lock for one test
 * body and lifts it on leaving.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QLabel>
#include <QProcess>

#include "SetupWindowFixture.h"
#include "settings/IniDocument.h"

namespace corv::controlbox {
namespace {

TEST_F(SetupWindowTest, TheDialogAndAnotherProgramWritingTheSameFileLoseNothing) {
  Prepare();
  Open();
  ShowPage(Page::kSettings);
  QProcess other;
  other.start(QStringLiteral(CORVELLANTH_STORE_WRITER),
              {QString::fromStdString(file_), QStringLiteral("200")});
  ASSERT_TRUE(other.waitForStarted());
  QLineEdit* message = Edit("txtMessage");
  for (int i = 0; i < 200; ++i) {
    message->setText(QStringLiteral("m%1").arg(i));
    // The other process may be writing at this moment, so a file replaced in visible pieces would
    // fail to parse here.
    ASSERT_TRUE(settings::IniDocument::Parse(FileText())) << "after write " << i;
  }
  ASSERT_TRUE(other.waitForFinished(60000));
  EXPECT_EQ(other.exitCode(), 0);
  EXPECT_EQ(Stored("Settings", "Message"), "m199");
  // If either side saved from an outdated copy, keys written by the other in the meantime would be
  // gone.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Stored("Positions", "Writer" + std::to_string(i)), std::to_string(i));
  }
}

TEST_F(SetupWindowTest, ADamagedSettingsFileIsSetAsideAndTheDialogOpensWithFirstRunValues) {
  // No Prepare has run, so the folder does not exist yet, and ofstream would not create it.
  std::filesystem::create_directories(std::filesystem::path(file_).parent_path());
  // The length is given because a plain C string would end at the first zero byte: 11 + 13
  // characters of text and 3 zeros make 27.
  std::ofstream(file_, std::ios::binary) << std::string("[Settings]\nMessage=mine\n\0\0\0", 27);
  Open();
  // The readable "mine" is not rescued; the whole file is put aside.
  EXPECT_EQ(Edit("txtMessage")->text(), "place a message here");
  EXPECT_EQ(Bar("HSBSpeed", 2)->Value(), 15);
  int setAside = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(file_).parent_path())) {
    setAside += entry.path().filename().string().starts_with("settings.ini.damaged-");
  }
  EXPECT_EQ(setAside, 1);
  EXPECT_EQ(Stored("Settings", "SetReg"), "2");
}

TEST_F(SetupWindowTest, AMissingInstallFolderGivesTheWarningAndEmptyThumbnails) {
  // Must precede Open, which hands this path to the dialog.
  install_ = home_.Path() + "/nowhere/";
  Prepare();
  Open();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].prompt,
            "You need to put BMPs in the folder for the water background \r" + install_ + "Water");
  for (const Control& c : Controls()) {
    if (c.kind == Kind::kThumbnail) {
      EXPECT_TRUE(static_cast<QLabel*>(window_->Widget(c))->pixmap().isNull());
    }
  }
  EXPECT_FALSE(window_->Widget("imgMain")->isVisible());
  ClickMark(Box("chkCastle"));
  EXPECT_EQ(Stored("Artifacts", "Castle"), "1");
}

// Makes a folder refuse new files: immutable for the superuser, read-only for anyone else.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::string& folder) : folder_(folder) {
    // Permission bits do not stop the superuser, so the immutable flag is used there. The other
    // flags are read first and kept.
    if (::geteuid() == 0) {
      fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        made_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
      }
    } else {
      made_ = ::chmod(folder.c_str(), 0500) == 0;
    }
  }
  // Without this the temporary folder could not be emptied. The object is local to the test body,
  // so it goes before the fixture's folder does.
  ~UnwritableFolder() {
    if (fd_ >= 0) {
      int flags = 0;
      if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
      }
      ::close(fd_);
    } else {
      ::chmod(folder_.c_str(), 0700);
    }
  }
  bool Made() const { return made_; }

 private:
  std::string folder_;
  int fd_ = -1;
  bool made_ = false;
};

TEST_F(SetupWindowTest, AStoreThatCannotBeWrittenKeepsItsOldFileAndTheDialogRuns) {
  Prepare({{"Settings", "Message", "mine"}});
  const std::string before = FileText();
  // Locked only after Prepare has stored its values. Existing files can still be written in place
  // under either lock, so the unchanged text below also rules out overwriting the old file
  // directly.
  UnwritableFolder locked(std::filesystem::path(file_).parent_path().string());
  if (!locked.Made()) GTEST_SKIP() << "this file system cannot make a folder unwritable";
  Open();
  EXPECT_EQ(Edit("txtMessage")->text(), "mine");
  ShowPage(Page::kArtifacts);
  ClickMark(Box("chkCastle"));
  EXPECT_TRUE(Box("chkCastle")->isChecked());
  ShowPage(Page::kSettings);
  QTest::keyClicks(Edit("txtMessage"), "!");
  EXPECT_EQ(Edit("txtMessage")->text(), "mine!");
  EXPECT_EQ(FileText(), before);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(SetupWindowTest, AFolderWhereTheSettingsFileShouldBeStillOpensTheDialog) {
  std::filesystem::create_directories(file_);
  Open();
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(Bar("HSBSpeed", 2)->Value(), 15);
  // The click tries to store a value, and the folder must survive that.
  ClickMark(Box("chkCastle"));
  EXPECT_TRUE(std::filesystem::is_directory(file_));
}

}  // namespace
}  // namespace corv::controlbox
