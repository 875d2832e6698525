// The store's system calls, seen and failed on demand. The suite's executable is linked with
// --wrap for each call below, so every call the store makes passes through here; calls on paths
// outside the watched folder (and on descriptors not opened in it) pass straight through.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace syscalls {

struct Fault {
    std::string call;  // open, read, write, fsync, close, rename, renameat2, link, unlink, fstat
    std::string name;  // the file's name in the folder ("." for the folder itself)
    int error;         // errno of the failure; the call is not made (close still closes)
};

// Watches the folder: calls on it are recorded as "CALL NAME" (rename: "rename FROM TO"), and
// each fault fails the first call that matches it, once. Ends when the object goes.
class Watch {
public:
    Watch(const std::filesystem::path& dir, std::vector<Fault> faults = {});
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    void fail(Fault f);
    // The calls seen since the last take, joined with ", ".
    std::string take();
};

}  // namespace syscalls
