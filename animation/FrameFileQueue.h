#pragma once
// Frame files written on a thread of their own while the next frame is drawn and captured:
// each file goes through the safe writer as any other, a few frames may wait in line, and the
// first failed write ends the line (the frames queued after it are not written).
#include "TBitmap.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class FrameFileQueue {
public:
    explicit FrameFileQueue(std::size_t depth = 3);
    // Drops the frames still waiting; the file being written is finished.
    ~FrameFileQueue();
    FrameFileQueue(const FrameFileQueue&) = delete;
    FrameFileQueue& operator=(const FrameFileQueue&) = delete;

    // Queues the picture as a BMP file of that name, waiting while the line is full. False,
    // with nothing queued, once a write has failed.
    bool push(std::string fileName, TBitmap picture);
    // Waits until every queued file is written; throws the first failure as the writer gave it.
    void finish();
    bool failed() const;

private:
    void run();

    const std::size_t depth_;
    mutable std::mutex m_;
    std::condition_variable changed_;
    std::deque<std::pair<std::string, TBitmap>> waiting_;
    bool writing_ = false;
    bool closing_ = false;
    std::exception_ptr failure_;
    std::thread worker_;
};
