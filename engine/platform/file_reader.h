#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pb {

// One read in flight. The reader fills it in; callers poll it once a frame.
struct FileRequest {
  std::string url;
  bool isDone = false;
  // 0..1; reaches 1 only when the read succeeded.
  float progress = 0.0f;
  // Empty while fine; set together with isDone on failure.
  std::string error;
  // The whole file once done without error; stays empty for a progress-only read.
  std::vector<std::uint8_t> bytes;
};

// Whether a read keeps what it reads, or only walks the file and reports how
// far it got (a check that a large file is there and readable).
enum class FileRead { Whole, ProgressOnly };

// Reads local files by URL ("file:///path"), a little every frame.
class FileReader {
 public:
  virtual ~FileReader() = default;
  // The request finishes in a later Pump, never inside Read, so callers always
  // see the pending state at least once whatever the outcome.
  virtual std::shared_ptr<const FileRequest> Read(std::string_view url,
                                                  FileRead mode = FileRead::Whole) = 0;
  virtual void Pump() = 0;
};

// The local path of a file:// URL (host empty or "localhost", %XX decoded),
// or nullopt with the reason in `error`.
std::optional<std::filesystem::path> PathFromFileUrl(std::string_view url, std::string& error);

// Reads in chunks of chunkBytes, one chunk of every request per Pump. A request
// nobody holds any more is dropped without reading the rest.
class LocalFileReader : public FileReader {
 public:
  explicit LocalFileReader(std::size_t chunkBytes = std::size_t{1} << 20);

  std::shared_ptr<const FileRequest> Read(std::string_view url,
                                          FileRead mode = FileRead::Whole) override;
  void Pump() override;

  std::size_t pendingCount() const { return jobs_.size(); }

 private:
  struct Job {
    std::shared_ptr<FileRequest> request;
    std::filesystem::path path;
    std::string urlError;
    std::ifstream in;
    bool opened = false;
    std::uintmax_t size = 0;
    FileRead mode = FileRead::Whole;
    std::uintmax_t bytesRead = 0;
    // The chunk being read while the request keeps nothing.
    std::vector<std::uint8_t> scratch;
  };
  // Returns true when the request is finished.
  bool Step(Job& job);

  std::size_t chunkBytes_;
  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace pb
