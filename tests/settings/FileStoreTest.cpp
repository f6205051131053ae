/*
 * Runs FileStore on real files in a temporary folder made for each test and checks what it
 * returns, what it leaves on disk and what it prints to standard error. A test usually writes
 * through one store and reads through a second, so that the value has to come from the file.
 * Forked children play the concurrent, killed and failing writers; each ends by _exit or a signal,
 * so it never reaches the parent's TearDown, which would delete the folder in use. The last
 * fixture checks where the default path lies and restores the environment it changes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "settings/FileStore.h"
#include "settings/Schema.h"

namespace corv::settings {
namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
 protected:
  // The folder that holds the settings file is only named here, not made, so a test can see
  // whether the store creates it.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corv-store-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, which is why it gets the string's
    // own buffer and why the folder is taken from the same string afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "Corvellanth4" / "settings.ini";
  }
  // Owner permissions come back first, because a folder without write or search permission could
  // not be emptied by remove_all.
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    if (fs::exists(file_.parent_path()))
      fs::permissions(file_.parent_path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  // Binary mode keeps each byte as it is on disk, so the tests can compare the exact text.
  std::string FileText() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Lists the direct entries only, as a set, because a directory is iterated in no fixed order.
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }
  // Every path below the folder, links not followed.
  static std::set<std::string> Tree(const fs::path& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      paths.insert(entry.path().lexically_relative(folder));
    return paths;
  }
  // Goes round the store and replaces the whole file, which lets a test start from text the store
  // itself would not write.
  void WriteFile(const std::string& text) const {
    fs::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }

  fs::path dir_, file_;
};

TEST_F(FileStoreTest, MissingFileOrKeyGivesTheDefaultAndCreatesNothing) {
  FileStore store(file_);
  EXPECT_EQ(store.ReadSetting("Settings", "Sound", "dflt"), "dflt");
  EXPECT_FALSE(fs::exists(file_.parent_path()));
}

// Section and key names match in any letter case, and the first spelling written is the one kept:
// the later write to "Scenery" and "bgrocksleft" changes the value under "[scenery]" and
// "BGRocksLeft" and adds no second entry.
TEST_F(FileStoreTest, EveryCaseVariantReachesOneEntry) {
  FileStore store(file_);
  store.WriteSetting("Artifacts", "Lighthouse", "0");
  store.WriteSetting("Artifacts", "LightHouse2", "1");
  store.WriteSetting("Positions2", "LighthouseX", "17");
  store.WriteSetting("scenery", "BGRocksLeft", "0");
  store.WriteSetting("Scenery", "bgrocksleft", "1");

  FileStore reader(file_);
  EXPECT_EQ(reader.ReadSetting("Artifacts", "LightHouse", "1"), "0");
  EXPECT_EQ(reader.ReadSetting("Artifacts", "Lighthouse2", "0"), "1");
  EXPECT_EQ(reader.ReadSetting("Positions2", "LightHouseX", "1"), "17");
  EXPECT_EQ(reader.ReadSetting("SCENERY", "BGRocksLeft", ""), "1");
  EXPECT_EQ(FileText(),
            "[Artifacts]\nLighthouse=0\nLightHouse2=1\n\n[Positions2]\nLighthouseX=17\n\n"
            "[scenery]\nBGRocksLeft=1\n");
}

TEST_F(FileStoreTest, AwkwardValuesRoundTripThroughTheFile) {
  // Each value holds something the file format could take for its own: an equals sign, outer
  // blanks, a line break, a comment sign, a backslash or nothing at all.
  const std::string values[] = {"a=b", " lead", "trail ", "two\nlines", "; x", "#", "\\", ""};
  {
    FileStore store(file_);
    for (std::size_t i = 0; i < std::size(values); ++i)
      store.WriteSetting("Settings", "V" + std::to_string(i), values[i]);
  }
  // The default "missing" tells a stored empty value from a key that was lost.
  FileStore reader(file_);
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(reader.ReadSetting("Settings", "V" + std::to_string(i), "missing"), values[i]);
}

TEST_F(FileStoreTest, FileIsPrivateToItsUser) {
  FileStore store(file_);
  store.WriteSetting("Settings", "Sound", "1");
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Both stores stay open throughout. When display writes CastleY it must first take in the Castle
// value that controlBox added; writing out its own older copy would erase it.
TEST_F(FileStoreTest, ReadsSeeWritesOfAnotherStoreOnTheSameFile) {
  FileStore display(file_), controlBox(file_);
  display.WriteSetting("Positions", "CastleX", "250");
  EXPECT_EQ(controlBox.ReadSetting("Positions", "CastleX", "1"), "250");
  controlBox.WriteSetting("Artifacts", "Castle", "1");
  display.WriteSetting("Positions", "CastleY", "-40");
  EXPECT_EQ(display.ReadSetting("Artifacts", "Castle", "0"), "1");
  EXPECT_EQ(controlBox.ReadSetting("Positions", "CastleY", "1"), "-40");
}

// Each write replaces the whole file, so two processes that read the same old text would each drop
// the other's new key. The children write to sections of their own, so each of the 2000 keys must
// survive.
TEST_F(FileStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 1000;
  FileStore(file_).WriteSetting("Settings", "Start", "1");
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      FileStore store(file_);
      for (int i = 0; i < kWrites; ++i)
        store.WriteSetting("Writer" + std::to_string(c), "K" + std::to_string(i), std::to_string(i));
      ::_exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  FileStore reader(file_);
  int lost = 0;
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < kWrites; ++i)
      if (reader.ReadSetting("Writer" + std::to_string(c), "K" + std::to_string(i), "") !=
          std::to_string(i))
        ++lost;
  EXPECT_EQ(lost, 0);
}

TEST_F(FileStoreTest, AWriterKilledBeforeTheRenameLeavesTheOldFileWhole) {
  FileStore(file_).WriteSetting("Settings", "Message", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileStore store(file_);
    // The hook ends the child just before the new file takes the old one's place. Exit status 3
    // proves that this point was reached; 0 would mean that the write had gone through without
    // calling it.
    store.SetBeforeReplaceHook([] { ::_exit(3); });
    store.WriteSetting("Settings", "Message", "new");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 3);

  FileStore store(file_);
  EXPECT_EQ(store.ReadSetting("Settings", "Message", ""), "old");
  store.WriteSetting("Settings", "Sound", "0");  // the lock was released with the process
  EXPECT_EQ(FileStore(file_).ReadSetting("Settings", "Message", ""), "old");
}

// A first run killed at any moment leaves either the file as it was or every first-run value
// with the marker: never the marker over a part of the values.
TEST_F(FileStoreTest, AFirstRunKilledAtAnyMomentLandsWholeOrNotAtAll) {
  // The unfinished state is recognised by comparison with this text, so it must be neither empty
  // nor a complete first run.
  const std::string before = "[Settings]\nMessage=mine\n";
  // Called on the spot, so the name holds a duration and not a function. It times one complete
  // first run in a separate folder, which leaves the file under test alone.
  const auto firstRunTakes = [&] {
    const auto start = std::chrono::steady_clock::now();
    FileStore scratch(dir_ / "scratch" / "settings.ini");
    SetRegistry(scratch);
    return std::chrono::steady_clock::now() - start;
  }();
  // Twice the measured time plus a margin lets kills fall before, during and after the write: a
  // run of 3000 microseconds gives delays from 0 to 6500.
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(firstRunTakes) * 2 +
                    std::chrono::microseconds(500);
  // The fixed seed repeats the same random sequence, but the delays still scale with the measured
  // span and the scheduler decides where each one lands.
  std::mt19937 random(14);
  std::uniform_int_distribution<long> killAfter(0, span.count());
  for (int round = 0; round < 40; ++round) {
    WriteFile(before);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileStore store(file_);
      SetRegistry(store);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killAfter(random)));
    ::kill(child, SIGKILL);
    // The child must be gone before the file is read, or a write still under way could change it
    // between the checks.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    // An untouched file is one of the two allowed outcomes. Anything else must be a complete first
    // run.
    if (FileText() == before) continue;
    const FileStore after(file_);
    EXPECT_EQ(after.ReadSetting("Settings", "SetReg", "none"), "2") << "round " << round;
    int missing = 0;
    // A key that is absent reads as "none" and counts as missing, just like one with a wrong
    // value.
    for (const KeyDef& def : Schema())
      if (after.ReadSetting(def.section, def.key, "none") != def.firstRun) ++missing;
    EXPECT_EQ(missing, 0) << "round " << round << ":\n" << FileText();
  }
  // The next write clears what the killed writers left.
  FileStore(file_).WriteSetting("Settings", "Sound", "0");
  EXPECT_EQ(Names(file_.parent_path()),
            (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(FileStoreTest, AHandEditedFileIsReadAroundItsBadLinesAndKeepsThem) {
  // The text begins with a UTF-8 byte order mark, and "Sound 0" has no equals sign. The bad line
  // is not taken for the Sound key, so the write adds "Sound=0" at the end and leaves all earlier
  // bytes as they were.
  WriteFile("\xEF\xBB\xBF; mine\n[Settings]\nVolume=-5\nSound 0\n");
  FileStore store(file_);
  EXPECT_EQ(store.ReadSetting("Settings", "Volume", "d"), "-5");
  ::testing::internal::CaptureStderr();
  store.WriteSetting("Settings", "Sound", "0");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(FileText(), "\xEF\xBB\xBF; mine\n[Settings]\nVolume=-5\nSound 0\nSound=0\n");
  EXPECT_EQ(Names(file_.parent_path()),
            (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

// Only what is no settings file is set aside, with the reason it had before; nothing is lost.
TEST_F(FileStoreTest, AFileThatIsNotTextOrTooLargeIsSetAsideNotLost) {
  // The first text needs its length spelled out, since a NUL would otherwise end it: 19 bytes of
  // valid settings and 3 control bytes make 22. The second is plain text, but its 19 bytes before
  // the filler put it over the limit.
  const std::string notSettings[] = {
      std::string("[Settings]\nSound=0\n\0\x01\x02", 22),
      "[Settings]\nSound=0\n" + std::string(FileStore::kMaxFileSize, ';'),
  };
  for (const std::string& damaged : notSettings) {
    // Starting from an empty place keeps the copy set aside in the previous round out of this
    // round's count.
    fs::remove_all(file_.parent_path());
    WriteFile(damaged);
    FileStore store(file_);
    EXPECT_EQ(store.ReadSetting("Settings", "Sound", "d"), "d");

    ::testing::internal::CaptureStderr();
    store.WriteSetting("Settings", "Sound", "1");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(
        said.find("could not be read as settings; it was kept as " + file_.string() + ".damaged-"),
        std::string::npos)
        << said;

    EXPECT_EQ(store.ReadSetting("Settings", "Sound", "d"), "1");
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
      if (entry.path().filename().string().starts_with("settings.ini.damaged-")) {
        ++asides;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Compared inside EXPECT_TRUE, so a mismatch does not print the whole oversized file.
        EXPECT_TRUE(text.str() == damaged);
      }
    }
    EXPECT_EQ(asides, 1);
  }
}

// A file larger than a settings file may be would be set aside at the next start, every value
// with it: the write that would make one is refused.
TEST_F(FileStoreTest, AWriteThatWouldOutgrowTheFileIsRefused) {
  FileStore store(file_);
  store.WriteSetting("Settings", "Sound", "1");
  const std::string before = FileText();
  ::testing::internal::CaptureStderr();
  // The value alone is as long as the limit, so with the section and key around it the new file
  // cannot fit.
  store.WriteSetting("Settings", "Message", std::string(FileStore::kMaxFileSize, 'x'));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("could not save Settings\\Message"), std::string::npos) << said;
  EXPECT_EQ(FileText(), before);
  // A refused value is not kept in memory either, so the running program sees the same settings as
  // the next start will.
  EXPECT_EQ(store.ReadSetting("Settings", "Message", "none"), "none");
  EXPECT_EQ(FileStore(file_).ReadSetting("Settings", "Sound", "d"), "1");
}

TEST_F(FileStoreTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
  FileStore(file_).WriteSetting("Settings", "Sound", "1");
  const std::string before = FileText();
  // The pipe carries the child's error output to the parent. The file size limit does not apply to
  // a pipe, so the message gets through although the settings file cannot grow.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  // A full disk, as a process sees it: a file size limit below what the new file needs.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::signal(SIGXFSZ, SIG_IGN);
    // Eight bytes are far fewer than the new file needs. With SIGXFSZ ignored, the write past the
    // limit fails with an error instead of killing the child, and the limit ends with that
    // process.
    const rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileStore(file_).WriteSetting("Settings", "Message", std::string(200, 'x'));
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string said;
  char buffer[512];
  // Reads until end of file, which comes only when no write end is open any more; that is why the
  // parent has closed its own copy first.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(FileText(), before);
  EXPECT_NE(said.find("could not save Settings\\Message"), std::string::npos) << said;
  // The failed write's temporary file is gone: only the settings and their lock remain.
  for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "settings.ini" || name == "settings.ini.lock") << name;
  }
  EXPECT_EQ(FileStore(file_).ReadSetting("Settings", "Message", "none"), "none");
}

// A store whose file cannot be used at all works as a fresh one whose values last for the
// run: the first run's values are read back, the scene is not garbled, and one line says why
// the settings cannot be kept. What stands in the file's place is left as it is.
struct Unusable {
  const char* what;
  std::function<void(const fs::path& file)> make;
  const char* why;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the structure.
void PrintTo(const Unusable& u, std::ostream* os) { *os << u.what; }

class UnusableStoreTest : public FileStoreTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableStoreTest, HoldsTheFirstRunInMemoryAndSaysSoOnce) {
  // The two rounds differ in whether a read or a write is the first to meet the unusable file.
  // Each has a folder of its own, so the second starts unspoiled.
  for (const bool loadReadsFirst : {true, false}) {
    const fs::path file =
        dir_ / (loadReadsFirst ? "read" : "write") / "Corvellanth4" / "settings.ini";
    fs::create_directories(file.parent_path());
    GetParam().make(file);
    // Taken two levels up, because one case replaces the Corvellanth4 folder itself and a listing
    // from inside it would fail.
    const auto before = Tree(file.parent_path().parent_path());
    // A fifo must not hold the store: give up long before the test's own time runs out.
    ::alarm(20);
    ::testing::internal::CaptureStderr();
    FileStore store(file);
    if (loadReadsFirst) {
      EXPECT_TRUE(NeedsFirstRun(store));
    }
    SetRegistry(store);
    store.WriteSetting("Positions", "CastleX", "300");
    // The marker exists only in memory here, so a false result shows that the first run was
    // remembered and will not be repeated during this run.
    EXPECT_FALSE(NeedsFirstRun(store));
    EXPECT_EQ(store.ReadSetting("Settings", "Water", "1"), "iridescent.bmp");
    // The default passed in differs from the first-run value, so "221" can only have come from
    // what SetRegistry stored.
    EXPECT_EQ(store.ReadSetting("Positions", "WallX", "1"), "221");
    EXPECT_EQ(store.ReadSetting("Positions", "CastleX", "1"), "300");
    const std::string said = ::testing::internal::GetCapturedStderr();
    ::alarm(0);
    // One line break in the captured text means one message, although many calls met the same
    // obstacle.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(said.starts_with("corvellanth: settings cannot be kept: ")) << said;
    EXPECT_NE(said.find(GetParam().why), std::string::npos) << said;
    // Equal listings show that no lock, temporary or set-aside file was left next to the obstacle.
    EXPECT_EQ(Tree(file.parent_path().parent_path()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableStoreTest,
    ::testing::Values(Unusable{"a folder in the file's place",
                               [](const fs::path& file) { fs::create_directory(file); },
                               "settings.ini is a folder"},
                      Unusable{"a link loop",
                               [](const fs::path& file) {
                                 // The two links point at each other, so resolving either never
                                 // ends and the system gives up with the error text expected
                                 // below.
                                 fs::create_symlink("loop", file);
                                 fs::create_symlink("settings.ini", file.parent_path() / "loop");
                               },
                               "settings.ini: Too many levels of symbolic links"},
                      Unusable{"the config folder a file",
                               [](const fs::path& file) {
                                 // The empty folder has to go first, since an ordinary file is to
                                 // take its name.
                                 fs::remove(file.parent_path());
                                 std::ofstream(file.parent_path()) << "x";
                               },
                               "Corvellanth4 is not a folder"},
                      Unusable{
                          "a fifo in the file's place",
                          [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                          "settings.ini is not an ordinary file"},
                      Unusable{"a link to a device",
                               [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                               "settings.ini is not an ordinary file"}));

// A file that becomes unusable while the program runs leaves it what it had read: the store
// goes on in memory from there, whether a read or a write finds it so.
TEST_F(FileStoreTest, AFileThatBecomesUnusableLeavesWhatWasRead) {
  for (const bool readFinds : {true, false}) {
    WriteFile("[Settings]\nMessage=mine\n");
    FileStore store(file_);
    // This read must succeed before the file is spoiled, as it gives the store the value it has to
    // fall back on.
    ASSERT_EQ(store.ReadSetting("Settings", "Message", "d"), "mine");
    fs::remove(file_);
    fs::create_directory(file_);
    ::testing::internal::CaptureStderr();
    if (readFinds) {
      EXPECT_EQ(store.ReadSetting("Settings", "Message", "d"), "mine");
    }
    store.WriteSetting("Settings", "Sound", "0");
    // Message and the new Sound value must both be there: going on in memory starts from what was
    // read, not from an empty store.
    EXPECT_EQ(store.ReadSetting("Settings", "Message", "d"), "mine") << readFinds;
    EXPECT_EQ(store.ReadSetting("Settings", "Sound", "d"), "0") << readFinds;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("corvellanth: settings cannot be kept: ")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(fs::is_directory(file_));
    // Removes the empty folder so that WriteFile can create an ordinary file there in the next
    // round.
    fs::remove(file_);
  }
}

// A settings file kept elsewhere (dotfiles in a repository) and linked into place: the link
// stays and its target is replaced whole, by a new file, as the settings file itself would be.
TEST_F(FileStoreTest, ALinkedFileIsWrittenThroughTheLink) {
  const fs::path dotfiles = dir_ / "dotfiles";
  fs::create_directories(dotfiles);
  fs::create_directories(file_.parent_path());
  // A relative target is resolved from the folder of the link, so this leads out of Corvellanth4
  // and into dotfiles beside it.
  fs::create_symlink("../dotfiles/corvellanth.ini", file_);
  {
    FileStore store(file_);
    store.WriteSetting("Settings", "Sound", "0");  // the target does not exist yet
  }
  struct stat first {};
  // stat follows the link, so the inode recorded is the target's and not the link's own.
  ASSERT_EQ(::stat(file_.c_str(), &first), 0);
  FileStore(file_).WriteSetting("Settings", "Volume", "-5");

  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
  EXPECT_EQ(fs::read_symlink(file_), "../dotfiles/corvellanth.ini");
  EXPECT_EQ(FileText(), "[Settings]\nSound=0\nVolume=-5\n");
  struct stat second {};
  ASSERT_EQ(::stat(file_.c_str(), &second), 0);
  EXPECT_NE(second.st_ino, first.st_ino) << "replaced by a rename, not rewritten in place";
  // Neither a temporary file nor a lock remains beside the target; the lock lies in the folder of
  // the link.
  EXPECT_EQ(Names(dotfiles), std::set<std::string>{"corvellanth.ini"});
  EXPECT_EQ(Names(file_.parent_path()),
            (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

// Temporary files of killed writers go at the next write; one a running writer holds stays,
// and so does every other file beside the settings.
TEST_F(FileStoreTest, AWriteRemovesTheLeftoversOfKilledWriters) {
  // The first write creates the folder, so the stray files can be put there before the second one
  // does the clearing.
  FileStore store(file_);
  store.WriteSetting("Settings", "Sound", "0");
  const fs::path folder = file_.parent_path();
  // Only the exact settings.ini.tmp- prefix with six letters or digits marks a leftover.
  // "notes.txt" is longer and has a dot, and the last two names start differently, so those three
  // must stay.
  for (const char* name :
       {"settings.ini.tmp-Ab3dE9", "settings.ini.tmp-zzzzzz", "settings.ini.tmp-held01",
        "settings.ini.tmp-notes.txt", "settings.ini.backup", "other.ini.tmp-Ab3dE9"})
    std::ofstream(folder / name) << "x";
  const int held = ::open((folder / "settings.ini.tmp-held01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // flock belongs to the open file, not to the process, so this lock stands in the store's way
  // even though both run in the same process.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  store.WriteSetting("Settings", "Sound", "1");
  ::close(held);
  EXPECT_EQ(Names(folder),
            (std::set<std::string>{"settings.ini", "settings.ini.lock", "settings.ini.tmp-held01",
                                   "settings.ini.tmp-notes.txt", "settings.ini.backup",
                                   "other.ini.tmp-Ab3dE9"}));
}

// Puts the environment that the settings' place is found from back as it was after each test.
class FileStorePath : public ::testing::Test {
 protected:
  // Copies the values before a test changes them, as a pointer from getenv may not outlast a later
  // setenv. A variable that was not set is not recorded.
  FileStorePath() {
    for (const char* name : {"XDG_CONFIG_HOME", "HOME"})
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
  }
  // Both variables are cleared before the saved ones return, so one that was unset before the test
  // is unset again after it.
  ~FileStorePath() override {
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(FileStorePath, FollowsXdgConfigHome) {
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(FileStore::DefaultPath(), fs::path("/tmp/xdg-here/Corvellanth4/settings.ini"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/home/someone", 1);
  // A relative XDG_CONFIG_HOME is passed over, as if it were not set, and the path falls back to
  // .config under HOME.
  EXPECT_EQ(FileStore::DefaultPath(), fs::path("/home/someone/.config/Corvellanth4/settings.ini"));
}

// Without $HOME the settings stay in the user's own home, not in the temporary folder every user
// shares, where another user could put a link in their place.
TEST_F(FileStorePath, WithoutHomeTakesTheUsersHomeFromThePasswordDatabase) {
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  const fs::path path = FileStore::DefaultPath();
  // The entry is looked up by the effective user id, so the expected home is that of the user
  // whose rights the process has.
  const struct passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(path, fs::path(entry->pw_dir) / ".config" / "Corvellanth4" / "settings.ini");
}

}  // namespace
}  // namespace corv::settings
