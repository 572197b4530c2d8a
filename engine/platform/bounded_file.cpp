/*
 * Reads a whole file into memory under a byte limit and reports a refusal as a status with a
 * reason. Both versions of ReadBoundedFile() turn away what is not a regular file, then compare
 * the reported size with the limit, then check the count of bytes actually read. The POSIX one
 * makes its checks on the open descriptor, the other checks type and size by path before opening.
 */
#include "engine/platform/bounded_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pb {
namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

FileContents Refused(ReadStatus status, std::string error) {
  FileContents c;
  c.status = status;
  c.error = std::move(error);
  return c;
}

FileContents TooLarge(std::size_t maxBytes) {
  return Refused(ReadStatus::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

std::size_t MaxBytesFor(FileKind kind) {
  switch (kind) {
    case FileKind::Preferences:
      return 64 * kKiB;
    case FileKind::Script:
    case FileKind::Manifest:
      return 4 * kMiB;
    case FileKind::SceneData:
      return 32 * kMiB;
    case FileKind::Media:
      return 512 * kMiB;
  }
  // A value outside the enumerators gets a limit of 0, which refuses any file with content.
  return 0;
}

#if defined(__unix__) || defined(__APPLE__)
FileContents ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a pipe does not wait for a writer; the
  // type is checked on what was opened, not on the name.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return Refused(ReadStatus::Missing, "does not exist");
    return Refused(ReadStatus::Failed, std::string("cannot be opened: ") + std::strerror(errno));
  }
  // Closes the descriptor on each return below, the refusals included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return Refused(ReadStatus::Failed, std::string("cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return Refused(ReadStatus::NotRegular, "is a directory");
  if (!S_ISREG(st.st_mode)) return Refused(ReadStatus::NotRegular, "is not a regular file");
  // Refusing here also keeps the size passed to reserve() below within maxBytes.
  if (std::uintmax_t(st.st_size) > maxBytes) return TooLarge(maxBytes);

  FileContents c;
  c.bytes.reserve(std::size_t(st.st_size));
  // The size said is not trusted: some files grow, some report none.
  char chunk[16 * 1024];
  while (true) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      return Refused(ReadStatus::Failed, std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    // Checked before appending, so bytes stays within the limit. With 64 KiB allowed, four full
    // chunks fit and one more byte is refused.
    if (c.bytes.size() + std::size_t(n) > maxBytes) return TooLarge(maxBytes);
    c.bytes.append(chunk, std::size_t(n));
  }
  c.status = ReadStatus::Ok;
  return c;
}
#else
FileContents ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return Refused(ReadStatus::Missing, "does not exist");
  if (std::filesystem::is_directory(status)) return Refused(ReadStatus::NotRegular, "is a directory");
  if (!std::filesystem::is_regular_file(status))
    return Refused(ReadStatus::NotRegular, "is not a regular file");
  if (std::filesystem::file_size(path, ec) > maxBytes) return TooLarge(maxBytes);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(ReadStatus::Failed, "cannot be opened");
  FileContents c;
  // Room for one byte past the limit shows a file that grew after the size check: with a limit of
  // 4 and 6 bytes there, 5 are read and refused.
  c.bytes.resize(maxBytes + 1);
  in.read(c.bytes.data(), std::streamsize(c.bytes.size()));
  // Reaching the end early sets eofbit and failbit, so only badbit is taken as an error here.
  if (in.bad()) return Refused(ReadStatus::Failed, "cannot be read");
  c.bytes.resize(std::size_t(in.gcount()));
  if (c.bytes.size() > maxBytes) return TooLarge(maxBytes);
  c.status = ReadStatus::Ok;
  return c;
}
#endif

}  // namespace pb
