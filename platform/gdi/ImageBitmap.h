#pragma once
// Pictures that arrive as a QImage (a PNG, or another program's picture on the clipboard) as the
// platform's bitmap.
#include "TBitmap.h"

#include <cstdint>

class QImage;

// Palette pictures (8 bits a pixel or fewer) keep their colours as a pf8bit bitmap, the colour
// table padded with black to 256 entries; every other picture is pf24bit. Transparency is
// flattened onto white, entry by entry for a palette picture. A null image gives an empty bitmap.
TBitmap BitmapFromImage(const QImage& image);

// One channel of a colour with alpha a laid over white.
constexpr std::uint8_t OverWhite(std::uint8_t c, std::uint8_t a) {
    return std::uint8_t((c * a + 255 * (255 - a) + 127) / 255);
}
