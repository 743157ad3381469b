/*
 * Writes queued frames to BMP files on one worker thread, through a deque no longer than depth_.
 * push blocks while the deque is full, run writes the front frame with the mutex released, and
 * finish waits until the deque is empty and writing_ is false. All of them share one condition
 * variable and recheck their own predicates. The first failure is kept, and from then on push
 * refuses.
 */
#include "FrameFileQueue.h"

#include "PictureWriters.h"

// A depth of 0 is raised to 1, since push waits for waiting_.size() < depth_, which a depth of 0
// could never meet.
FrameFileQueue::FrameFileQueue(std::size_t depth) : depth_(depth < 1 ? 1 : depth) {
    worker_ = std::thread([this] { run(); });
}

FrameFileQueue::~FrameFileQueue() {
    {
        std::lock_guard lock(m_);
        closing_ = true;
        // Clearing the deque makes run return after its current write instead of writing the rest.
        waiting_.clear();
    }
    changed_.notify_all();
    worker_.join();
}

bool FrameFileQueue::push(std::string fileName, TBitmap picture) {
    std::unique_lock lock(m_);
    changed_.wait(lock, [this] { return failure_ || waiting_.size() < depth_; });
    if (failure_) return false;
    waiting_.emplace_back(std::move(fileName), std::move(picture));
    changed_.notify_all();
    return true;
}

void FrameFileQueue::finish() {
    std::unique_lock lock(m_);
    changed_.wait(lock, [this] { return failure_ || (waiting_.empty() && !writing_); });
    if (failure_) std::rethrow_exception(failure_);
}

bool FrameFileQueue::failed() const {
    std::lock_guard lock(m_);
    return failure_ != nullptr;
}

void FrameFileQueue::run() {
    std::unique_lock lock(m_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return; // closing
        auto [name, picture] = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        // The lock is released during the write so push can queue the next frame meanwhile, and
        // writing_ keeps finish waiting though the deque may already be empty.
        lock.unlock();
        std::exception_ptr failed;
        try {
            WriteBmpPicture(picture, name);
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        writing_ = false;
        if (failed && !failure_) {
            failure_ = failed;
            waiting_.clear();
        }
        changed_.notify_all();
    }
}
