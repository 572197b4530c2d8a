#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pb {

// Keys are limited to [A-Za-z0-9_.-] so the key=value file stays unambiguous.
bool IsValidPreferenceKey(std::string_view key);

using PreferenceValues = std::map<std::string, int, std::less<>>;

// The key=value text of a preferences file (a leading byte-order mark
// skipped) read into `values`. Lines that do not parse are logged with `where`
// and their number and skipped; answers whether any was.
bool ParsePreferences(std::string_view text, std::string_view where, PreferenceValues& values);
// The file text for `values`, one key=value a line, sorted by key.
std::string FormatPreferences(const PreferenceValues& values);

// Persistent integer preferences.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  // An invalid key is logged as an error and ignored.
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void Save() = 0;
};

// The common in-memory part; the stores differ only in how Save persists it.
class MapPreferences : public Preferences {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

 protected:
  using Values = PreferenceValues;
  const Values& values() const { return values_; }
  Values& mutableValues() { return values_; }
  // Set by every change since the last successful Save.
  bool changed_ = false;

 private:
  Values values_;
};

// For tests and the headless backend: nothing touches the disk.
class MemoryPreferences : public MapPreferences {
 public:
  void Save() override;
  int saveCount() const { return saveCount_; }

 private:
  int saveCount_ = 0;
};

// A key=value text file, one entry a line, read at construction. Lines that do not
// parse are skipped with a warning and the rest is kept. Save replaces the file
// atomically through a temporary file beside it, so a crash never loses the old file.
class FilePreferences : public MapPreferences {
 public:
  explicit FilePreferences(std::filesystem::path file);

  // Writes only when something changed since the load or the last Save.
  void Save() override;

  const std::filesystem::path& file() const { return file_; }
  static std::filesystem::path TempPathFor(const std::filesystem::path& file);

 private:
  void Load();

  std::filesystem::path file_;
};

}  // namespace pb
