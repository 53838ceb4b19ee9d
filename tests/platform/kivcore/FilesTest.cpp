/*
 * Checks the file helpers and the preference folder lookup against real files in a temporary
 * folder. Failures are compared by error code, and environment variables are changed only through
 * a guard that restores them at the end of its block. Several tests build on the files made by
 * their earlier steps, so the order of the statements matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include <kivcore/config/Error.h>
#include <kivcore/filesupport/Dir.h>
#include <kivcore/utility/FileUtils.h>

#include "TempFolder.h"

using kivcore::UTF16String;
using kivcore::filesupport::Dir;
using kivcore::utility::FileUtils;
using kivtest::Std;

namespace {

// Answers the code of the error the call raises, or -1 if it raises none. A wrong group is
// reported as a test failure but the code is still returned; exceptions of another type pass
// through.
long ErrorCode(const std::function<void()>& call) {
  try {
    call();
  } catch (const kivcore::config::Error& e) {
    EXPECT_EQ(e.Group(), 111u);
    return e.Code();
  }
  return -1;
}

// Sets or clears an environment variable for a scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : mName(name) {
    // The old value is copied before the variable changes, since the text getenv points to may not
    // survive a setenv.
    if (const char* old = std::getenv(name)) mSaved = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (mSaved) {
      setenv(mName, mSaved->c_str(), 1);
    } else {
      unsetenv(mName);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
  const char* mName;
  // Empty optional means the variable was not set, which differs from being set to an empty
  // string: the first is unset again, the second restored.
  std::optional<std::string> mSaved;
};

}  // namespace

TEST(FileUtils, UniqueFileNameAndCreateNewFile) {
  kivtest::TempFolder folder;
  const UTF16String dir = folder.Path16();
  std::vector<std::string> made;
  for (int i = 0; i < 3; ++i) {
    const UTF16String path = FileUtils::UniqueFileName(dir, u"UserWorkspace", u".xml");
    EXPECT_FALSE(FileUtils::Exists(path));
    // Picking a name does not reserve it. Creating the file here is what makes the next round move
    // on to "-2" and then "-3".
    FileUtils::CreateNewFile(path);
    made.push_back(Std(path).substr(folder.Path().size() + 1));
  }
  EXPECT_EQ(made, (std::vector<std::string>{"UserWorkspace.xml", "UserWorkspace-2.xml", "UserWorkspace-3.xml"}));
  // Anything under a name takes it: a folder, a dangling link.
  std::filesystem::create_directory(folder.Path() + "/UserWorkspace-4.xml");
  // The link's target does not exist, so a check that follows links would wrongly call this name
  // free.
  std::filesystem::create_symlink(folder.Path() + "/nowhere", folder.Path() + "/UserWorkspace-5.xml");
  EXPECT_EQ(Std(FileUtils::UniqueFileName(dir, u"UserWorkspace", u".xml")), folder.Path() + "/UserWorkspace-6.xml");

  EXPECT_EQ(ErrorCode([&] { FileUtils::CreateNewFile(folder.File16("UserWorkspace.xml")); }), 21) << "exclusive";
  EXPECT_EQ(ErrorCode([&] { FileUtils::CreateNewFile(folder.File16("missing/x.xml")); }), 21);
  // The refused second creation has left the existing file in place.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() + "/UserWorkspace.xml"), 0u);
}

TEST(FileUtils, RemoveFileAnswersWhetherAFileWentAway) {
  kivtest::TempFolder folder;
  FileUtils::CreateNewFile(folder.File16("a"));
  std::filesystem::create_directory(folder.Path() + "/sub");
  EXPECT_TRUE(FileUtils::RemoveFile(folder.File16("a")));
  EXPECT_FALSE(FileUtils::Exists(folder.File16("a")));
  EXPECT_FALSE(FileUtils::RemoveFile(folder.File16("a")));
  // A folder is neither removed nor reported as an error.
  EXPECT_FALSE(FileUtils::RemoveFile(folder.File16("sub")));
  EXPECT_TRUE(FileUtils::IsFolder(folder.File16("sub")));
}

TEST(FileUtils, ContainedFilesAreSortedRegularAndVisible) {
  kivtest::TempFolder folder;
  // The expected order is by code, not by language or number: "10" comes before "9", "A" before
  // "a", and the accented letter last. The dot file, the folder and the link are left out, even
  // though the link leads to a regular file.
  for (const char* name : {"b.xml", "A.xml", "a.xml", "\xC3\xA9.xml", "10", "9", ".hidden.tmp"}) {
    std::ofstream(folder.Path() + "/" + name) << "x";
  }
  std::filesystem::create_directory(folder.Path() + "/folder.xml");
  std::filesystem::create_symlink(folder.Path() + "/a.xml", folder.Path() + "/link.xml");
  std::vector<std::string> names;
  for (const UTF16String& p : FileUtils::ContainedFiles(folder.Path16())) names.push_back(Std(p));
  const std::string base = folder.Path() + "/";
  EXPECT_EQ(names, (std::vector<std::string>{base + "10", base + "9", base + "A.xml", base + "a.xml", base + "b.xml",
                                              base + "\xC3\xA9.xml"}));
  EXPECT_TRUE(FileUtils::ContainedFiles(folder.File16("missing")).empty());
}

TEST(FileUtils, CreateFolderMakesParentsAndFailsOnAFile) {
  kivtest::TempFolder folder;
  FileUtils::CreateFolder(folder.File16("x/y/z"));
  EXPECT_TRUE(FileUtils::IsFolder(folder.File16("x/y/z")));
  FileUtils::CreateFolder(folder.File16("x/y/z"));  // exists: nothing to do
  FileUtils::CreateNewFile(folder.File16("file"));
  // A regular file stands where a parent folder is needed, so creation fails with code 20.
  EXPECT_EQ(ErrorCode([&] { FileUtils::CreateFolder(folder.File16("file/sub")); }), 20);
}

TEST(Dir, PrefDirFollowsTheEnvironmentAndIsCreated) {
  kivtest::TempFolder folder;
  {
    // The temporary string may die after this line because setenv copies the value. The guard
    // itself must stay named, or the variable would be restored at once.
    EnvVar prefs("KIV_PREFS_DIR", (folder.Path() + "/prefs/deep").c_str());
    EXPECT_EQ(Std(Dir::PrefDir().FullPath()), folder.Path() + "/prefs/deep");
    EXPECT_TRUE(FileUtils::IsFolder(folder.File16("prefs/deep")));
    // The new folder is open to its owner only, mode 0700.
    EXPECT_EQ(std::filesystem::status(folder.Path() + "/prefs/deep").permissions(), std::filesystem::perms::owner_all);
  }
  {
    EnvVar prefs("KIV_PREFS_DIR", nullptr);
    EnvVar xdg("XDG_CONFIG_HOME", (folder.Path() + "/xdg").c_str());
    EXPECT_EQ(Std(Dir::PrefDir().FullPath()), folder.Path() + "/xdg/kivworkspace");
    EXPECT_TRUE(Dir::PrefDir().Exists());
  }
  {
    // An empty variable counts as unset and a relative configuration path is passed over, so the
    // lookup ends at ".config" under the home folder.
    EnvVar prefs("KIV_PREFS_DIR", "");
    EnvVar xdg("XDG_CONFIG_HOME", "relative/ignored");
    EnvVar home("HOME", (folder.Path() + "/home").c_str());
    EXPECT_EQ(Std(Dir::PrefDir().FullPath()), folder.Path() + "/home/.config/kivworkspace");
  }
  const Dir prefs(folder.File16("prefs"));
  // The second argument says whether the folder is created; with false only the path is formed.
  const Dir saved = prefs.SubDir(u"SavedWorkspaces", true);
  EXPECT_TRUE(saved.Exists());
  EXPECT_FALSE(prefs.SubDir(u"Other", false).Exists());
  const auto file = prefs.GetFile(u"WSMgrCfg");
  EXPECT_EQ(Std(file.FullPath()), folder.Path() + "/prefs/WSMgrCfg");
  EXPECT_EQ(Std(file.Name()), "WSMgrCfg");
  EXPECT_FALSE(file.Exists()) << "naming a file does not create it";
}
