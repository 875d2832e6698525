#include "runtime/release_queue.hpp"

#include <algorithm>

namespace rt {

namespace {

// Queues alive, in the order made; the last is current.
std::vector<ReleaseQueue*>& queues() {
    static std::vector<ReleaseQueue*> q;
    return q;
}

}  // namespace

ReleaseQueue::ReleaseQueue() { queues().push_back(this); }

ReleaseQueue::~ReleaseQueue() {
    auto& q = queues();
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

ReleaseQueue* ReleaseQueue::current() {
    auto& q = queues();
    return q.empty() ? nullptr : q.back();
}

void ReleaseQueue::releaseLater(std::shared_ptr<void> object) {
    if (!object) return;
    if (busy_ > 0) released_.push_back(std::move(object));
    // Otherwise nothing runs that could still use it: it goes now, with `object`.
}

void ReleaseQueue::flush() {
    // Destructors may release more; they are carried out in the same pass.
    ++busy_;
    while (!released_.empty()) {
        std::vector<std::shared_ptr<void>> batch;
        batch.swap(released_);
        batch.clear();
    }
    --busy_;
}

ReleaseQueue::Busy::Busy(ReleaseQueue& queue) : queue_(queue) { ++queue_.busy_; }

ReleaseQueue::Busy::~Busy() {
    if (--queue_.busy_ == 0) queue_.flush();
}

}  // namespace rt
