#include "ScreenReader.h"

#include "NativeWindow.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

// The root window when the server shares memory with us and its one screen holds pixels as
// 32-bit little-endian words 0x00RRGGBB, the layout of the bitmaps; 0 otherwise.
std::uint32_t rgb32Root(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present) return 0;
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || xcb_setup_roots_length(setup) != 1) return 0;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen->root_depth != 24) return 0;
    bool packed = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) packed = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!packed) return 0;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                               v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF
                           ? screen->root
                           : 0;
    return 0;
}

} // namespace

ScreenReader::~ScreenReader() {
    // Only our side: the server lets go of the segment when its connection closes, and the
    // connection may already be gone when the program ends.
    if (memory_) shmdt(memory_);
}

void ScreenReader::detach() {
    if (memory_) {
        xcb_shm_detach(connection_, segment_);
        shmdt(memory_);
    }
    memory_ = nullptr;
    size_ = 0;
}

bool ScreenReader::attach(xcb_connection_t* c, size_t bytes) {
    detach();
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const std::uint32_t segment = xcb_generate_id(c);
    Reply<xcb_generic_error_t> error{
        xcb_request_check(c, xcb_shm_attach_checked(c, segment, std::uint32_t(id), 0))};
    // Once both sides hold it, marking it removed lets the system free it when the last one
    // lets go, however the program ends.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        shmdt(memory);
        return false;
    }
    memory_ = memory;
    segment_ = segment;
    size_ = bytes;
    return true;
}

bool ScreenReader::Read(const QRect& part, TBitmap& out) {
    xcb_connection_t* c = NativeWindow::Connection();
    if (!c || c == refusedBy_ || part.isEmpty()) return false;
    if (c != connection_) {
        // A new connection: the old segment's id means nothing on it.
        if (memory_) shmdt(memory_);
        memory_ = nullptr;
        size_ = 0;
        connection_ = c;
        root_ = rgb32Root(c);
    }
    const size_t stride = size_t(part.width()) * 4, bytes = stride * size_t(part.height());
    if (!root_ || (bytes > size_ && !attach(c, bytes))) {
        refusedBy_ = c;
        return false;
    }
    xcb_generic_error_t* failure = nullptr;
    Reply<xcb_shm_get_image_reply_t> reply{
        xcb_shm_get_image_reply(c,
                                xcb_shm_get_image(c, root_, std::int16_t(part.x()), std::int16_t(part.y()),
                                                  std::uint16_t(part.width()), std::uint16_t(part.height()),
                                                  ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
                                &failure)};
    Reply<xcb_generic_error_t> error{failure};
    if (!reply || error || reply->depth != 24 || reply->size < bytes) {
        detach();
        return false;
    }
    const auto* src = static_cast<const std::uint8_t*>(memory_);
    for (int y = 0; y < part.height(); ++y, src += stride) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(src);
        std::uint32_t* dst = out.Row32(y);
        for (int x = 0; x < part.width(); ++x)
            dst[x] = 0xFF000000u | row[x];
    }
    return true;
}
