#include "runtime/store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "runtime/log.hpp"

namespace fs = std::filesystem;

namespace rt {

namespace {

std::string errnoText(int e) { return std::strerror(e); }

std::string utcStamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames without replacing an existing file; errno EEXIST when `to` is taken.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        std::error_code ec;
        if (fs::exists(to, ec)) {
            errno = EEXIST;
            return false;
        }
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    return ::unlink(from.c_str()) == 0;
}

bool syncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool StoreRecord::flush() { return store_->write(*this); }

bool StoreRecord::clear() {
    data_ = json::Value::object();
    existed_ = false;
    fs::path file = store_->fileOf(name_);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        store_->logLine("store: could not remove record " + name_ + ": " + errnoText(errno));
        return false;
    }
    syncDir(store_->dir_);
    return true;
}

LocalStore::LocalStore(fs::path dir) : dir_(std::move(dir)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);  // a failure shows at the first flush
}

fs::path LocalStore::defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "gnarl";
    const char* home = std::getenv("HOME");
    std::string h = home && *home ? home : "";
    if (h.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) return fs::path(".local") / "share" / "gnarl";
    return fs::path(h) / ".local" / "share" / "gnarl";
}

bool LocalStore::validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

fs::path LocalStore::fileOf(std::string_view name) const { return dir_ / (std::string(name) + ".json"); }

void LocalStore::logLine(const std::string& line) const {
    if (log_) log_->line(line);
    else std::fprintf(stderr, "%s\n", maskSecrets(line).c_str());
}

StoreRecord* LocalStore::open(std::string_view name) {
    if (!validName(name)) {
        logLine("store: refused a record name that is empty, too long or could leave the data folder");
        return nullptr;
    }
    if (auto it = records_.find(name); it != records_.end()) return it->second.get();
    auto r = std::make_unique<StoreRecord>();
    r->store_ = this;
    r->name_ = std::string(name);
    read(*r);
    StoreRecord* p = r.get();
    records_.emplace(r->name_, std::move(r));
    return p;
}

void LocalStore::read(StoreRecord& r) {
    const fs::path file = fileOf(r.name_);
    // Non-blocking so that a FIFO in the record's place cannot hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;
        moveAside(r.name_, "cannot be opened: " + errnoText(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        moveAside(r.name_, "cannot be examined: " + errnoText(e));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        moveAside(r.name_, "is not a regular file");
        return;
    }
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxRecordBytes) {
        ::close(fd);
        moveAside(r.name_, "is larger than " + std::to_string(kMaxRecordBytes) + " bytes");
        return;
    }
    std::string text;
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    bool failed = false;
    int readErr = 0;
    // Reads at most the limit plus one byte, in case the file grew after fstat.
    for (;;) {
        if (got == text.size()) {
            if (text.size() > kMaxRecordBytes) break;
            text.resize(text.size() + 4096);
        }
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            failed = true;
            readErr = errno;
            break;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    if (failed) {
        moveAside(r.name_, "cannot be read: " + errnoText(readErr));
        return;
    }
    if (text.size() > kMaxRecordBytes) {
        moveAside(r.name_, "is larger than " + std::to_string(kMaxRecordBytes) + " bytes");
        return;
    }
    json::ParseResult parsed = json::parse(text);
    if (!parsed) {
        moveAside(r.name_, "is not JSON (" + parsed.error.message + " at byte " +
                               std::to_string(parsed.error.offset) + ")");
        return;
    }
    if (!parsed.value->isObject()) {
        moveAside(r.name_, "is not a JSON object");
        return;
    }
    r.data_ = *parsed.value;
    r.existed_ = true;
}

void LocalStore::moveAside(const std::string& name, const std::string& why) {
    const fs::path file = fileOf(name);
    const std::string base = name + ".corrupt-" + utcStamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = dir_ / (n == 0 ? base : base + "-" + std::to_string(n));
        if (renameNoReplace(file, aside)) {
            syncDir(dir_);
            logLine("store: record " + name + " " + why + "; moved aside to " + aside.filename().string() +
                    " and opened as absent");
            return;
        }
        if (errno != EEXIST) break;
    }
    int e = errno;
    logLine("store: record " + name + " " + why + " and could not be moved aside (" + errnoText(e) +
            "); opened as absent");
}

bool LocalStore::write(StoreRecord& r) {
    auto fail = [&](const std::string& step, int e) {
        logLine("store: could not save record " + r.name_ + ": " + step + ": " + errnoText(e));
        return false;
    };
    if (!r.data_.isObject()) {
        logLine("store: could not save record " + r.name_ + ": its value is not an object");
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    const std::string text = json::write(r.data_);
    const fs::path tmp = dir_ / ("." + r.name_ + ".json.tmp");
    const fs::path file = fileOf(r.name_);

    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(tmp.c_str(), flags, 0600);
    if (fd < 0 && (errno == ELOOP || errno == EISDIR || errno == EACCES)) {
        // Whatever a killed flush or anything else left under the temporary name goes.
        fs::remove_all(tmp, ec);
        fd = ::open(tmp.c_str(), flags, 0600);
    }
    if (fd < 0) return fail("create " + tmp.filename().string(), errno);
    if (!writeAll(fd, text)) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("write", e);
    }
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("fsync", e);
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail("close", e);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail("rename", e);
    }
    if (!syncDir(dir_)) return fail("fsync of the folder", errno);
    r.existed_ = true;
    if (observer_) observer_(r.name_);
    return true;
}

}  // namespace rt
