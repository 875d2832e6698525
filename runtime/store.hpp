// Local store: named records of JSON values in a data folder.
//
// Record NAME lives in the file NAME.json of the folder. A flush writes the whole record to the
// temporary file .NAME.json.tmp (same folder), fsyncs it, renames it over NAME.json and fsyncs
// the folder, so a crash at any moment leaves the old record or the new one. The temporary file
// is always created fresh (whatever stands under its name is removed first, and the file is
// made with O_EXCL|O_NOFOLLOW, mode 0600), so a link planted there can never make a flush write
// outside the folder, and the record always has mode 0600 and one link. One process writes a
// data folder at a time.
//
// The record is opened without following a symbolic link. A file that cannot be read as a
// record (a symbolic link, not a regular file, not JSON, not a JSON object, nested too deep,
// larger than kMaxRecordBytes) is moved aside as NAME.corrupt-<UTC time> (a -N suffix when that
// name is taken), logged, and the record opens as absent: nothing is lost and the game starts.
// A record the process may not read (permissions), or a bad one that cannot be moved aside, is
// kept: the record opens as absent and is never saved over, so no progress in it is lost.
//
// Faults reach the player: a save that fails, a save whose folder fsync failed and a kept record
// are each said once per distinct cause through the notice sink (stderr by default); the observer
// hears the outcome of every flush (the trace).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/json.hpp"

namespace rt {

class LocalStore;
class Log;

enum class SaveOutcome {
    Saved,       // the record's file holds the values and the folder is synced
    NotDurable,  // the file was replaced, but the folder's fsync failed: a power loss may undo it
    Failed,      // nothing written; the old file stands and the values stay in memory
    Kept,        // nothing written: the existing file could not be read and is never saved over
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    std::string reason;  // the step and the system's error; empty when saved
    // True when the record's file now holds the values (durable or not).
    explicit operator bool() const { return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NotDurable; }
};

// The trace's text of a flush: "NAME", "NAME not durable: REASON" or "NAME failed: REASON".
std::string describeSave(std::string_view name, const SaveResult& result);

class StoreRecord {
public:
    const std::string& name() const { return name_; }
    // The record's values: an object; empty when the record was absent.
    json::Value& data() { return data_; }
    // True when a readable file stood for the record when it was opened (or it has been flushed).
    bool existed() const { return existed_; }
    // True when a file stands for the record that could not be read; it is never written over.
    bool kept() const { return kept_; }
    // Writes the record whole. Refused (Failed) when data() has been replaced by something other
    // than an object or when the text would exceed kMaxRecordBytes.
    SaveResult flush();
    // Forgets the values and removes the file; false (and a log line) when it could not, or when
    // the record is kept.
    bool clear();

private:
    friend class LocalStore;
    LocalStore* store_ = nullptr;
    std::string name_;
    json::Value data_ = json::Value::object();
    bool existed_ = false;
    bool kept_ = false;
    std::string keptReason_;
};

class LocalStore {
public:
    // The game's record is under 2 KB; anything near this is not one of ours. Reading a record
    // takes memory in proportion to this limit, never to the file's size.
    static constexpr size_t kMaxRecordBytes = 1024u * 1024u;
    static constexpr size_t kMaxNameBytes = 200;

    // The folder is made (with its parents) when it does not exist.
    explicit LocalStore(std::filesystem::path dir);
    // The default data folder: $XDG_DATA_HOME/gnarl (when absolute), else ~/.local/share/gnarl.
    static std::filesystem::path defaultDir();

    const std::filesystem::path& dir() const { return dir_; }
    // Opens (reading it on first open) the record; null for a name that could leave the folder
    // or clash with the store's own files: empty, longer than kMaxNameBytes, a leading dot, a
    // slash, a backslash, a NUL or another control character. The same name gives the same record.
    StoreRecord* open(std::string_view name);
    static bool validName(std::string_view name);
    // The file that holds a record.
    std::filesystem::path fileOf(std::string_view name) const;

    // Observer of every flush and its outcome (the trace).
    void setObserver(std::function<void(const std::string& name, const SaveResult&)> fn) { observer_ = std::move(fn); }
    // Where the player is told of a failed save, a save not made durable and a kept record: one
    // line for each distinct cause (stderr when none is set).
    void setNotice(std::function<void(const std::string& line)> fn) { notice_ = std::move(fn); }
    // Where faults are logged (stderr when none is set).
    void setLog(Log* log) { log_ = log; }
    // Flushes that left the values unsaved (Failed or Kept) so far.
    int failedSaves() const { return failedSaves_; }

private:
    friend class StoreRecord;
    void logLine(const std::string& line) const;
    void notice(const std::string& cause, const std::string& line);
    void read(StoreRecord& r);
    void keep(StoreRecord& r, const std::string& why);
    bool moveAside(const std::string& name, const std::string& why);
    SaveResult write(StoreRecord& r);
    SaveResult attempt(StoreRecord& r);
    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<StoreRecord>, std::less<>> records_;
    std::function<void(const std::string&, const SaveResult&)> observer_;
    std::function<void(const std::string&)> notice_;
    std::set<std::string> said_;
    int failedSaves_ = 0;
    Log* log_ = nullptr;
};

}  // namespace rt
