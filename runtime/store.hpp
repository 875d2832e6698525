// Local store: named records of JSON values in a data folder. A flush replaces the record's file
// atomically (temporary file, fsync, rename, fsync of the folder), so a crash leaves the old
// record or the new one. A file that cannot be read as a record is moved aside as
// NAME.corrupt-<UTC time>, logged, and the record opens as absent.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/json.hpp"

namespace rt {

class LocalStore;

class StoreRecord {
public:
    const std::string& name() const { return name_; }
    // The record's values: always an object; empty when the record was absent.
    json::Value& data() { return data_; }
    // True when a readable file stood for the record when it was opened.
    bool existed() const { return existed_; }
    // Writes the record whole; false (and one log line) when it could not be written.
    bool flush();
    // Forgets the values and removes the file.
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
    explicit LocalStore(std::filesystem::path dir);
    // The default data folder: $XDG_DATA_HOME/gnarl, else ~/.local/share/gnarl.
    static std::filesystem::path defaultDir();

    const std::filesystem::path& dir() const { return dir_; }
    // Opens (reading it on first open) the record; null for a name that could leave the folder
    // (a slash, "..", a NUL, an empty name). The same name gives the same record.
    StoreRecord* open(std::string_view name);
    static bool validName(std::string_view name);

    // Observer of every successful flush (the trace).
    void setObserver(std::function<void(const std::string& name)> fn) { observer_ = std::move(fn); }

private:
    friend class StoreRecord;
    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<StoreRecord>, std::less<>> records_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace rt
