// Assigning one bitmap into another: the target ends with the source's size, format, palette and
// pixels, in the memory it already had when that memory has the right size.
#include "TBitmap.h"

#include <gtest/gtest.h>

namespace {

// Each pixel's colour comes from its coordinates and the seed. Red alone differs by 99 - 1 = 98
// between seeds 1 and 99, so a target that kept any of its old pixels fails the comparison.
TBitmap patterned(int w, int h, TPixelFormat pf, int seed) {
    TBitmap b(w, h, pf);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, RGB((x * 37 + seed) & 0xFF, (y * 11 + seed) & 0xFF, (x + y + seed) & 0xFF));
    return b;
}

// Size mismatches stop through ASSERT, so the pixel loop never reads past the smaller bitmap.
// Indexed bitmaps must hold equal palette entries yet distinct palette objects, so the target
// cannot point at the source's palette.
void expectSamePicture(const TBitmap& a, const TBitmap& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    EXPECT_EQ(a.PixelFormat(), b.PixelFormat());
    EXPECT_EQ(a.IsIndexed(), b.IsIndexed());
    if (a.IsIndexed()) {
        ASSERT_TRUE(a.Palette() && b.Palette());
        EXPECT_EQ(a.Palette()->entries, b.Palette()->entries);
        EXPECT_NE(a.Palette(), b.Palette()) << "the palette is the target's own";
    }
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
}

} // namespace

TEST(BitmapAssign, TakesTheSourceAndReusesMemoryOfTheSameSize) {
    struct Case {
        const char* what;
        int tw, th;
        TPixelFormat tpf;
        int sw, sh;
        TPixelFormat spf;
        bool sameMemory;
    };
    const Case cases[] = {
        {"same size, true colour", 40, 30, pf24bit, 40, 30, pf24bit, true},
        {"same storage, other true-colour format", 40, 30, pf32bit, 40, 30, pf24bit, true},
        {"same size, palette", 41, 30, pf8bit, 41, 30, pf8bit, true},
        {"wider", 40, 30, pf24bit, 50, 30, pf24bit, false},
        {"shorter", 40, 30, pf24bit, 40, 20, pf24bit, false},
        {"palette into true colour", 40, 30, pf24bit, 40, 30, pf8bit, false},
        {"true colour into palette", 40, 30, pf8bit, 40, 30, pf24bit, false},
        {"into an empty bitmap", 0, 0, pf24bit, 40, 30, pf24bit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBitmap target = patterned(c.tw, c.th, c.tpf, 1);
        const TBitmap source = patterned(c.sw, c.sh, c.spf, 99);
        // The buffer address before Assign. It is compared afterwards only in the sameMemory
        // cases; the other cases need only the right picture.
        const std::uint8_t* before = target.Bits();
        int changes = 0;
        // Assign must report through exactly one OnChange call, whether it reuses the buffer or
        // replaces it.
        target.OnChange = [&](const TRect&) { ++changes; };
        target.Assign(source);
        expectSamePicture(source, target);
        // The pixels are copied into the target, not shared with the source.
        EXPECT_NE(target.Bits(), source.Bits());
        if (c.sameMemory) {
            EXPECT_EQ(target.Bits(), before);
        }
        EXPECT_EQ(changes, 1);
    }
}

TEST(BitmapAssign, AnotherPaletteOfTheSameSizeIsTaken) {
    TBitmap target = patterned(8, 8, pf8bit, 0);
    // Same size and format as the target, but with a grey ramp palette, so the palette contents
    // are what tell the two apart.
    TBitmap source(8, 8, pf8bit);
    std::vector<PALETTEENTRY> grey;
    for (int i = 0; i < 256; ++i)
        grey.push_back({std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
    source.SetPalette(CreatePalette(grey));
    source.SetPixel(3, 4, RGB(200, 200, 200));
    target.Assign(source);
    expectSamePicture(source, target);
}

TEST(BitmapAssign, AnEmptySourceEmptiesTheTarget) {
    TBitmap target = patterned(8, 8, pf24bit, 0);
    // A default-constructed bitmap is the empty source: the target gives up its pixels and Bits
    // becomes null.
    target.Assign(TBitmap());
    EXPECT_TRUE(target.Empty());
    EXPECT_EQ(target.Bits(), nullptr);
}

TEST(BitmapAssign, TheSourceKeepsItsPixelsWhenTheTargetChanges) {
    const TBitmap source = patterned(16, 16, pf24bit, 5);
    TBitmap target = patterned(16, 16, pf24bit, 6);
    target.Assign(source);
    target.SetPixel(0, 0, clRed);
    // patterned is deterministic, so a fresh bitmap with seed 5 gives the colour the source had
    // before the target was drawn on.
    EXPECT_EQ(source.GetPixel(0, 0), patterned(16, 16, pf24bit, 5).GetPixel(0, 0));
    EXPECT_EQ(target.GetPixel(0, 0), TColor(clRed));
}
