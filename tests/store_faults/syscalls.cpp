/*
 * Stands between the store and the system: each __wrap_ function logs its call, then fails it with
 * a chosen errno or hands it on to the __real_ one. A Watch fills the one shared State with a
 * folder and its faults. Opening a file there maps the descriptor to its name, so that later calls
 * on the descriptor can be recognised until close removes the entry. nameOf decides whether a call
 * concerns the folder, and seen records it and picks the fault.
 */
#include "tests/store_faults/syscalls.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>

namespace syscalls {
namespace {

struct State {
    bool on = false;
    std::string dir;
    std::vector<Fault> faults;
    std::vector<std::string> calls;
    std::map<int, std::string> fds;  // descriptors opened in the folder, by name
};

// Built on first use, so a wrapped call made during static initialisation finds it ready. Nothing
// here locks, so watched calls must come from one thread at a time.
State& state() {
    static State s;
    return s;
}

std::optional<std::string> nameOf(const char* path) {
    State& s = state();
    if (!s.on || path == nullptr) return std::nullopt;
    std::string p = path;
    if (p == s.dir) return std::string(".");
    // The slash test keeps siblings out: with dir /tmp/a, the path /tmp/ab/x shares the prefix but
    // has b where the slash must be, while /tmp/a/x gives x. Only text is compared, so a relative
    // path to the same file does not match.
    if (p.size() > s.dir.size() && p.compare(0, s.dir.size(), s.dir) == 0 && p[s.dir.size()] == '/')
        return p.substr(s.dir.size() + 1);
    return std::nullopt;
}

std::optional<std::string> nameOf(int fd) {
    State& s = state();
    if (!s.on) return std::nullopt;
    auto it = s.fds.find(fd);
    if (it == s.fds.end()) return std::nullopt;
    return it->second;
}

// Records the call; the errno to fail it with, or 0.
int seen(const std::string& call, const std::string& name, const std::string& shown) {
    State& s = state();
    s.calls.push_back(call + " " + shown);
    for (auto it = s.faults.begin(); it != s.faults.end(); ++it) {
        if (it->call == call && it->name == name) {
            int e = it->error;
            // A fault is used up here, so two equal faults fail the first two matching calls.
            s.faults.erase(it);
            return e;
        }
    }
    return 0;
}

}  // namespace

Watch::Watch(const std::filesystem::path& dir, std::vector<Fault> faults) {
    State& s = state();
    // Starting afresh drops the log, faults and descriptors of an earlier watch. The state is
    // shared, so only one Watch can be in force at a time.
    s = State{};
    s.dir = dir.string();
    s.faults = std::move(faults);
    s.on = true;
}

Watch::~Watch() { state() = State{}; }

void Watch::fail(Fault f) { state().faults.push_back(std::move(f)); }

std::string Watch::take() {
    std::string out;
    for (const auto& c : state().calls) out += (out.empty() ? "" : ", ") + c;
    state().calls.clear();
    return out;
}

}  // namespace syscalls

using syscalls::nameOf;
using syscalls::seen;

namespace {

// A call on a descriptor opened in the folder.
template <class Real, class... A>
auto onFd(const char* call, int fd, Real real, A... args) -> decltype(real(fd, args...)) {
    if (auto name = nameOf(fd))
        if (int e = seen(call, *name, *name)) {
            errno = e;
            return -1;
        }
    return real(fd, args...);
}

// A call on two names: seen when either is in the folder, matched by the first.
template <class Real, class... A>
int onTwo(const char* call, const char* from, const char* to, Real real, A... args) {
    auto a = nameOf(from), b = nameOf(to);
    // The fault is looked up under the source's name; a path outside the folder is logged as the
    // caller gave it.
    if (a || b)
        if (int e = seen(call, a.value_or(""), a.value_or(from) + " " + b.value_or(to))) {
            errno = e;
            return -1;
        }
    return real(args...);
}

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int fd, void* buf, size_t n);
ssize_t __real_write(int fd, const void* buf, size_t n);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_fstat(int fd, struct stat* st);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
int __real_link(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode argument is read only with these flags, since reading an absent one is undefined.
    // O_TMPFILE has several bits, one shared with O_DIRECTORY, so all of them must be set.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    auto name = nameOf(path);
    if (!name) return __real_open(path, flags, mode);
    if (int e = seen("open", *name, *name)) {
        errno = e;
        return -1;
    }
    int fd = __real_open(path, flags, mode);
    if (fd >= 0) syscalls::state().fds[fd] = *name;
    return fd;
}

ssize_t __wrap_read(int fd, void* buf, size_t n) { return onFd("read", fd, __real_read, buf, n); }
ssize_t __wrap_write(int fd, const void* buf, size_t n) { return onFd("write", fd, __real_write, buf, n); }
int __wrap_fsync(int fd) { return onFd("fsync", fd, __real_fsync); }
int __wrap_fstat(int fd, struct stat* st) { return onFd("fstat", fd, __real_fstat, st); }

int __wrap_close(int fd) {
    auto name = nameOf(fd);
    if (!name) return __real_close(fd);
    // Forgotten before the real close, since the system may give the same number to the next open,
    // perhaps of a file outside the folder.
    syscalls::state().fds.erase(fd);
    int e = seen("close", *name, *name);
    // Linux releases the descriptor even when close reports an error.
    int r = __real_close(fd);
    if (e) {
        errno = e;
        return -1;
    }
    return r;
}

int __wrap_unlink(const char* path) {
    auto name = nameOf(path);
    if (name)
        if (int e = seen("unlink", *name, *name)) {
            errno = e;
            return -1;
        }
    return __real_unlink(path);
}

int __wrap_rename(const char* from, const char* to) { return onTwo("rename", from, to, __real_rename, from, to); }
int __wrap_link(const char* from, const char* to) { return onTwo("link", from, to, __real_link, from, to); }
int __wrap_renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    return onTwo("renameat2", from, to, __real_renameat2, fromDir, from, toDir, to, flags);
}
}
