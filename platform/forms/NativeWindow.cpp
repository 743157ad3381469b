#include "NativeWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The X window of a top-level widget, or 0 while it has none.
xcb_window_t xWindow(QWidget* w) {
    return w->testAttribute(Qt::WA_WState_Created) ? xcb_window_t(w->winId()) : 0;
}

template <class Reply> struct Freed {
    Reply* r;
    ~Freed() { std::free(r); }
};

} // namespace

namespace NativeWindow {

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void StartNormal(QWidget* window) {
    xcb_connection_t* c = Connection();
    const xcb_window_t id = c ? xWindow(window) : 0;
    if (!id) return;
    // WM_HINTS: flags, input, initial state, icon pixmap, icon window, icon x and y, icon mask,
    // window group.
    constexpr std::uint32_t stateHint = 1u << 1, normalState = 1;
    std::array<std::uint32_t, 9> hints{};
    auto cookie = xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hints.size());
    Freed<xcb_get_property_reply_t> reply{xcb_get_property_reply(c, cookie, nullptr)};
    if (reply.r && reply.r->format == 32) {
        const size_t bytes = std::min(size_t(xcb_get_property_value_length(reply.r)), sizeof hints);
        std::memcpy(hints.data(), xcb_get_property_value(reply.r), bytes);
    }
    if ((hints[0] & stateHint) && hints[2] == normalState) return;
    hints[0] |= stateHint;
    hints[2] = normalState;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        std::uint32_t(hints.size()), hints.data());
    xcb_flush(c);
}

bool OnScreen(QWidget* window) {
    xcb_connection_t* c = Connection();
    if (!c) return window->isVisible() && !window->isMinimized();
    xcb_window_t top = xWindow(window);
    if (!top) return false;
    // The window manager's frame is the window's ancestor just below the root (without a window
    // manager, the window itself); the window is seen while that is mapped.
    for (;;) {
        Freed<xcb_query_tree_reply_t> tree{xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr)};
        if (!tree.r) return false;
        if (tree.r->parent == tree.r->root || tree.r->parent == XCB_NONE) break;
        top = tree.r->parent;
    }
    Freed<xcb_get_window_attributes_reply_t> attributes{
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr)};
    return attributes.r && attributes.r->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace NativeWindow
