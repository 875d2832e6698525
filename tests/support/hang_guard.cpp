/*
 * Forks a child to do the work, sends its stdout and stderr to a temporary file, and polls until
 * it ends or the limit passes, when it is killed. program builds on inChild by making the work an
 * exec. If the file, the fork or the wait fails, the Outcome stays empty and describes itself as
 * not run.
 */
#include "tests/support/hang_guard.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <thread>

namespace guard {

std::string Outcome::describe() const {
    if (timedOut) return "killed after the time limit";
    if (signal) return "signal " + std::to_string(*signal);
    if (exitCode) return "exit " + std::to_string(*exitCode);
    return "not run";
}

Outcome inChild(const std::function<int()>& work, std::chrono::seconds limit) {
    Outcome out;
    char name[] = "/tmp/gnarl-guard-XXXXXX";
    int log = ::mkstemp(name);
    if (log < 0) return out;
    ::unlink(name);
    // Text still in stdio buffers would be copied by the fork and could be printed by both
    // processes.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(log);
        return out;
    }
    if (pid == 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        int code = 99;
        try {
            code = work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "exception: %s\n", e.what());
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    rusage usage{};
    for (;;) {
        pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0) {
            ::close(log);
            return out;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            out.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A status keeps only the low eight bits, so work returning 256 shows as exit 0.
    if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
    // The guard's own kill is reported through timedOut, not as a signal.
    if (WIFSIGNALED(status) && !out.timedOut) out.signal = WTERMSIG(status);
    out.peakKilobytes = usage.ru_maxrss;
    ::lseek(log, 0, SEEK_SET);
    char buf[65536];
    for (ssize_t n; (n = ::read(log, buf, sizeof buf)) > 0;) out.output.append(buf, static_cast<size_t>(n));
    ::close(log);
    return out;
}

Outcome program(const std::filesystem::path& exe, const std::vector<std::string>& args,
                const std::filesystem::path& input, std::chrono::seconds limit) {
    return inChild(
        [&]() -> int {
            int in = ::open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
            // 98 means the input could not be opened, and 97 below that execv returned, which it
            // does only on failure.
            if (in < 0) return 98;
            ::dup2(in, STDIN_FILENO);
            std::vector<std::string> words{exe.string()};
            words.insert(words.end(), args.begin(), args.end());
            std::vector<char*> argv;
            // argv points into words, which must not grow after this.
            for (auto& w : words) argv.push_back(w.data());
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            return 97;
        },
        limit);
}

}  // namespace guard
