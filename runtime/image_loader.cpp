/*
 * Turns a path under one allowed folder into a bitmap that carries only a width and height, with
 * no pixels decoded. A request passes the text checks, is resolved against the root and tested for
 * containment, and then has its PNG header read, all synchronously inside the call. Only the
 * callbacks are deferred, by posting them to the stage.
 */
#include "runtime/image_loader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "runtime/stage.hpp"

namespace fs = std::filesystem;

namespace rt {

namespace {

// A colon counts only if scheme characters alone precede it: "a:b.png" is taken as an address,
// while "dir/a:b.png" is a path because of the slash.
bool hasScheme(std::string_view s) {
    size_t colon = s.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!alpha(s[0])) return false;
    for (size_t i = 1; i < colon; ++i) {
        char c = s[i];
        if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// Compares whole components, so root /a/img does not match /a/img2/x.png. It is purely lexical, so
// both paths must already be resolved.
bool within(const fs::path& root, const fs::path& p) {
    auto r = root.begin();
    auto q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (r->empty() && std::next(r) == root.end()) break;  // a trailing separator
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

uint32_t bigEndian(const unsigned char* b) {
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

struct Loaded {
    std::string error;
    uint64_t bytes = 0;
    Bitmap bitmap;
};

// The PNG signature and the IHDR chunk that must follow it.
Loaded readPng(const fs::path& file) {
    Loaded out;
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; the fstat check then
    // rejects it. O_NOFOLLOW fails if the last component is a symlink.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        out.error = "cannot open the image file";
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.error = "not a regular file";
        return out;
    }
    std::array<unsigned char, 24> head{};
    size_t got = 0;
    // Reads may come back short. End of file or an error leaves got below 24, which the signature
    // test rejects.
    while (got < head.size()) {
        ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got < head.size() || std::memcmp(head.data(), sig, 8) != 0 || bigEndian(&head[8]) != 13 ||
        std::memcmp(&head[12], "IHDR", 4) != 0) {
        out.error = "not a PNG image";
        return out;
    }
    uint32_t w = bigEndian(&head[16]);
    uint32_t h = bigEndian(&head[20]);
    // The upper bound keeps the casts to int32_t positive.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        out.error = "not a PNG image";
        return out;
    }
    out.bytes = static_cast<uint64_t>(st.st_size);
    out.bitmap.width = static_cast<int32_t>(w);
    out.bitmap.height = static_cast<int32_t>(h);
    return out;
}

}  // namespace

DesktopImageLoader::DesktopImageLoader(Stage& stage, fs::path root) : stage_(stage) {
    if (!root.empty()) {
        std::error_code ec;
        fs::path canon = fs::weakly_canonical(fs::absolute(root, ec), ec);
        // On error the root stays empty, and load then refuses every path.
        root_ = ec ? fs::path() : canon;
    }
}

void DesktopImageLoader::load(std::string_view addressOrPath, ImageCallbacks callbacks) {
    // Moves the callbacks out, so each use must return at once.
    auto fail = [&](std::string message) {
        stage_.post([cb = std::move(callbacks), message = std::move(message)] {
            if (cb.failure) cb.failure(message);
        });
    };
    if (hasScheme(addressOrPath)) return fail("offline: network addresses cannot be loaded");
    if (addressOrPath.empty()) return fail("no image path");
    // System calls stop at a NUL and would see a shorter path than the one given.
    if (addressOrPath.find('\0') != std::string_view::npos) return fail("bad image path");
    if (root_.empty()) return fail("no image folder is allowed");

    fs::path p(addressOrPath);
    if (p.is_relative()) p = root_ / p;
    std::error_code ec;
    fs::path resolved = fs::canonical(p, ec);
    if (ec) return fail("no such image file");
    if (!within(root_, resolved)) return fail("the image lies outside the allowed folder");

    Loaded img = readPng(resolved);
    if (!img.error.empty()) return fail(img.error);
    auto bitmap = std::make_shared<Bitmap>(img.bitmap);
    // Copies progress and moves complete, so neither closure refers to this call's arguments.
    stage_.post([progress = callbacks.progress, bytes = img.bytes] {
        if (progress) progress(bytes, bytes);
    });
    stage_.post([complete = std::move(callbacks.complete), bitmap] {
        if (complete) complete(bitmap);
    });
}

}  // namespace rt
