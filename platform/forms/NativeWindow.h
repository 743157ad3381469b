#pragma once
// What the window system knows of a top-level window beyond Qt's own view of it. On X11 these
// talk to the X server; on other platforms they answer from Qt's view.
class QWidget;
struct xcb_connection_t;

namespace NativeWindow {

// Qt's own connection to the X server, or null when the program does not run on X11.
xcb_connection_t* Connection();

// The window manager maps the window in the normal state when it is next shown. Qt asks for an
// iconic start once it has minimised a window and never takes it back when the window manager
// restores the window (from the task bar), so such a window would come back minimised after a
// hide and a show.
void StartNormal(QWidget* window);

// Whether any part of the window, its frame included, is on the screen: its frame is mapped and
// the window manager has not iconified it.
bool OnScreen(QWidget* window);

} // namespace NativeWindow
