/*
 * Answers screen queries. The answers come from a file-scope TScreen reached through the global
 * Screen pointer. The size is a test override when set, otherwise the primary screen's geometry.
 * The cursor is kept as a single Qt override cursor. The form list and the active form come from
 * Application's forms. Capture first tries the shared-memory reader on X11, then Qt's window grab,
 * then paints the program's own windows over white. It then copies the pixels into the bitmap with
 * an opaque alpha byte.
 */
#include "Screen.h"

#include "Application.h"
#include "Forms.h"
#include "ScreenReader.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace {
TScreen theScreen;

// Without an application or a primary screen the size is 1024x768, so code can ask before
// QApplication exists.
QRect realGeometry() {
    if (QGuiApplication::instance())
        if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
    return QRect(0, 0, 1024, 768);
}
} // namespace

TScreen* Screen = &theScreen;

TScreen::TScreen() : reader_(std::make_unique<ScreenReader>()) {}
TScreen::~TScreen() = default;

// A width_ of zero or less means no override, so SetSize(0, h) leaves the width to the real
// screen.
int TScreen::Width() const {
    return width_ > 0 ? width_ : realGeometry().width();
}
int TScreen::Height() const {
    return height_ > 0 ? height_ : realGeometry().height();
}

void TScreen::SetSize(int w, int h) {
    width_ = w;
    height_ = h;
}

void TScreen::ClearSize() {
    width_ = height_ = 0;
}

// At most one override cursor is pushed. overridden_ makes a later change replace it rather than
// stack another, and makes crDefault pop exactly that one. cursor_ is stored even without an
// application.
void TScreen::SetCursor(TCursor c) {
    cursor_ = c;
    if (!QGuiApplication::instance()) return;
    if (c == crDefault) {
        if (overridden_) QGuiApplication::restoreOverrideCursor();
        overridden_ = false;
        return;
    }
    if (overridden_)
        QGuiApplication::changeOverrideCursor(QCursor(ToQtCursor(c)));
    else
        QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(c)));
    overridden_ = true;
}

int TScreen::FormCount() const {
    return int(Application->Forms().size());
}

// With three forms, Forms(3) throws out_of_range.
TCustomForm* TScreen::Forms(int i) const {
    const auto& f = Application->Forms();
    if (i < 0 || i >= int(f.size()))
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return f[size_t(i)];
}

// Returns the first active form in Application's order, or null if none is active.
TCustomForm* TScreen::ActiveForm() const {
    for (TCustomForm* f : Application->Forms())
        if (f->Active()) return f;
    return nullptr;
}

TBitmap TScreen::Capture() const {
    return Capture(Rect(0, 0, Width(), Height()));
}

// On a 1024x768 screen, the area (-10, 5, 2000, 50) becomes left 0, top 5, width 1024 and height
// 45. An area wholly off the screen gives an empty bitmap.
TBitmap TScreen::Capture(const TRect& area) const {
    const int w = Width(), h = Height();
    const int left = std::clamp(area.Left, 0, w), top = std::clamp(area.Top, 0, h);
    const QRect part(left, top, std::clamp(area.Right, left, w) - left,
                     std::clamp(area.Bottom, top, h) - top);
    TBitmap out(part.width(), part.height());
    if (part.isEmpty()) return out;
    QImage image;
    if (QGuiApplication::platformName() == "xcb")
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            // Straight from memory shared with the server where it allows: a frame-sized read
            // through the socket is most of what a capture costs.
            if (s->geometry().topLeft() == QPoint(0, 0) && s->devicePixelRatio() == 1 &&
                reader_->Read(part, out)) {
                out.Changed();
                return out;
            }
            image = s->grabWindow(0, part.x(), part.y(), part.width(), part.height()).toImage();
        }
    // A null image means the platform is not X11, there is no primary screen, or the grab failed.
    // Windows later in the top-level list paint over earlier ones.
    if (image.isNull()) {
        image = QImage(part.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(-part.topLeft());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !top->isMinimized() && top->geometry().intersects(part))
                p.drawPixmap(top->geometry().topLeft(), top->grab());
    }
    // rows and cols guard against a grab smaller than the requested part. Each RGB32 word is
    // copied with its top byte forced to 0xFF.
    image = image.convertToFormat(QImage::Format_RGB32);
    const int rows = std::min(part.height(), image.height());
    const int cols = std::min(part.width(), image.width());
    for (int y = 0; y < rows; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t* dst = out.Row32(y);
        for (int x = 0; x < cols; ++x)
            dst[x] = 0xFF000000u | src[x];
    }
    out.Changed();
    return out;
}
