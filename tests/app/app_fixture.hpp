// Shared pieces of the driver tests: temporary folders, a small catalogue of our own, running
// the gnarl executable as a child process.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/driver.hpp"

namespace apptest {

namespace fs = std::filesystem;

// A folder removed with the object.
class TempDir {
public:
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "gnarl-app-test-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = templ;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path write(const std::string& name, const std::string& text) const {
        fs::path p = path_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

private:
    fs::path path_;
};

inline fs::path gameAssets() { return fs::path(GNARL_SOURCE_DIR) / "assets"; }

// What a child process printed and how it ended.
struct Ran {
    int code = -1;
    std::string out;  // stdout and stderr together
};

// Runs a shell command line (its parts already quoted) and collects its output.
inline Ran runShell(const std::string& commandLine) {
    Ran r;
    FILE* p = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline std::string quoted(const fs::path& p) {
    std::string s = "'";
    for (char c : p.string()) {
        if (c == '\'') s += "'\\''";
        else s += c;
    }
    return s + "'";
}

// A driver over a catalogue folder, with its output collected.
struct DriverWorld {
    explicit DriverWorld(const fs::path& assets = gameAssets()) {
        app::DriverOptions o;
        o.assets = assets;
        o.dataDir = data.path() / "store";
        driver = std::make_unique<app::Driver>(o, out, err);
    }
    app::Status run(const std::string& text, const std::string& name = "test.gnarl") {
        out.str("");
        err.str("");
        return driver->runText(text, name);
    }
    TempDir data;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<app::Driver> driver;
};

}  // namespace apptest
