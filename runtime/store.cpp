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
#include <string_view>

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

// The folder's fsync; errno set when false.
bool syncDir(const fs::path& dir, std::string& step) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        step = "open the folder";
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    int e = errno;
    ::close(fd);
    errno = e;
    if (!ok) step = "fsync of the folder";
    return ok;
}

void syncDir(const fs::path& dir) {
    std::string ignored;
    syncDir(dir, ignored);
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

std::string describeSave(std::string_view name, const SaveResult& result) {
    std::string s(name);
    switch (result.outcome) {
        case SaveOutcome::Saved: return s;
        case SaveOutcome::NotDurable: return s + " not durable: " + result.reason;
        case SaveOutcome::Failed:
        case SaveOutcome::Kept: return s + " failed: " + result.reason;
    }
    return s;
}

SaveResult StoreRecord::flush() { return store_->write(*this); }

bool StoreRecord::clear() {
    if (kept_) {
        store_->logLine("store: record " + name_ + " is kept (" + keptReason_ + "); not removed");
        return false;
    }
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

void LocalStore::notice(const std::string& cause, const std::string& line) {
    if (!said_.insert(cause).second) return;
    if (notice_) notice_(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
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

void LocalStore::keep(StoreRecord& r, const std::string& why) {
    r.kept_ = true;
    r.keptReason_ = "the file " + why + "; it is not saved over";
    logLine("store: record " + r.name_ + " " + why + "; kept, opened as absent and not saved over");
    notice("kept " + r.name_, "record " + r.name_ + " in " + printable(dir_.string()) + " " + why +
                                  "; the game plays without saving over it, so none of its progress is lost");
}

void LocalStore::read(StoreRecord& r) {
    const fs::path file = fileOf(r.name_);
    // Non-blocking so that a FIFO in the record's place cannot hang the start; a symbolic link
    // is not followed, so the record is never read from outside the folder.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR) return;
        // The player's progress may be in there: never replace what we may not read.
        if (e == EACCES || e == EPERM) return keep(r, "cannot be read: " + errnoText(e));
        const std::string why = e == ELOOP ? "is a symbolic link (not followed)" : "cannot be opened: " + errnoText(e);
        if (!moveAside(r.name_, why)) keep(r, why + " and cannot be moved aside");
        return;
    }
    struct stat st {};
    std::string why;
    std::string text;
    if (::fstat(fd, &st) != 0) {
        why = "cannot be examined: " + errnoText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "is not a regular file";
    } else if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxRecordBytes) {
        why = "is larger than " + std::to_string(kMaxRecordBytes) + " bytes";
    } else {
        // At most the limit and one byte, however the file grows after fstat.
        text.resize(kMaxRecordBytes + 1);
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = "cannot be read: " + errnoText(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
        text.shrink_to_fit();
        if (why.empty() && got > kMaxRecordBytes) why = "is larger than " + std::to_string(kMaxRecordBytes) + " bytes";
    }
    ::close(fd);
    if (why.empty()) {
        json::ParseResult parsed = json::parse(text);
        if (!parsed)
            why = "is not JSON (" + parsed.error.message + " at byte " + std::to_string(parsed.error.offset) + ")";
        else if (!parsed.value->isObject())
            why = "is not a JSON object";
        else {
            r.data_ = *parsed.value;
            r.existed_ = true;
            return;
        }
    }
    if (!moveAside(r.name_, why)) keep(r, why + " and cannot be moved aside");
}

bool LocalStore::moveAside(const std::string& name, const std::string& why) {
    const fs::path file = fileOf(name);
    const std::string base = name + ".corrupt-" + utcStamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = dir_ / (n == 0 ? base : base + "-" + std::to_string(n));
        if (renameNoReplace(file, aside)) {
            syncDir(dir_);
            logLine("store: record " + name + " " + why + "; moved aside to " + aside.filename().string() +
                    " and opened as absent");
            return true;
        }
        if (errno != EEXIST) break;
    }
    logLine("store: record " + name + " " + why + " and could not be moved aside (" + errnoText(errno) + ")");
    return false;
}

SaveResult LocalStore::write(StoreRecord& r) {
    SaveResult result = attempt(r);
    const std::string folder = printable(dir_.string());
    switch (result.outcome) {
        case SaveOutcome::Saved: r.existed_ = true; break;
        case SaveOutcome::NotDurable:
            r.existed_ = true;
            notice(r.name_ + "\n" + result.reason, "record " + r.name_ + " in " + folder +
                                                       " was saved but may not survive a power loss: " + result.reason);
            break;
        case SaveOutcome::Failed:
            ++failedSaves_;
            notice(r.name_ + "\n" + result.reason, "could not save record " + r.name_ + " in " + folder + ": " +
                                                       result.reason +
                                                       "; the game keeps its progress and tries again at the next save");
            break;
        case SaveOutcome::Kept: ++failedSaves_; break;  // said when the record was opened
    }
    if (observer_) observer_(r.name_, result);
    return result;
}

SaveResult LocalStore::attempt(StoreRecord& r) {
    const auto failed = [](std::string step, int e) {
        return SaveResult{SaveOutcome::Failed, std::move(step) + ": " + errnoText(e)};
    };
    if (r.kept_) return {SaveOutcome::Kept, r.keptReason_};
    if (!r.data_.isObject()) return {SaveOutcome::Failed, "its value is not an object"};
    const std::string text = json::write(r.data_);
    // Never write what the next start would refuse to read.
    if (text.size() > kMaxRecordBytes)
        return {SaveOutcome::Failed, "it would take " + std::to_string(text.size()) + " bytes, more than the " +
                                         std::to_string(kMaxRecordBytes) + " a record may hold"};
    std::error_code ec;
    if (!fs::create_directories(dir_, ec) && ec) return {SaveOutcome::Failed, "make the folder: " + ec.message()};
    const std::string tmpName = "." + r.name_ + ".json.tmp";
    const fs::path tmp = dir_ / tmpName;
    const fs::path file = fileOf(r.name_);

    // Whatever stands under the temporary name (a killed flush's file, a link planted to a file
    // elsewhere, a folder) goes, and the file is made anew: writing through an existing name
    // could write outside the folder and hand the record that file's mode.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        if (errno != EISDIR) return failed("remove the old " + tmpName, errno);
        fs::remove_all(tmp, ec);
    }
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return failed("create " + tmpName, errno);
    const auto abandon = [&](const std::string& step, bool open) {
        const int e = errno;
        if (open) ::close(fd);
        ::unlink(tmp.c_str());
        return failed(step, e);
    };
    if (!writeAll(fd, text)) return abandon("write " + tmpName, true);
    if (::fsync(fd) != 0) return abandon("fsync " + tmpName, true);
    if (::close(fd) != 0) return abandon("close " + tmpName, false);
    if (::rename(tmp.c_str(), file.c_str()) != 0) return abandon("replace " + file.filename().string(), false);
    // The record is replaced; only its durability is in doubt now.
    std::string step;
    if (!syncDir(dir_, step)) return {SaveOutcome::NotDurable, step + ": " + errnoText(errno)};
    return {SaveOutcome::Saved, {}};
}

}  // namespace rt
