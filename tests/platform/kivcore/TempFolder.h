/*
 * Gives a test its own directory under TMPDIR, or under /tmp if that is unset or empty, and hands
 * out its paths as UTF-8 or UTF-16. The directory lives as long as the object.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <kivcore/utility/Strings.h>

namespace kivtest {

class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kivcore-test-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer that ends
    // in a null.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    mPath = buf.data();
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken away the folder's access rights, and without them its entries could
    // not be removed. The error codes keep the destructor from throwing.
    std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(mPath, ec);
  }
  const std::string& Path() const { return mPath; }
  kivcore::UTF16String Path16() const { return kivcore::utility::UTF8to16(mPath); }
  kivcore::UTF16String File16(const std::string& name) const { return kivcore::utility::UTF8to16(mPath + "/" + name); }
  // Every entry of the folder, dot files included, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(mPath)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string mPath;
};

inline std::string Std(const kivcore::UTF16String& s) { return kivcore::utility::ToStd(kivcore::utility::UTF16to8(kivcore::utility::View(s))); }

}  // namespace kivtest
