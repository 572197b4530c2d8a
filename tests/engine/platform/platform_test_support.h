/*
 * Gives the platform tests a private directory on the real file system, a whole-file reader and a
 * short name for the engine's log capture.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/core/test_support.h"

namespace pb::testing {

// A fresh directory per test, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id separates test programs running at once, and the counter separates
    // directories within one program.
    std::string name = "pb-platform-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + "-" + (info ? info->name() : "x");
    // Typed and parameterized test names may contain slashes, which would otherwise turn into
    // nested folders.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    // An earlier process with the same id may have left files behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  // Writes `contents` at `relative`, creating folders on the way.
  std::filesystem::path Write(std::string_view relative, std::string_view contents) const {
    auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the contents can be read back
    // on return.
    std::ofstream(file, std::ios::binary).write(contents.data(), std::streamsize(contents.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log capture of the engine's tests.
using LogCapture = ::pb::test::LogCapture;

}  // namespace pb::testing
