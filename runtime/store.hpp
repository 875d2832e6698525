// Local store: named records of JSON values in a data folder.
//
// Record NAME lives in the file NAME.json of the folder. A flush writes the whole record to the
// temporary file .NAME.json.tmp (same folder), fsyncs it, renames it over NAME.json and fsyncs
// the folder, so a crash at any moment leaves the old record or the new one; a temporary file
// left by a killed flush is simply overwritten by the next one (one process writes a data folder
// at a time). A file that cannot be read as a record (unreadable, not JSON, not a JSON object,
// nested too deep, larger than kMaxRecordBytes, not a regular file) is moved aside as
// NAME.corrupt-<UTC time> (a -N suffix when that name is taken), logged, and the record opens
// as absent: nothing is lost and the game starts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/json.hpp"

namespace rt {

class LocalStore;
class Log;

class StoreRecord {
public:
    const std::string& name() const { return name_; }
    // The record's values: an object; empty when the record was absent.
    json::Value& data() { return data_; }
    // True when a readable file stood for the record when it was opened (or it has been flushed).
    bool existed() const { return existed_; }
    // Writes the record whole; false (and one log line) when it could not be written, or when
    // data() has been replaced by something other than an object.
    bool flush();
    // Forgets the values and removes the file; false (and a log line) when it could not.
    bool clear();

private:
    friend class LocalStore;
    LocalStore* store_ = nullptr;
    std::string name_;
    json::Value data_ = json::Value::object();
    bool existed_ = false;
};

class LocalStore {
public:
    static constexpr size_t kMaxRecordBytes = 16u * 1024u * 1024u;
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

    // Observer of every successful flush (the trace).
    void setObserver(std::function<void(const std::string& name)> fn) { observer_ = std::move(fn); }
    // Where faults are logged (stderr when none is set).
    void setLog(Log* log) { log_ = log; }

private:
    friend class StoreRecord;
    void logLine(const std::string& line) const;
    void read(StoreRecord& r);
    void moveAside(const std::string& name, const std::string& why);
    bool write(StoreRecord& r);
    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<StoreRecord>, std::less<>> records_;
    std::function<void(const std::string&)> observer_;
    Log* log_ = nullptr;
};

}  // namespace rt
