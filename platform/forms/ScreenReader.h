#pragma once
// Reads rectangles of the X11 screen through a shared-memory segment that the X server writes
// into, so a frame-sized read does not travel through the socket. The segment is kept for the
// next read and grows to the largest rectangle asked for.
#include "TBitmap.h"

#include <QRect>
#include <cstddef>
#include <cstdint>

struct xcb_connection_t;

class ScreenReader {
public:
    ScreenReader() = default;
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Copies `part` of the screen (X screen coordinates, wholly on the screen) into out's rows
    // (out is part's size), opaque. False when the screen cannot be read this way: not X11, not a
    // single 24-bit true-colour screen, no shared memory with the server (a remote display), or
    // the server refused; the caller then reads the screen another way.
    bool Read(const QRect& part, TBitmap& out);

private:
    bool attach(xcb_connection_t* c, size_t bytes);
    void detach();

    xcb_connection_t* connection_ = nullptr; // the connection the segment is attached on
    xcb_connection_t* refusedBy_ = nullptr;  // a connection this way does not work on
    std::uint32_t root_ = 0;
    std::uint32_t segment_ = 0;
    void* memory_ = nullptr;
    size_t size_ = 0;
};
