// Small helpers of the runtime service tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace services_test {

// A fresh folder, removed with everything in it at the end of the test.
struct TempDir {
    TempDir() {
        // mkdtemp fills in the X's in place, so it needs this writable string. Each instance gets
        // a folder of its own, so tests running at once do not meet.
        std::string templ = (std::filesystem::temp_directory_path() / "gnarl-test-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp");
        path = templ;
    }
    // The error_code overload reports failure without throwing, which a destructor must not do.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::filesystem::path path;
};

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Lists one level only, dot files included, so a leftover temporary file shows up.
inline std::set<std::string> names(const std::filesystem::path& dir) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

}  // namespace services_test
