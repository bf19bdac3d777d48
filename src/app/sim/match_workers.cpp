#include "app/sim/match_workers.h"

#include <algorithm>

#ifndef __EMSCRIPTEN__  // WebAssembly has no fork: the web build plays in one process
#include <poll.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>
#include <vector>
#endif

namespace sim {

// Played matches waiting for an earlier one, a few per worker: enough that the others keep
// playing through one long match, few enough to be a few megabytes at most.
constexpr int kWindowPerWorker = 8;

int WorkersWindow(int jobs) {
  return kWindowPerWorker * std::max(jobs, 1);
}

#ifndef __EMSCRIPTEN__
namespace {

// A played match over a pipe: decimal numbers and length-prefixed texts, one a line; first the
// body's length, then the match's index.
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

std::string Encode(int index, const PlayedMatch& p) {
  std::string body;
  PutInt(body, index);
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
    if (end == std::string_view::npos || end == 0 || end > 19) return Fail();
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

struct Decoded {
  int index = -1;
  PlayedMatch match;
};

std::optional<Decoded> Decode(std::string_view body) {
  Reader r{body};
  Decoded d;
  long long index = r.Int();
  if (index < 0 || index > INT_MAX) return std::nullopt;
  d.index = static_cast<int>(index);
  PlayedMatch& p = d.match;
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
  return d;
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

// Shared by the parent and every worker (an anonymous shared mapping made before the forks).
struct Handout {
  std::atomic<int> next{0};  // the first match nobody has taken
  // One token per match a worker may still take: `window` at first, and one more each time
  // a match is handed on.
  sem_t room;
};
static_assert(std::atomic<int>::is_always_lock_free, "an atomic shared between processes");

// The mapping: the hand-out, then the match each worker took last (or was taking when it
// stopped).
struct Shared {
  void* base = MAP_FAILED;
  size_t bytes = 0;
  Handout* handout = nullptr;
  std::atomic<int>* taken = nullptr;

  bool Make(int jobs, int window) {
    bytes = sizeof(Handout) + sizeof(std::atomic<int>) * static_cast<size_t>(jobs);
    base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return false;
    handout = new (base) Handout;
    taken = reinterpret_cast<std::atomic<int>*>(static_cast<char*>(base) + sizeof(Handout));
    for (int w = 0; w < jobs; ++w) new (&taken[w]) std::atomic<int>(-1);
    if (sem_init(&handout->room, 1, static_cast<unsigned>(window)) != 0) {
      munmap(base, bytes);
      base = MAP_FAILED;
      return false;
    }
    return true;
  }
  ~Shared() {
    if (base == MAP_FAILED) return;
    sem_destroy(&handout->room);
    munmap(base, bytes);
  }
};

// Takes match after match and writes each down the pipe; never returns.
[[noreturn]] void WorkerMain(int count, const std::function<PlayedMatch(int)>& play,
                             Handout& handout, std::atomic<int>& taken, pid_t parent, int fd) {
  std::signal(SIGINT, SIG_IGN);  // the parent decides what an interrupt ends
  // A worker waiting for room would otherwise outlive a parent that was killed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  // Whatever a match throws ends this copy here: it must never go back into the parent's code.
  try {
    for (;;) {
      while (sem_wait(&handout.room) != 0) {
        if (errno != EINTR) _exit(1);
      }
      // The match is marked as this worker's before it is claimed, so that a worker that dies
      // at any point leaves in `taken` every match it may have been holding.
      int i = handout.next.load();
      do {
        taken.store(i);
      } while (i < count && !handout.next.compare_exchange_weak(i, i + 1));
      if (i >= count) _exit(0);
      if (!WriteAll(fd, Encode(i, play(i)))) _exit(1);
    }
  } catch (...) {
  }
  _exit(1);
}

std::string HowItEnded(int status) {
  if (WIFSIGNALED(status)) {
    return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  }
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "ended";
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;          // -1 once its pipe is closed
  bool reaped = false;  // waited for
  std::string inbox;    // bytes read, not yet a whole message
};

void WaitFor(Worker& w, int* status) {
  while (waitpid(w.pid, status, 0) < 0 && errno == EINTR) {
  }
  w.reaped = true;
}

// The complete messages at the front of `in`, taken out of it; false on a message that does
// not read.
bool TakeMessages(std::string& in, std::vector<Decoded>& out) {
  size_t at = 0;
  bool ok = true;
  while (ok) {
    size_t end = in.find('\n', at);
    if (end == std::string::npos) {
      ok = in.size() - at <= 20;  // a length line is at most 20 bytes
      break;
    }
    Reader length{std::string_view(in).substr(at, end + 1 - at)};
    long long n = length.Int();
    if (!length.ok || n <= 0) {
      ok = false;
      break;
    }
    if (in.size() - (end + 1) < static_cast<size_t>(n)) break;
    std::optional<Decoded> d = Decode(std::string_view(in).substr(end + 1, static_cast<size_t>(n)));
    if (!d) {
      ok = false;
      break;
    }
    out.push_back(std::move(*d));
    at = end + 1 + static_cast<size_t>(n);
  }
  in.erase(0, at);
  return ok;
}

// An interrupt that came while it was blocked (between waits, while matches that are here
// are handed on): nothing more is handed on, as if it had been seen.
bool InterruptWaiting() {
  sigset_t pending;
  return sigpending(&pending) == 0 && sigismember(&pending, SIGINT) == 1;
}

}  // namespace

WorkersEnd PlayInWorkers(int count, int jobs, const std::function<PlayedMatch(int)>& play,
                         const std::function<void(const PlayedMatch&)>& take,
                         const volatile std::sig_atomic_t& stop) {
  WorkersEnd end;
  jobs = std::clamp(jobs, 1, std::max(count, 1));
  const int window = WorkersWindow(jobs);
  Shared shared;
  if (!shared.Make(jobs, window)) {
    end.why = std::string("cannot share memory with the workers: ") + std::strerror(errno);
    return end;
  }
  // The first match that cannot come, and why.
  int lost = INT_MAX;
  auto fail = [&](int match, std::string why) {
    if (match < lost) {
      lost = match;
      end.why = std::move(why);
    }
  };

  std::vector<Worker> workers;
  // Nothing buffered may be written twice by the copies.
  std::fflush(nullptr);
  const pid_t parent = getpid();
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (pipe(fds) != 0) {
      fail(0,
           "cannot make a pipe for worker " + std::to_string(w + 1) + ": " + std::strerror(errno));
      break;
    }
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      for (const Worker& other : workers) close(other.fd);
      WorkerMain(count, play, *shared.handout, shared.taken[w], parent, fds[1]);
    }
    const int forkError = errno;
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      fail(0, "cannot start worker " + std::to_string(w + 1) + ": " + std::strerror(forkError));
      break;
    }
    workers.push_back({pid, fds[0], false, {}});
  }
  // A worker that could not be made fails the run before anything is handed on.
  const bool started = lost == INT_MAX;

  // Blocked but while waiting, so that an interrupt cannot fall between the look at `stop`
  // and the wait.
  sigset_t interrupt, unblocked;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_BLOCK, &interrupt, &unblocked);

  // Played matches waiting for an earlier one; match i in slot i % window.
  std::vector<std::optional<PlayedMatch>> waiting(static_cast<size_t>(window));
  std::vector<pollfd> polled;
  std::vector<Decoded> arrived;
  std::vector<char> chunk(1 << 16);
  while (end.played < count) {
    std::optional<PlayedMatch>& next = waiting[static_cast<size_t>(end.played % window)];
    if (stop || InterruptWaiting()) {
      end.interrupted = true;
      break;
    }
    if (end.played >= lost) break;
    if (next) {
      take(*next);
      next.reset();
      ++end.played;
      sem_post(&shared.handout->room);
      continue;
    }
    polled.clear();
    for (const Worker& w : workers) {
      if (w.fd >= 0) polled.push_back({w.fd, POLLIN, 0});
    }
    if (polled.empty()) {
      // Every worker has ended and this match never came (a worker that failed between
      // claiming it and marking it would leave this).
      fail(end.played, "every worker ended before it was played");
      continue;
    }
    if (ppoll(polled.data(), polled.size(), nullptr, &unblocked) < 0) {
      if (errno == EINTR) continue;
      fail(end.played, std::string("cannot wait for the workers: ") + std::strerror(errno));
      continue;
    }
    size_t p = 0;
    for (size_t k = 0; k < workers.size(); ++k) {
      Worker& w = workers[k];
      if (w.fd < 0) continue;
      const short events = polled[p++].revents;
      if (!events) continue;
      const ssize_t n = read(w.fd, chunk.data(), chunk.size());
      if (n < 0 && errno == EINTR) continue;
      const int readError = errno;
      bool broken = false;
      if (n > 0) {
        w.inbox.append(chunk.data(), static_cast<size_t>(n));
        arrived.clear();
        broken = !TakeMessages(w.inbox, arrived);
        for (Decoded& d : arrived) {
          if (d.index < end.played || d.index >= end.played + window ||
              waiting[static_cast<size_t>(d.index % window)]) {
            broken = true;
            break;
          }
          waiting[static_cast<size_t>(d.index % window)] = std::move(d.match);
        }
        if (!broken) continue;
      }
      // The pipe's end, or one that cannot be trusted: the worker is done or has failed.
      if (n != 0) kill(w.pid, SIGKILL);
      close(w.fd);
      w.fd = -1;
      int status = 0;
      WaitFor(w, &status);
      if (n == 0 && w.inbox.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
      std::string why = broken  ? "it sent a message that does not read"
                        : n < 0 ? std::string("cannot read from it: ") + std::strerror(readError)
                        : !w.inbox.empty()
                            ? "it stopped in the middle of a message, " + HowItEnded(status)
                            : HowItEnded(status);
      // What it marked is what it may have held; a mark already handed on means it held
      // nothing, and the run stops where it is.
      fail(std::clamp(shared.taken[k].load(), end.played, count), std::move(why));
    }
  }
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);

  const bool cutShort = end.played < count;
  for (Worker& w : workers) {
    if (cutShort && !w.reaped) kill(w.pid, SIGTERM);
    if (w.fd >= 0) close(w.fd);
    if (!w.reaped) {
      int status = 0;
      WaitFor(w, &status);
    }
  }
  if (cutShort && !end.interrupted && started) end.lost = end.played;
  if (!cutShort || end.interrupted) end.why.clear();
  return end;
}
#endif

}  // namespace sim
