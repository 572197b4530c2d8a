/*
 * Reads local files named by file URLs a chunk at a time, spreading a large file over several
 * Pump() calls. Read() only queues a job and hands back a shared request; Pump() then takes each
 * queued job one Step() further, unless no handle to its request is left. Bytes, progress and
 * errors reach the caller through that request, and isDone is set last, on failure too. A bad URL
 * is reported the same way, at the next Pump().
 */
#include "engine/platform/file_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

namespace pb {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The prefix must be lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

void Fail(FileRequest& request, std::string error) {
  request.error = std::move(error);
  request.bytes.clear();
  request.bytes.shrink_to_fit();
  request.isDone = true;
}

}  // namespace

std::optional<std::filesystem::path> PathFromFileUrl(std::string_view url, std::string& error) {
  constexpr std::string_view kScheme = "file://";
  if (!StartsWithNoCase(url, kScheme)) {
    error = "only file:// URLs can be read: \"" + std::string(url) + "\"";
    return std::nullopt;
  }
  std::string_view rest = url.substr(kScheme.size());
  std::size_t slash = rest.find('/');
  std::string_view host = rest.substr(0, slash);
  // After the scheme, "/a/b" has an empty host and passes, while "a/b" names a host a and is
  // refused.
  if (slash == std::string_view::npos || (!host.empty() && host != "localhost")) {
    error = "not a local file URL: \"" + std::string(url) + "\"";
    return std::nullopt;
  }
  // Callers often glue "file://" to a raw path, so '?', '#' and a stray '%' stay literal.
  std::string_view encoded = rest.substr(slash);
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    char c = encoded[i];
    // Both digits must be present: %41 becomes A, while a URL ending in %4 keeps it as written.
    if (c == '%' && i + 2 < encoded.size() && HexDigit(encoded[i + 1]) >= 0 &&
        HexDigit(encoded[i + 2]) >= 0) {
      c = static_cast<char>(HexDigit(encoded[i + 1]) * 16 + HexDigit(encoded[i + 2]));
      i += 2;
    }
    // Tested after decoding to catch %00 as well; a NUL would end the path early wherever it is
    // used as a C string.
    if (c == '\0') {
      error = "file URL contains NUL: \"" + std::string(url) + "\"";
      return std::nullopt;
    }
    decoded += c;
  }
  return std::filesystem::path(decoded);
}

// A chunk of 0 would read nothing, and a job with a non-empty file would never finish.
LocalFileReader::LocalFileReader(std::size_t chunkBytes)
    : chunkBytes_(std::max<std::size_t>(chunkBytes, 1)) {}

std::shared_ptr<const FileRequest> LocalFileReader::Read(std::string_view url, FileRead mode) {
  auto job = std::make_unique<Job>();
  job->mode = mode;
  job->request = std::make_shared<FileRequest>();
  job->request->url = std::string(url);
  if (auto path = PathFromFileUrl(url, job->urlError)) job->path = std::move(*path);
  // Taken before the push, which leaves job null.
  std::shared_ptr<const FileRequest> handle = job->request;
  jobs_.push_back(std::move(job));
  return handle;
}

void LocalFileReader::Pump() {
  std::erase_if(jobs_, [this](const std::unique_ptr<Job>& job) {
    // Only the job still holds the request, so nobody can see the result and the read is dropped.
    if (job->request.use_count() == 1) return true;
    return Step(*job);
  });
}

bool LocalFileReader::Step(Job& job) {
  FileRequest& request = *job.request;
  if (!job.urlError.empty()) {
    Fail(request, job.urlError);
    return true;
  }
  const std::string where = job.path.string();
  if (!job.opened) {
    job.opened = true;
    std::error_code ec;
    auto status = std::filesystem::status(job.path, ec);
    if (!std::filesystem::exists(status)) {
      Fail(request, "file not found: " + where);
      return true;
    }
    if (!std::filesystem::is_regular_file(status)) {
      Fail(request, "not a regular file: " + where);
      return true;
    }
    job.size = std::filesystem::file_size(job.path, ec);
    if (ec) {
      Fail(request, "cannot read the size of " + where + ": " + ec.message());
      return true;
    }
    job.in.open(job.path, std::ios::binary);
    if (!job.in) {
      Fail(request, "cannot open " + where + ": " + std::strerror(errno));
      return true;
    }
    if (job.mode == FileRead::Whole) request.bytes.reserve(static_cast<std::size_t>(job.size));
  }

  // Whole appends each chunk to the request; otherwise scratch is overwritten from its start and
  // the request gets no bytes.
  std::vector<std::uint8_t>& buffer = job.mode == FileRead::Whole ? request.bytes : job.scratch;
  const std::size_t have = job.mode == FileRead::Whole ? request.bytes.size() : 0;
  // A size of 10 with chunks of 4 is read as 4, 4 and 2. An empty file wants nothing and finishes
  // below, before the division by its size.
  const std::size_t want =
      static_cast<std::size_t>(std::min<std::uintmax_t>(chunkBytes_, job.size - job.bytesRead));
  if (want > 0) {
    buffer.resize(have + want);
    job.in.read(reinterpret_cast<char*>(buffer.data() + have), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(job.in.gcount());
    buffer.resize(have + got);
    job.bytesRead += got;
    if (job.in.bad()) {
      Fail(request, "read error in " + where);
      return true;
    }
    // The file shrank under us: what is there is the whole file now.
    if (got < want) job.size = job.bytesRead;
  }
  if (job.bytesRead >= job.size) {
    request.progress = 1.0f;
    request.isDone = true;
    return true;
  }
  // Rounding must not show 1 before the request is done.
  const double fraction = static_cast<double>(job.bytesRead) / static_cast<double>(job.size);
  // 999,999,999 of 1,000,000,000 bytes would round to 1.0f; the cap holds it one float below.
  request.progress = std::min(static_cast<float>(fraction), std::nextafter(1.0f, 0.0f));
  return false;
}

}  // namespace pb
