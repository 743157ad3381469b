/*
 * Puts text, bitmaps and palettes on the Qt clipboard and reads them back. A bitmap is stored
 * once, in a stream of width, height, pixel format, palette bytes and rows written with
 * QDataStream and held by BitmapMimeData; a QImage is built from those bytes only when another
 * reader asks for one. Every setter goes through addFormat, which builds a fresh data object
 * carrying the old formats plus the new one and hands it to the clipboard. Announced formats count
 * only while the clipboard still holds the data object recorded in announcedFor_. Readers try the
 * exact bytes first, then PNG, BMP and the platform's image.
 */
#include "QtClipboardSystem.h"

#include "BmpCodec.h"
#include "ImageBitmap.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QMimeData>
#include <cstring>
#include <functional>
#include <span>

namespace {
const char* kBitmapMime = "application/x-orvanta-bitmap";
const char* kPaletteMime = "application/x-orvanta-palette";

// Null when no Qt application object exists; every caller treats that as a clipboard with nothing
// on it.
QClipboard* board() {
    return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

// Four bytes per entry, in the order red, green, blue, flags, which is the layout paletteFrom
// reads back; a 2-entry palette gives 8 bytes, and a null palette gives an empty array.
QByteArray paletteBytes(const HPALETTE& pal) {
    QByteArray out;
    if (!pal) return out;
    for (const PALETTEENTRY& e : pal->entries) {
        out.append(char(e.peRed));
        out.append(char(e.peGreen));
        out.append(char(e.peBlue));
        out.append(char(e.peFlags));
    }
    return out;
}

HPALETTE paletteFrom(const QByteArray& b) {
    std::vector<PALETTEENTRY> e;
    // Only whole 4-byte groups are read, so 9 bytes give 2 entries and the last byte is dropped;
    // no entries at all gives null rather than an empty palette.
    for (qsizetype i = 0; i + 3 < b.size(); i += 4)
        e.push_back(
            {std::uint8_t(b[i]), std::uint8_t(b[i + 1]), std::uint8_t(b[i + 2]), std::uint8_t(b[i + 3])});
    return e.empty() ? nullptr : CreatePalette(e);
}

QImage imageOf(const TBitmap& bmp) {
    if (bmp.Empty()) return QImage();
    if (bmp.IsIndexed()) {
        // The QImage wraps the bitmap's own rows, and copy() below detaches it so the result still
        // holds its pixels after bmp is gone.
        QImage img(bmp.Bits(), bmp.Width(), bmp.Height(), bmp.BytesPerLine(), QImage::Format_Indexed8);
        // Prefilled with 256 black entries so that any index in the rows has a colour; palette
        // entries past 256 are skipped.
        QVector<QRgb> table(256, qRgb(0, 0, 0));
        if (bmp.Palette())
            for (size_t i = 0; i < bmp.Palette()->entries.size() && i < 256; ++i) {
                const auto& e = bmp.Palette()->entries[i];
                table[int(i)] = qRgb(e.peRed, e.peGreen, e.peBlue);
            }
        img.setColorTable(table);
        return img.copy(); // other programs get a palette picture too
    }
    return QImage(bmp.Bits(), bmp.Width(), bmp.Height(), bmp.BytesPerLine(), QImage::Format_RGB32).copy();
}

const char* kQtImageMime = "application/x-qt-image";

// Pictures of other programs, read from their own bytes: the image the platform makes of them
// has lost a palette picture's colour table (or, off X11, is not made at all).
const char* const kPngMimes[] = {"image/png"};
const char* const kBmpMimes[] = {"image/bmp", "image/x-bmp", "image/x-ms-bmp"};

// Checks only that a format is present, so a PNG that later fails to decode still counts as
// available here.
bool offersPicture(const QMimeData& d) {
    for (const char* m : kPngMimes)
        if (d.hasFormat(m)) return true;
    for (const char* m : kBmpMimes)
        if (d.hasFormat(m)) return true;
    return d.hasImage();
}

// Another program's picture: palette pictures arrive as palette bitmaps with their colours,
// and transparency is laid on white (the paste's see-through colour).
bool pictureFrom(const QMimeData& d, TBitmap& out) {
    for (const char* m : kPngMimes)
        if (d.hasFormat(m)) {
            // A PNG that does not decode falls through to the BMP formats instead of ending the
            // search.
            const QImage img = QImage::fromData(d.data(m), "PNG");
            if (!img.isNull()) {
                out = BitmapFromImage(img);
                return true;
            }
        }
    for (const char* m : kBmpMimes)
        if (d.hasFormat(m)) {
            const QByteArray bytes = d.data(m);
            // A BMP that ReadBmp rejects is skipped the same way, leaving the platform's own image
            // as the last source.
            try {
                out = ReadBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        size_t(bytes.size())));
                return true;
            } catch (const EInvalidGraphic&) {
            }
        }
    if (!d.hasImage()) return false;
    // The platform image is tried last; an empty bitmap from it reports failure.
    out = BitmapFromImage(qvariant_cast<QImage>(d.imageData()));
    return !out.Empty();
}

// The picture from the exact bitmap bytes (width, height, pixel format, palette, rows).
QImage imageFromExact(const QByteArray& exact) {
    QDataStream s(exact);
    qint32 w = 0, h = 0, pf = 0;
    QByteArray pal, bits;
    s >> w >> h >> pf >> pal >> bits;
    // Same field order that SetBitmap writes. A stream error, a size of zero or less, or a pixel
    // format outside pfDevice..pfCustom is refused before any bitmap is allocated.
    if (s.status() != QDataStream::Ok || w <= 0 || h <= 0 || pf < pfDevice || pf > pfCustom) return QImage();
    TBitmap b = TBitmap::unfilled(w, h, TPixelFormat(pf));
    // The row bytes must be exactly BytesPerLine times height, otherwise the result is a null
    // image instead of a partial copy.
    if (bits.size() != qsizetype(b.BytesPerLine()) * h) return QImage();
    if (HPALETTE p = paletteFrom(pal)) b.SetPalette(p);
    std::memcpy(b.Bits(), bits.constData(), size_t(bits.size()));
    return imageOf(b);
}

// Clipboard data holding a bitmap once, as its exact bytes; other programs (and Qt) asking for
// a picture get one made from those bytes when they ask. A page put on the clipboard so costs
// one copy, not two.
class BitmapMimeData : public QMimeData {
public:
    explicit BitmapMimeData(QByteArray exact) : exact_(std::move(exact)) {}
    const QByteArray& Exact() const { return exact_; }

    // Both bitmap formats are added to the listed formats by hand, because they are answered by
    // retrieveData and never stored with setData.
    QStringList formats() const override {
        QStringList f = QMimeData::formats();
        f << QString::fromLatin1(kBitmapMime) << QString::fromLatin1(kQtImageMime);
        return f;
    }
    bool hasFormat(const QString& mime) const override {
        return mime == QLatin1String(kBitmapMime) || mime == QLatin1String(kQtImageMime) ||
               QMimeData::hasFormat(mime);
    }

protected:
    // The image is rebuilt from exact_ on each request; nothing is cached.
    QVariant retrieveData(const QString& mime, QMetaType type) const override {
        if (mime == QLatin1String(kBitmapMime)) return exact_;
        if (mime == QLatin1String(kQtImageMime)) return imageFromExact(exact_);
        return QMimeData::retrieveData(mime, type);
    }

private:
    QByteArray exact_; // shared, never copied
};

// Replaces the clipboard's data with a copy of it plus one more format. A bitmap already there
// stays as it is held (its bytes are shared, not copied); a picture from elsewhere is copied.
void addFormat(const std::function<void(QMimeData&)>& add, QByteArray newBitmap = {}) {
    // The new object replaces the old one through setMimeData, which takes ownership of it, so the
    // old formats are copied across first.
    QClipboard* cb = board();
    if (!cb) return;
    const QMimeData* old = cb->mimeData();
    const auto* oldBitmap = dynamic_cast<const BitmapMimeData*>(old);
    // With no new bitmap, an existing BitmapMimeData passes its bytes on, so the bitmap stays on
    // the clipboard without its pixels being copied.
    if (newBitmap.isEmpty() && oldBitmap) newBitmap = oldBitmap->Exact();
    QMimeData* data = newBitmap.isEmpty() ? new QMimeData : new BitmapMimeData(newBitmap);
    if (old) {
        // While a bitmap is carried, the two bitmap formats are skipped during the copy because
        // the new object answers them itself. Calling QMimeData::formats on the old bitmap object
        // lists only the formats that were stored with setData.
        const bool bitmapFormats = !newBitmap.isEmpty() || oldBitmap;
        for (const QString& f : oldBitmap ? oldBitmap->QMimeData::formats() : old->formats())
            if (!bitmapFormats || (f != QLatin1String(kBitmapMime) && f != QLatin1String(kQtImageMime)))
                data->setData(f, old->data(f));
        // The platform image is copied only when no bitmap is carried.
        if (!bitmapFormats && old->hasImage()) data->setImageData(old->imageData());
    }
    // The new format is added after the copy, so it overwrites an old value of the same format,
    // for example new text over old text.
    add(*data);
    cb->setMimeData(data);
}
} // namespace

// Compares pointers: once Empty or another program puts a different object on the clipboard, the
// announcements stop counting.
bool QtClipboardSystem::ours() const {
    return board() && board()->mimeData() == announcedFor_;
}

void QtClipboardSystem::Empty() {
    announced_.clear();
    announcedFor_ = nullptr;
    if (QClipboard* cb = board()) cb->clear();
}

bool QtClipboardSystem::IsFormatAvailable(unsigned format) const {
    QClipboard* cb = board();
    if (!cb) return false;
    if (ours() && announced_.count(format)) return true;
    const QMimeData* d = cb->mimeData();
    if (!d) return false;
    switch (format) {
    case CF_TEXT:
        return d->hasText();
    case CF_BITMAP:
    case CF_DIB:
        // CF_BITMAP and CF_DIB are answered by the same sources.
        return d->hasFormat(kBitmapMime) || offersPicture(*d);
    case CF_PALETTE:
        return d->hasFormat(kPaletteMime);
    default:
        return false;
    }
}

bool QtClipboardSystem::IsEmpty() const {
    QClipboard* cb = board();
    if (!cb) return true;
    // Announcements make the clipboard count as non-empty even when the data object is empty,
    // which is what Announce installs on an empty clipboard.
    if (ours() && !announced_.empty()) return false;
    const QMimeData* d = cb->mimeData();
    return !d || d->formats().isEmpty();
}

void QtClipboardSystem::SetText(const std::string& text) {
    addFormat([&](QMimeData& d) { d.setText(QString::fromUtf8(text.data(), qsizetype(text.size()))); });
    // The format now has real data, so it no longer counts as only announced; announcedFor_ is
    // then moved to the object addFormat installed, otherwise ours() would turn false and the
    // remaining announcements would be lost.
    announced_.erase(CF_TEXT);
    announcedFor_ = board() ? board()->mimeData() : nullptr;
}

void QtClipboardSystem::SetBitmap(const TBitmap& bmp) {
    QByteArray exact;
    {
        // The inner block ends the stream before exact is handed on.
        QDataStream s(&exact, QIODevice::WriteOnly);
        s << qint32(bmp.Width()) << qint32(bmp.Height()) << qint32(bmp.PixelFormat())
          << paletteBytes(bmp.Palette());
        QByteArray bits;
        // An empty bitmap writes an empty row array, which GetBitmap then refuses because the
        // bitmap it builds is empty.
        if (!bmp.Empty())
            bits = QByteArray(reinterpret_cast<const char*>(bmp.Bits()),
                              qsizetype(bmp.BytesPerLine()) * bmp.Height());
        s << bits;
    }
    addFormat([](QMimeData&) {}, exact);
    announced_.erase(CF_BITMAP);
    announcedFor_ = board() ? board()->mimeData() : nullptr;
}

void QtClipboardSystem::SetPalette(const HPALETTE& pal) {
    QByteArray b = paletteBytes(pal);
    addFormat([&](QMimeData& d) { d.setData(kPaletteMime, b); });
    // Points announcedFor_ at the new data object so the announcements made so far still count.
    announcedFor_ = board() ? board()->mimeData() : nullptr;
}

void QtClipboardSystem::Announce(unsigned format) {
    // The announcement lives beside whatever data is there; an empty clipboard gets an empty
    // data object to tie it to.
    if (QClipboard* cb = board()) {
        // An empty clipboard gets an empty data object, so announcedFor_ has a pointer to tie the
        // announcement to.
        if (!cb->mimeData() || cb->mimeData()->formats().isEmpty()) cb->setMimeData(new QMimeData);
        announcedFor_ = cb->mimeData();
        announced_.insert(format);
    }
}

bool QtClipboardSystem::GetText(std::string& text) const {
    QClipboard* cb = board();
    if (!cb || !cb->mimeData() || !cb->mimeData()->hasText()) return false;
    text = cb->text().toUtf8().toStdString();
    return true;
}

bool QtClipboardSystem::GetBitmap(TBitmap& bmp) const {
    QClipboard* cb = board();
    const QMimeData* d = cb ? cb->mimeData() : nullptr;
    if (!d) return false;
    // The exact bytes are tried first so the pixel format and palette come back unchanged.
    if (d->hasFormat(kBitmapMime)) {
        QByteArray exact = d->data(kBitmapMime);
        QDataStream s(exact);
        qint32 w = 0, h = 0, pf = 0;
        QByteArray pal, bits;
        s >> w >> h >> pf >> pal >> bits;
        // Zero sizes pass this check, but the !out.Empty() test below refuses them, and the read
        // falls through to pictureFrom.
        if (s.status() == QDataStream::Ok && w >= 0 && h >= 0 && pf >= pfDevice && pf <= pfCustom) {
            TBitmap out(w, h, TPixelFormat(pf));
            if (HPALETTE p = paletteFrom(pal)) out.SetPalette(p);
            if (!out.Empty() && bits.size() == qsizetype(out.BytesPerLine()) * h) {
                std::memcpy(out.Bits(), bits.constData(), size_t(bits.size()));
                bmp.Assign(out);
                return true;
            }
        }
    }
    // Also reached when the exact bytes are there but fail the checks above.
    TBitmap out;
    if (!pictureFrom(*d, out)) return false;
    bmp.Assign(out);
    return true;
}

bool QtClipboardSystem::GetPalette(HPALETTE& pal) const {
    QClipboard* cb = board();
    const QMimeData* d = cb ? cb->mimeData() : nullptr;
    if (!d || !d->hasFormat(kPaletteMime)) return false;
    pal = paletteFrom(d->data(kPaletteMime));
    // Palette data too short for one entry gives null, and so false.
    return pal != nullptr;
}
