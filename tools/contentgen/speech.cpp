/*
 * Turns lines of text into WAV files by running espeak-ng once per job. Speak starts children up
 * to the limit, Start feeds each one its text through a pipe, and Reap collects whichever child
 * ends first to free a slot. The map from pid to job links an exit status to its file. After a
 * failure no further job starts, but the children already running are still waited for.
 */
#include "tools/contentgen/speech.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

extern char** environ;

namespace pb::contentgen {
namespace {

// A slightly slow speaking rate suits the young listeners.
constexpr const char* kWordsPerMinute = "150";

// Ignores SIGPIPE for its lifetime: a synthesiser that dies early must not
// take the generator with it.
class IgnoreBrokenPipe {
 public:
  IgnoreBrokenPipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~IgnoreBrokenPipe() { sigaction(SIGPIPE, &previous_, nullptr); }

 private:
  struct sigaction previous_ {};
};

// write may take only part of the data, so the loop goes on with the rest. With SIGPIPE ignored, a
// reader that has died shows up here as an error.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(size_t(n));
  }
  return true;
}

// Starts one job; the child's pid, or -1 with `error`.
pid_t Start(const std::filesystem::path& program, const SpeechJob& job, std::string& error) {
  int pipeFds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child. A child that inherited the
  // write end would never see the end of its input.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return -1;
  }
  std::string voice(Espeak::VoiceFor(job.language));
  std::string programPath = program.string(), out = job.wavFile.string();
  std::vector<std::string> args = {programPath, "-b",  "1",  "-s", kWordsPerMinute,
                                   "-v",        voice, "-w", out,  "--stdin"};
  // argv points into the strings of args, so args must not change before the spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, programPath.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Without a read end in the parent, writing to a dead child fails instead of filling a pipe
  // nobody reads.
  close(pipeFds[0]);
  if (rc != 0) {
    close(pipeFds[1]);
    error = "cannot run " + programPath + ": " + std::strerror(rc);
    return -1;
  }
  bool written = WriteAll(pipeFds[1], job.text) && WriteAll(pipeFds[1], "\n");
  close(pipeFds[1]);
  if (!written) {
    // This child never gets into the running map, so it is collected here; otherwise it would stay
    // a zombie.
    int status;
    waitpid(pid, &status, 0);
    error = "espeak-ng did not take the text for " + out;
    return -1;
  }
  return pid;
}

// Waits for one child; false with `error` when it failed.
bool Reap(std::map<pid_t, const SpeechJob*>& running, std::string& error) {
  int status = 0;
  pid_t pid;
  do {
    pid = waitpid(-1, &status, 0);
  } while (pid < 0 && errno == EINTR);
  if (pid < 0) {  // our children are gone: nothing left to wait for
    running.clear();
    if (error.empty()) error = std::string("waitpid: ") + std::strerror(errno);
    return false;
  }
  auto it = running.find(pid);
  if (it == running.end()) return true;  // not one of ours
  const SpeechJob* job = it->second;
  running.erase(it);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // The first failure wins, so the caller should pass in an empty error.
    if (error.empty()) error = "espeak-ng failed for " + job->wavFile.string();
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> Espeak::Find() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(0, colon)) / "espeak-ng";
    // Empty entries are skipped: "/a::/b" tries /a/espeak-ng and then /b/espeak-ng.
    if (!dirs.substr(0, colon).empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    dirs.remove_prefix(colon + 1);
  }
}

std::string_view Espeak::VoiceFor(std::string_view language) {
  if (language == "en") return "en-gb+f3";
  if (language == "bg") return "bg+f3";
  return "en-us";
}

// A limit below 1 counts as 1. With a limit of 2, the third job waits until a child is reaped.
// Reap stands to the left of && so that it still runs once ok is false; the other way round, the
// last loop would never empty the map.
bool Espeak::Speak(const std::filesystem::path& program, std::span<const SpeechJob> jobs,
                   int parallel, std::string& error) {
  IgnoreBrokenPipe guard;
  std::map<pid_t, const SpeechJob*> running;
  bool ok = true;
  for (const SpeechJob& job : jobs) {
    if (!ok) break;
    std::error_code ec;
    std::filesystem::create_directories(job.wavFile.parent_path(), ec);
    while (int(running.size()) >= std::max(parallel, 1)) ok = Reap(running, error) && ok;
    if (!ok) break;
    pid_t pid = Start(program, job, error);
    if (pid < 0) {
      ok = false;
      break;
    }
    running[pid] = &job;
  }
  while (!running.empty()) ok = Reap(running, error) && ok;
  return ok;
}

}  // namespace pb::contentgen
