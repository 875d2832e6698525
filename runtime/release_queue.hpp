// Deferred release: an object destroyed from inside code that still runs on it (its own event or
// per-frame handler, the dispatcher that is dispatching) is kept alive until the outermost
// running dispatch, tick or delivery is over. Each stage owns one queue; a dispatch, and a
// removal from a tree that is on no stage, use the queue made last and still alive.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class ReleaseQueue {
public:
    ReleaseQueue();
    ~ReleaseQueue();
    ReleaseQueue(const ReleaseQueue&) = delete;
    ReleaseQueue& operator=(const ReleaseQueue&) = delete;

    // The queue made last and still alive, or null.
    static ReleaseQueue* current();

    // Keeps an object alive until the outermost Busy ends (released at once when none is held).
    void releaseLater(std::shared_ptr<void> object);
    size_t pending() const { return released_.size(); }

    // Held by whatever runs code that may release: releases wait until the outermost one ends.
    class Busy {
    public:
        explicit Busy(ReleaseQueue& queue);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        ReleaseQueue& queue_;
    };

private:
    void flush();

    std::vector<std::shared_ptr<void>> released_;
    int busy_ = 0;
};

}  // namespace rt
