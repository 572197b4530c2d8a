/*
 * Keeps integer settings in a sorted map and, for the file-backed store, moves them to and from
 * key=value text. The constructor reads the file once and keeps the lines that parse; Save formats
 * the whole map, writes it to a temporary file and renames that over the real one. The changed_
 * flag links the two: edits that alter the map set it, as does a load that skipped a line, and
 * only a save that succeeds clears it. After a failed save it is still set, so the next Save tries
 * again.
 */
#include "engine/platform/preferences.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/bounded_file.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pb {
namespace {

// Plain ASCII ranges, whatever the locale. '=' and line breaks fall outside them, so the first '='
// of a line can end the key.
bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Log lines must stay printable even when a corrupt file hands us binary junk.
std::string Printable(std::string_view text) {
  constexpr std::size_t kMax = 80;
  std::string out;
  for (char c : text.substr(0, kMax)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > kMax) out += "...";
  return out;
}

// Must be called directly after the failed system call, before another one overwrites errno.
std::string ErrnoText() { return std::strerror(errno); }

long ProcessId() {
#if defined(__unix__) || defined(__APPLE__)
  return long(::getpid());
#else
  return 0;
#endif
}

#if defined(__unix__) || defined(__APPLE__)
// Writes and fsyncs the whole file, so a rename that follows publishes complete data.
// A partly written file is removed again; a path we could not open is left alone.
bool WriteFileSynced(const std::filesystem::path& path, std::string_view data, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = ErrnoText();
    return false;
  }
  bool ok = true;
  // write may accept only part of the data: if it takes 4 of 10 bytes, the view shrinks to the
  // other 6 and the loop goes on. An interrupted call is repeated with nothing removed.
  while (ok && !data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = ErrnoText();
      ok = false;
    } else {
      data.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  if (ok && ::fsync(fd) != 0) {
    error = ErrnoText();
    ok = false;
  }
  // The descriptor is closed even after an earlier failure, but a close error is reported only
  // when there was none before, so the first cause is the one logged.
  if (::close(fd) != 0 && ok) {
    error = ErrnoText();
    ok = false;
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// Makes the rename itself durable; failure only weakens durability, so it is not an error.
void SyncDirectory(const std::filesystem::path& dir) {
  // An empty dir means the file was named without a folder, so it lies in the current directory.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
bool WriteFileSynced(const std::filesystem::path& path, std::string_view data, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  // Pushes buffered data out, so that a write error shows in the stream state tested next.
  out.flush();
  if (out) return true;
  error = "write failed";
  // Closed before removal, since some systems refuse to delete an open file.
  out.close();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return false;
}
void SyncDirectory(const std::filesystem::path&) {}
#endif

}  // namespace

bool IsValidPreferenceKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    if (!IsKeyChar(c)) return false;
  }
  return true;
}

bool ParsePreferences(std::string_view text, std::string_view where, PreferenceValues& values) {
  text = utf8::SkipByteOrderMark(text);
  bool skipped = false;
  int lineNumber = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without '\n' leaves end at npos; the whole rest is then taken and the loop ends.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // Blank lines are counted too, so that logged numbers match those in a text editor.
    ++lineNumber;
    // Accepts files with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;

    auto skip = [&](const char* why) {
      Log::Warning(std::string(where) + ":" + std::to_string(lineNumber) + ": " + why +
                   ", skipped: \"" + Printable(line) + "\"");
      skipped = true;
    };
    // Splits at the first '=': "a=b=1" gives key "a" and value "b=1", which is then refused as not
    // an integer.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      skip("no '='");
      continue;
    }
    std::string_view key = line.substr(0, eq);
    std::string_view valueText = line.substr(eq + 1);
    if (!IsValidPreferenceKey(key)) {
      skip("invalid key");
      continue;
    }
    int value = 0;
    const char* first = valueText.data();
    const char* last = first + valueText.size();
    auto [ptr, err] = std::from_chars(first, last, value);
    // from_chars takes a leading '-' but no '+' or spaces, and stops at the first character that
    // does not fit. Checking ptr against last therefore refuses "12x" instead of reading it as 12.
    if (valueText.empty() || err != std::errc() || ptr != last) {
      skip(err == std::errc::result_out_of_range ? "value out of range"
                                                 : "value is not an integer");
      continue;
    }
    // For a repeated key the last line wins, and this does not count as a skipped line.
    values[std::string(key)] = value;
  }
  return skipped;
}

// Nothing is escaped here. The text reads back unchanged because SetInt and ParsePreferences both
// check a key before it enters the map.
std::string FormatPreferences(const PreferenceValues& values) {
  std::string data;
  for (const auto& [key, value] : values) {
    data += key;
    data += '=';
    data += std::to_string(value);
    data += '\n';
  }
  return data;
}

int MapPreferences::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void MapPreferences::SetInt(std::string_view key, int value) {
  if (!IsValidPreferenceKey(key)) {
    Log::Error("Preferences: ignoring invalid key \"" + Printable(key) + "\"");
    return;
  }
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else if (it->second != value) {
    it->second = value;
  } else {
    // Setting the value a key already has is no change, so it does not cause a file write at the
    // next Save.
    return;
  }
  changed_ = true;
}

bool MapPreferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MapPreferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed_ = true;
}

void MemoryPreferences::Save() {
  // Counts every call, even when nothing has changed.
  ++saveCount_;
  changed_ = false;
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path FilePreferences::TempPathFor(const std::filesystem::path& file) {
  // The temporary file stays in the same folder, and so on the same file system, which the rename
  // needs: "prefs.txt" becomes "prefs.txt.1234.tmp" in process 1234.
  std::filesystem::path temp = file;
  // Per process, so that two programs saving at once never write one file.
  // Appended, not "." + string: GCC 12 warns falsely of overlap (-Wrestrict).
  temp += std::string(".").append(std::to_string(ProcessId())).append(".tmp");
  return temp;
}

void FilePreferences::Load() {
  const std::string where = "Preferences " + file_.string();
  FileContents file = ReadBoundedFile(file_, FileKind::Preferences);
  if (file.status == ReadStatus::Missing) {
    // The normal state before the first Save.
    Log::Info(where + ": no file yet, starting empty");
    return;
  }
  if (file.status == ReadStatus::NotRegular) {
    // Told now, not only when a save fails later.
    Log::Error(where + " " + file.error + ", starting empty; settings cannot be saved there");
    return;
  }
  // changed_ stays false here, so a file that could not be read is left as it is until a setting
  // changes.
  if (!file.ok()) {
    Log::Warning(where + " " + file.error + ", starting empty");
    return;
  }
  // Rewrite the file cleanly at the next Save when a line was junk.
  if (ParsePreferences(file.bytes, where, mutableValues())) changed_ = true;
}

void FilePreferences::Save() {
  if (!changed_) return;
  const std::string where = "Preferences " + file_.string();

  const std::string data = FormatPreferences(values());

  std::error_code ec;
  const std::filesystem::path dir = file_.parent_path();
  // An error here is not reported by itself; writing the temporary file then fails and is logged.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);

  const std::filesystem::path temp = TempPathFor(file_);
  std::string error;
  if (!WriteFileSynced(temp, data, error)) {
    Log::Error(where + ": save failed writing " + temp.string() + ": " + error);
    return;
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) {
    // The message is read before the removal below, which reuses ec and would overwrite it.
    Log::Error(where + ": save failed replacing the file: " + ec.message());
    std::filesystem::remove(temp, ec);
    return;
  }
  SyncDirectory(dir);
  changed_ = false;
}

}  // namespace pb
