#include <kivcore/utility/FileUtils.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include <kivcore/config/Error.h>
#include <kivcore/utility/StringConversions.h>

namespace kivcore::utility {
namespace {

std::string Native(const UTF16String& path) { return ToStd(UTF16to8(View(path))); }

[[noreturn]] void Fail(const char* key, long code, const std::string& path, int err) {
  config::ThrowError(1, key, kFileErrorGroup, code, true, config::ReplacementValue(std::string_view(path)),
                     config::ReplacementValue(std::strerror(err)));
}

// Closes the descriptor and removes the temporary file unless the replacement went through.
class TempFile {
 public:
  TempFile(int fd, std::string path) : mFd(fd), mPath(std::move(path)) {}
  ~TempFile() {
    if (mFd >= 0) ::close(mFd);
    if (!mPath.empty()) ::unlink(mPath.c_str());
  }
  int Fd() const { return mFd; }
  const std::string& Path() const { return mPath; }
  int Close() {
    const int r = ::close(mFd);
    mFd = -1;
    return r;
  }
  void Keep() { mPath.clear(); }

 private:
  int mFd;
  std::string mPath;
};

int CreateTemp(const std::string& folder, const std::string& name, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto tick = static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
    tempPath = folder + "/." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
               std::to_string(tick % 100000) + ".tmp";
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool FileUtils::Exists(const UTF16String& path) {
  struct stat st;
  return ::lstat(Native(path).c_str(), &st) == 0;
}

bool FileUtils::IsFolder(const UTF16String& path) {
  struct stat st;
  return ::stat(Native(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::RemoveFile(const UTF16String& path) {
  const std::string p = Native(path);
  struct stat st;
  // Folders are not files: unlink would refuse anyway, but say so without trying.
  if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(p.c_str()) == 0;
}

void FileUtils::CreateNewFile(const UTF16String& path) {
  const std::string p = Native(path);
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail("$$$/kiv/files/Error/CannotCreateFile=Unable to create the file @0: @1", kErrorCannotCreateFile, p, errno);
  ::close(fd);
}

void FileUtils::CreateFolder(const UTF16String& path, unsigned mode) {
  const std::string p = Native(path);
  if (p.empty()) Fail("$$$/kiv/files/Error/CannotCreateFolder=Unable to create the folder @0: @1", kErrorCannotCreateFolder, p, ENOENT);
  // Each prefix ending before a "/" is a parent; the whole path last.
  for (std::size_t pos = 1; pos <= p.size(); ++pos) {
    if (pos != p.size() && p[pos] != '/') continue;
    const std::string part = p.substr(0, pos);
    if (::mkdir(part.c_str(), static_cast<mode_t>(mode)) == 0) continue;
    const int err = errno;
    struct stat st;
    if (err == EEXIST && ::stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    Fail("$$$/kiv/files/Error/CannotCreateFolder=Unable to create the folder @0: @1", kErrorCannotCreateFolder, p,
         err == EEXIST ? ENOTDIR : err);
  }
}

UTF16String FileUtils::UniqueFileName(const UTF16String& folder, std::u16string_view stem, std::u16string_view ext) {
  UTF16String name(stem.data(), stem.size());
  name.append(ext.data(), ext.size());
  UTF16String path = JoinPath(folder, View(name));
  for (unsigned long n = 2; Exists(path); ++n) {
    name.assign(stem.data(), stem.size());
    name += u'-';
    name += ToUTF16String(n);
    name.append(ext.data(), ext.size());
    path = JoinPath(folder, View(name));
  }
  return path;
}

std::vector<UTF16String> FileUtils::ContainedFiles(const UTF16String& folder) {
  const std::string p = Native(folder);
  std::vector<UTF16String> files;
  DIR* dir = ::opendir(p.c_str());
  if (!dir) {
    if (errno == ENOENT) return files;
    Fail("$$$/kiv/files/Error/CannotListFolder=Unable to list the folder @0: @1", kErrorCannotListFolder, p, errno);
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    struct stat st;
    const std::string full = p + "/" + e->d_name;
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());  // byte order of UTF-8 is code point order
  files.reserve(names.size());
  for (const std::string& n : names) files.push_back(JoinPath(folder, View(UTF8to16(n))));
  return files;
}

UTF16String FileUtils::JoinPath(const UTF16String& folder, std::u16string_view name) {
  UTF16String path = folder;
  if (path.empty() || path.back() != u'/') path += u'/';
  path.append(name.data(), name.size());
  return path;
}

UTF8String FileUtils::ReadFileContents(const UTF16String& path) {
  const std::string p = Native(path);
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = fd < 0 ? errno : EISDIR;
    if (fd >= 0) ::close(fd);
    Fail("$$$/kiv/files/Error/CannotReadFile=Unable to read the file @0: @1", kErrorCannotReadFile, p, err);
  }
  // Read straight into the string; a file that grows meanwhile is read to its end.
  // Room for a little more than the size, so callers can pad the text without moving it.
  UTF8String data(static_cast<std::size_t>(st.st_size) + 16, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == data.size()) data.resize(data.size() * 2);
    const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      Fail("$$$/kiv/files/Error/CannotReadFile=Unable to read the file @0: @1", kErrorCannotReadFile, p, err);
    }
    used += static_cast<std::size_t>(n);
  }
  data.resize(used);
  ::close(fd);
  return data;
}

void FileUtils::ReplaceFileContents(const UTF16String& path, std::string_view bytes) {
  static constexpr const char* kKey = "$$$/kiv/files/Error/CannotWriteFile=Unable to write the file @0: @1";
  const std::string p = Native(path);
  const auto slash = p.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
  const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty()) Fail(kKey, kErrorCannotWriteFile, p, EISDIR);

  std::string tempPath;
  const int fd = CreateTemp(folder, name, tempPath);
  if (fd < 0) Fail(kKey, kErrorCannotWriteFile, p, errno);
  TempFile temp(fd, tempPath);
  // The replacement keeps the permissions of the file it replaces.
  struct stat st;
  if (::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(temp.Fd(), st.st_mode & 07777);
  if (!WriteAll(temp.Fd(), bytes) || ::fsync(temp.Fd()) != 0) Fail(kKey, kErrorCannotWriteFile, p, errno);
  if (temp.Close() != 0) Fail(kKey, kErrorCannotWriteFile, p, errno);
  if (::rename(temp.Path().c_str(), p.c_str()) != 0) Fail(kKey, kErrorCannotWriteFile, p, errno);
  temp.Keep();
  // Make the rename itself durable; a failure here no longer affects the file's content.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace kivcore::utility
