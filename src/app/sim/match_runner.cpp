#include "app/sim/match_runner.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sim/match_driver.h"
#include "app/sim/report.h"

namespace sim {
namespace {

// Room for a few matches' reports in each worker's pipe, so a worker that is ahead of the
// match being printed keeps playing for a while instead of waiting.
constexpr int kPipeBytes = 1 << 20;

// A played match over a pipe: decimal numbers and length-prefixed texts, one a line.
void PutInt(std::string& out, long long v) {
  out += std::to_string(v);
  out += '\n';
}
void PutText(std::string& out, std::string_view s) {
  PutInt(out, static_cast<long long>(s.size()));
  out += s;
}
void PutCounts(std::string& out, const OutcomeCounts& c) {
  PutInt(out, static_cast<long long>(c.characters.size()));
  for (const auto& [character, n] : c.characters) {
    PutText(out, character);
    PutInt(out, n);
  }
  for (int v : {c.wides, c.noBalls, c.balls}) PutInt(out, v);
}

std::string Encode(const PlayedMatch& p) {
  std::string body;
  PutText(body, p.report);
  const MatchSummary& s = p.figures;
  for (int v : {s.played, s.finished, s.wins, s.losses, s.scoredMatches}) PutInt(body, v);
  // Whole scores summed: exact as integers.
  PutInt(body, static_cast<long long>(s.yourScoreTotal));
  PutInt(body, static_cast<long long>(s.opponentScoreTotal));
  PutCounts(body, s.whileYouBatted);
  PutCounts(body, s.whileYouBowled);
  std::string message;
  PutInt(message, static_cast<long long>(body.size()));
  return message + body;
}

struct Reader {
  std::string_view in;
  bool ok = true;

  long long Int() {
    size_t end = in.find('\n');
    if (end == std::string_view::npos || end == 0) return Fail();
    long long v = 0;
    bool negative = in[0] == '-';
    for (size_t i = negative ? 1 : 0; i < end; ++i) {
      if (in[i] < '0' || in[i] > '9') return Fail();
      v = v * 10 + (in[i] - '0');
    }
    in.remove_prefix(end + 1);
    return negative ? -v : v;
  }
  std::string Text() {
    long long n = Int();
    if (!ok || n < 0 || static_cast<size_t>(n) > in.size()) return Fail(), std::string{};
    std::string s(in.substr(0, static_cast<size_t>(n)));
    in.remove_prefix(static_cast<size_t>(n));
    return s;
  }
  OutcomeCounts Counts() {
    OutcomeCounts c;
    long long kinds = Int();
    for (long long i = 0; ok && i < kinds; ++i) {
      std::string character = Text();
      c.characters[character] = static_cast<int>(Int());
    }
    c.wides = static_cast<int>(Int());
    c.noBalls = static_cast<int>(Int());
    c.balls = static_cast<int>(Int());
    return c;
  }
  long long Fail() {
    ok = false;
    return 0;
  }
};

std::optional<PlayedMatch> Decode(std::string_view body) {
  Reader r{body};
  PlayedMatch p;
  p.report = r.Text();
  MatchSummary& s = p.figures;
  for (int* v : {&s.played, &s.finished, &s.wins, &s.losses, &s.scoredMatches})
    *v = static_cast<int>(r.Int());
  s.yourScoreTotal = static_cast<double>(r.Int());
  s.opponentScoreTotal = static_cast<double>(r.Int());
  s.whileYouBatted = r.Counts();
  s.whileYouBowled = r.Counts();
  if (!r.ok || !r.in.empty()) return std::nullopt;
  // The averages follow from the totals.
  MatchSummary averaged;
  AddSummary(averaged, s);
  p.figures = averaged;
  return p;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

enum class ReadStatus { Done, Stopped, Failed };

// Reads exactly `size` bytes, giving up when `stop` is set while it waits.
ReadStatus ReadAll(int fd, char* into, size_t size, const volatile std::sig_atomic_t& stop) {
  while (size > 0) {
    if (stop) return ReadStatus::Stopped;
    ssize_t n = read(fd, into, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return ReadStatus::Failed;
    into += n;
    size -= static_cast<size_t>(n);
  }
  return ReadStatus::Done;
}

// The length line, then the body.
ReadStatus ReadMessage(int fd, std::string& body, const volatile std::sig_atomic_t& stop) {
  std::string length;
  for (char c = 0; c != '\n';) {
    ReadStatus s = ReadAll(fd, &c, 1, stop);
    if (s != ReadStatus::Done) return s;
    if (c != '\n') {
      if (c < '0' || c > '9' || length.size() > 18) return ReadStatus::Failed;
      length += c;
    }
  }
  if (length.empty()) return ReadStatus::Failed;
  body.resize(std::stoull(length));
  return ReadAll(fd, body.data(), body.size(), stop);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
};

// Plays every jobs-th match from `first` on and writes each down the pipe; never returns.
[[noreturn]] void WorkerMain(const SimOptions& o, int first, int jobs, int fd) {
  std::signal(SIGINT, SIG_IGN);  // the parent decides what an interrupt ends
  for (int i = first; i < o.matches; i += jobs) {
    if (!WriteAll(fd, Encode(PlayRunMatch(o, i)))) _exit(1);
  }
  _exit(0);
}

RunEnd RunInWorkers(const SimOptions& o, int jobs,
                    const std::function<void(const PlayedMatch&)>& take,
                    const volatile std::sig_atomic_t& stop) {
  RunEnd end;
  std::vector<Worker> workers;
  // Nothing buffered may be written twice by the copies.
  std::fflush(nullptr);
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (pipe(fds) != 0) {
      end.error = "cannot make a pipe for worker " + std::to_string(w + 1);
      break;
    }
    fcntl(fds[1], F_SETPIPE_SZ, kPipeBytes);  // a hint: the default size works too
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      for (const Worker& other : workers) close(other.fd);
      WorkerMain(o, w, jobs, fds[1]);
    }
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      end.error = "cannot start worker " + std::to_string(w + 1);
      break;
    }
    workers.push_back({pid, fds[0]});
  }
  if (end.error.empty()) {
    std::string body;
    for (int i = 0; i < o.matches; ++i) {
      ReadStatus s = ReadMessage(workers[static_cast<size_t>(i % jobs)].fd, body, stop);
      if (s == ReadStatus::Stopped) {
        end.interrupted = true;
        break;
      }
      std::optional<PlayedMatch> played;
      if (s == ReadStatus::Done) played = Decode(body);
      if (!played) {
        end.error = "the worker playing match " + std::to_string(i + 1) + " (seed " +
                    std::to_string(o.seed + static_cast<uint64_t>(i)) + ") stopped";
        break;
      }
      take(*played);
      ++end.played;
    }
  }
  bool cutShort = end.interrupted || !end.error.empty();
  for (const Worker& w : workers) {
    if (cutShort) kill(w.pid, SIGTERM);
    close(w.fd);
    while (waitpid(w.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return end;
}

}  // namespace

PlayedMatch PlayRunMatch(const SimOptions& options, int index) {
  MatchRecord m = PlayMatch(options, options.seed + static_cast<uint64_t>(index));
  PlayedMatch p;
  p.report = MatchReport(options, m, index == 0);
  AddMatch(p.figures, m);
  p.record = std::move(m);
  return p;
}

RunEnd RunMatches(const SimOptions& options, int jobs,
                  const std::function<void(const PlayedMatch&)>& take,
                  const volatile std::sig_atomic_t& stop) {
  jobs = std::clamp(jobs, 1, std::max(options.matches, 1));
  if (jobs > 1) return RunInWorkers(options, jobs, take, stop);
  RunEnd end;
  for (int i = 0; i < options.matches; ++i) {
    if (stop) {
      end.interrupted = true;
      break;
    }
    take(PlayRunMatch(options, i));
    ++end.played;
  }
  return end;
}

int AvailableCores() {
#ifdef __EMSCRIPTEN__
  return 1;  // no second process to play in: WebAssembly has no fork
#else
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
#endif
}

}  // namespace sim
