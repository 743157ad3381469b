/*
 * Converts a QImage into a TBitmap. Indexed and one-bit images become 8-bit palette bitmaps with
 * their indices copied. Every other format is converted to 32-bit pixels and stored in a pf24bit
 * bitmap, with any alpha folded into the colour channels by OverWhite.
 */
#include "ImageBitmap.h"

#include <QImage>

#include <cstring>
#include <vector>

namespace {

TBitmap palettePicture(const QImage& img) {
    // The palette always has 256 entries; any past the image's colour table stay black.
    std::vector<PALETTEENTRY> entries(256, PALETTEENTRY{0, 0, 0, 0});
    const QList<QRgb> table = img.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) {
        const QRgb c = table[i];
        const auto a = std::uint8_t(qAlpha(c));
        entries[size_t(i)] = {OverWhite(std::uint8_t(qRed(c)), a), OverWhite(std::uint8_t(qGreen(c)), a),
                              OverWhite(std::uint8_t(qBlue(c)), a), 0};
    }
    TBitmap out = TBitmap::unfilled(img.width(), img.height(), pf8bit);
    out.SetPalette(CreatePalette(entries));
    // Indexed8 rows hold one index byte per pixel, so each row copies width bytes.
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(out.ScanLine(y), img.constScanLine(y), size_t(img.width()));
    return out;
}

} // namespace

TBitmap BitmapFromImage(const QImage& image) {
    if (image.isNull()) return TBitmap();
    if (image.format() == QImage::Format_Indexed8) return palettePicture(image);
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
        return palettePicture(image.convertToFormat(QImage::Format_Indexed8));
    const bool alpha = image.hasAlphaChannel();
    const QImage img = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    TBitmap out = TBitmap::unfilled(img.width(), img.height(), pf24bit);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        std::uint32_t* d = out.Row32(y);
        if (!alpha) {
            // Without alpha, Qt's RGB32 rows already hold 0xFFRRGGBB words and are copied whole.
            std::memcpy(d, s, size_t(img.width()) * 4);
            continue;
        }
        for (int x = 0; x < img.width(); ++x) {
            const auto a = std::uint8_t(qAlpha(s[x]));
            // Every stored pixel is opaque; its alpha survives only through the blended colours.
            d[x] = 0xFF000000u | (std::uint32_t(OverWhite(std::uint8_t(qRed(s[x])), a)) << 16) |
                   (std::uint32_t(OverWhite(std::uint8_t(qGreen(s[x])), a)) << 8) |
                   OverWhite(std::uint8_t(qBlue(s[x])), a);
        }
    }
    return out;
}
