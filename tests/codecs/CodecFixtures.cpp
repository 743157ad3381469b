/*
 * Builds the byte inputs the codec tests read: BMP files assembled field by field, padded pixel
 * rows, a gradient picture, and random damage for fuzzing, with an iteration count taken from the
 * environment. MakeBmp writes every multi-byte field little-endian through put16 and put32, and
 * PadRows supplies its pixel bytes. Mutate draws all of its choices from the caller's
 * SeededRandom, so the same seed gives the same damage.
 */
#include "CodecFixtures.h"
#include "FilmBuilder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Writes the value little-endian: put16(v, 0x1234) appends 0x34 and then 0x12. Any bits above 16
// are dropped.
void put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}
} // namespace

std::vector<std::uint8_t> MakeBmp(const BmpSpec& s) {
    std::vector<std::uint8_t> info;
    // The 12-byte core header holds width and height as 16-bit fields, so larger values keep only
    // their low 16 bits.
    if (s.headerSize == 12) {
        put32(info, 12);
        put16(info, std::uint32_t(s.width));
        put16(info, std::uint32_t(s.height));
        put16(info, 1);
        put16(info, std::uint32_t(s.bpp));
    } else {
        put32(info, s.headerSize);
        put32(info, std::uint32_t(s.width));
        put32(info, std::uint32_t(s.height));
        put16(info, 1);
        put16(info, std::uint32_t(s.bpp));
        put32(info, s.compression);
        // The image-size field is the length of the given pixel bytes, whatever the width, height
        // and depth say.
        put32(info, std::uint32_t(s.pixels.size()));
        put32(info, 2835);
        put32(info, 2835);
        put32(info, s.clrUsed);
        put32(info, 0);
        // A header larger than 40 bytes carries the masks inside it, and the resize below then
        // zero-fills it to headerSize. For example, a 124-byte header with three masks is 52
        // written bytes plus 72 zeros. Any other size below 40 is cut short by the resize instead.
        if (s.headerSize > 40)
            for (std::uint32_t m : s.masks)
                put32(info, m);
        info.resize(s.headerSize, 0);
        // With exactly 40 bytes the masks follow the header, before the colour table.
        if (s.headerSize == 40)
            for (std::uint32_t m : s.masks)
                put32(info, m);
    }
    for (std::uint32_t c : s.palette) {
        info.push_back(c & 0xFF);
        info.push_back((c >> 8) & 0xFF);
        info.push_back((c >> 16) & 0xFF);
        // Colour entries are stored blue, green, red, with a fourth zero byte in every format
        // except the core one.
        if (s.headerSize != 12) info.push_back(0);
    }
    std::vector<std::uint8_t> f;
    f.push_back('B');
    f.push_back('M');
    // The 14-byte file header comes first, so the pixels start 14 bytes past the start of the info
    // header and colour table, unless offBits gives another offset.
    const std::uint32_t off = 14 + std::uint32_t(info.size());
    put32(f, off + std::uint32_t(s.pixels.size()));
    put32(f, 0);
    put32(f, s.offBits ? *s.offBits : off);
    f.insert(f.end(), info.begin(), info.end());
    f.insert(f.end(), s.pixels.begin(), s.pixels.end());
    return f;
}

std::vector<std::uint8_t> PadRows(const std::vector<std::vector<std::uint8_t>>& rows) {
    std::vector<std::uint8_t> out;
    for (const auto& r : rows) {
        out.insert(out.end(), r.begin(), r.end());
        // out is a multiple of 4 before each row, so this pads only the new row. Two 6-byte rows
        // give 16 bytes.
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    return out;
}

TBitmap TestPicture(int width, int height) {
    TBitmap b(width, height, pf24bit);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = b.Row32(y);
        for (int x = 0; x < width; ++x) {
            // std::max keeps a picture 1 pixel wide or high from dividing by zero.
            int r = x * 255 / std::max(1, width - 1);
            int g = y * 255 / std::max(1, height - 1);
            int bl = int(127.5 + 127.5 * std::sin((x + y) * 0.05));
            // Wherever (x / 40 + y / 40) % 5 is 0, red and green are inverted, making diagonal
            // bands of 40-pixel squares with sharp borders.
            if ((x / 40 + y / 40) % 5 == 0) r = 255 - r, g = 255 - g; // some hard edges
            row[x] = TBitmap::ToWord(RGB(r, g, bl));
        }
    }
    return b;
}

void Mutate(std::vector<std::uint8_t>& f, SeededRandom& rnd) {
    if (f.empty()) {
        f.push_back(std::uint8_t(rnd.next()));
        return;
    }
    // Most damage goes to the first bytes, where the headers are.
    auto pos = [&] {
        // One position in four falls anywhere in the file; the rest fall in the first 128 bytes,
        // or in the whole file if it is shorter.
        return rnd.below(4) == 0 ? rnd.below(f.size()) : rnd.below(std::min<std::size_t>(f.size(), 128));
    };
    switch (rnd.below(6)) {
    case 0:
        f[pos()] ^= std::uint8_t(1u << rnd.below(8));
        break;
    case 1:
        f[pos()] = std::uint8_t(rnd.next());
        break;
    case 2:
        f[pos()] = rnd.below(2) ? 0xFF : 0x00;
        break;
    case 3: {
        std::size_t p = pos();
        for (std::size_t k = 0; k < 4 && p + k < f.size(); ++k)
            f[p + k] = rnd.below(2) ? 0xFF : 0x7F;
        break;
    }
    case 4:
        // Cuts the file to a random length below the current one, possibly to empty.
        f.resize(rnd.below(f.size()));
        break;
    case 5:
        // pos() is always below the size, so the byte goes before an existing one and is never
        // appended after the last.
        f.insert(f.begin() + std::ptrdiff_t(pos()), std::uint8_t(rnd.next()));
        break;
    }
}

int FuzzIterations(int fallback) {
    // A value that is not a positive number, or no variable at all, keeps the fallback.
    if (const char* e = std::getenv("ORVANTA_FUZZ_ITERATIONS")) {
        int n = std::atoi(e);
        if (n > 0) return n;
    }
    return fallback;
}
