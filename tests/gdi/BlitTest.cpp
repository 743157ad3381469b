// Block copies: the ternary raster operations by their truth tables, clipping of source and
// destination, copies within one bitmap, the four stretch modes, mirroring and the canvas's
// drawing calls built on them.
#include "Blit.h"
#include "PixelPicture.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

using namespace gdi_test;

namespace {

// Four pixels give every (S, D) pair; the brush gives P. Black is all bits clear, white all set,
// so each pixel shows one row of the operation's truth table.
TColor ropResult(std::uint8_t code, bool p, bool s, bool d, TPixelFormat pf) {
    // Fresh 1 x 1 bitmaps for each call, so no earlier result leaks into the next row of the truth
    // table.
    TBitmap dst(1, 1, pf), src(1, 1, pf);
    dst.SetPixel(0, 0, d ? clWhite : clBlack);
    src.SetPixel(0, 0, s ? clWhite : clBlack);
    TCanvas& c = dst.Canvas();
    c.Brush.Color = p ? clWhite : clBlack;
    // The operation index goes into bits 16 to 23 of the code, where BitBlt reads it; ropResult's
    // callers pass only that byte.
    EXPECT_TRUE(BitBlt(c, 0, 0, 1, 1, &src.Canvas(), 0, 0, std::uint32_t(code) << 16));
    return dst.GetPixel(0, 0);
}

} // namespace

TEST(Blit, EveryRop3FollowsItsTruthTable) {
    // On palette bitmaps the operation works on indexes: black 0 and white 1 or 15 have all bits.
    for (TPixelFormat pf : {pf24bit, pf4bit, pf1bit})
        for (int code = 0; code < 256; ++code) {
            // Source and destination are 4 x 2 so that the eight pixels cover the eight (P, S, D)
            // combinations in a single call.
            TBitmap dst(4, 2, pf), src(4, 2, pf);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4; ++x) {
                    // Bit 1 of x picks S and bit 0 picks D. Across x = 0..3 this gives (S, D) =
                    // (0,0), (0,1), (1,0), (1,1).
                    src.SetPixel(x, y, (x & 2) ? clWhite : clBlack);
                    dst.SetPixel(x, y, (x & 1) ? clWhite : clBlack);
                }
            // The pattern: a 1 x 2 brush bitmap, black on row 0 and white on row 1.
            TBitmap pat(1, 2);
            pat.SetPixel(0, 0, clBlack);
            pat.SetPixel(0, 1, clWhite);
            TCanvas& c = dst.Canvas();
            c.Brush.Bitmap = &pat;
            ASSERT_TRUE(BitBlt(c, 0, 0, 4, 2, &src.Canvas(), 0, 0, std::uint32_t(code) << 16));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4; ++x) {
                    // Index is P*4 + S*2 + D. For SRCCOPY, 0xCC has bits 2, 3, 6 and 7 set. Pixel
                    // (2, 0) has P=0, S=1, D=0, which is index 2, so it ends white. Pixel (1, 0)
                    // is index 1, so it ends black.
                    int index = (y << 2) | (x & 2) | (x & 1);
                    TColor expected = (code >> index) & 1 ? clWhite : clBlack;
                    EXPECT_EQ(dst.GetPixel(x, y), expected)
                        << "code " << code << " P S D " << index << " pf " << pf;
                }
        }
}

TEST(Blit, NamedCodesMeanWhatTheirNamesSay) {
    struct C {
        std::uint32_t rop;
        bool (*f)(bool p, bool s, bool d);
    };
    // Each entry pairs a named code with the boolean function its name implies, checked over all
    // eight P, S, D inputs.
    const C codes[] = {
        {SRCCOPY, [](bool, bool s, bool) { return s; }},
        {SRCPAINT, [](bool, bool s, bool d) { return s || d; }},
        {SRCAND, [](bool, bool s, bool d) { return s && d; }},
        {SRCINVERT, [](bool, bool s, bool d) { return s != d; }},
        {SRCERASE, [](bool, bool s, bool d) { return s && !d; }},
        {NOTSRCCOPY, [](bool, bool s, bool) { return !s; }},
        {NOTSRCERASE, [](bool, bool s, bool d) { return !(s || d); }},
        {MERGECOPY, [](bool p, bool s, bool) { return p && s; }},
        {MERGEPAINT, [](bool, bool s, bool d) { return !s || d; }},
        {PATCOPY, [](bool p, bool, bool) { return p; }},
        {PATPAINT, [](bool p, bool s, bool d) { return p || !s || d; }},
        {PATINVERT, [](bool p, bool, bool d) { return p != d; }},
        {DSTINVERT, [](bool, bool, bool d) { return !d; }},
        {BLACKNESS, [](bool, bool, bool) { return false; }},
        {WHITENESS, [](bool, bool, bool) { return true; }},
    };
    for (const C& k : codes)
        for (int i = 0; i < 8; ++i) {
            // Bits 2, 1 and 0 of i give P, S and D in the same order as the truth-table index.
            bool p = i & 4, s = i & 2, d = i & 1;
            // Shifting right by 16 takes out the index byte; ropResult shifts it back into place.
            EXPECT_EQ(ropResult(std::uint8_t(k.rop >> 16), p, s, d, pf24bit),
                      k.f(p, s, d) ? clWhite : clBlack)
                << std::hex << k.rop << " index " << i;
        }
}

TEST(Blit, OperationsWorkOnEveryBitOfAColour) {
    TBitmap dst(1, 1), src(1, 1);
    // Channels are chosen so AND and OR give results that differ from both inputs. SRCAND: 0xF0 &
    // 0x3C = 0x30, 0xCC & 0xAA = 0x88, 0x0F & 0xFF = 0x0F.
    dst.SetPixel(0, 0, RGB(0xF0, 0xCC, 0x0F));
    src.SetPixel(0, 0, RGB(0x3C, 0xAA, 0xFF));
    BitBlt(dst.Canvas(), 0, 0, 1, 1, &src.Canvas(), 0, 0, SRCAND);
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(0x30, 0x88, 0x0F));
    BitBlt(dst.Canvas(), 0, 0, 1, 1, &src.Canvas(), 0, 0, MERGEPAINT);
    // MERGEPAINT on the result above: ~0x3C | 0x30 = 0xF3, ~0xAA | 0x88 = 0xDD, ~0xFF | 0x0F =
    // 0x0F.
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(0xF3, 0xDD, 0x0F)); // ~S | D
    // The top byte of the stored 32-bit word still reads 0xFF after both operations.
    EXPECT_EQ(dst.Row32(0)[0] >> 24, 0xFFu);
}

TEST(Blit, RefusesUnknownCodesAndMissingSources) {
    TBitmap dst(2, 2);
    // SRCCOPY reads the source, so a null source canvas makes BitBlt return false.
    EXPECT_FALSE(BitBlt(dst.Canvas(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    // The index byte here is 0, but the byte above it is set, and BitBlt returns false.
    EXPECT_FALSE(BitBlt(dst.Canvas(), 0, 0, 2, 2, &dst.Canvas(), 0, 0, 0x7F000000u));
    // BLACKNESS reads no source, so a null canvas is accepted and every pixel turns black.
    EXPECT_TRUE(BitBlt(dst.Canvas(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(Picture(dst), Rows({"##", "##"}));
}

TEST(Blit, SourceOutsideItsBitmapLeavesTheDestination) {
    TBitmap src = FromPicture({"rg", "by"});
    TBitmap dst(4, 4);
    // The source origin (-1, -2) shifts the 2 x 2 picture by (1, 2). Source (0, 0) lands on
    // destination (1, 2), and destination pixels whose source lies outside the bitmap keep their
    // colour.
    EXPECT_TRUE(BitBlt(dst.Canvas(), 0, 0, 4, 4, &src.Canvas(), -1, -2, SRCCOPY));
    EXPECT_EQ(Picture(dst), Rows({"....", "....", ".rg.", ".by."}));
}

TEST(Blit, DestinationIsClipped) {
    TBitmap src = FromPicture({"rgb", "y#r"});
    TBitmap dst(3, 3);
    std::vector<TRect> changed;
    dst.OnChange = [&](const TRect& r) { changed.push_back(r); };
    // Only columns 0 and 1 of row 2 fall inside the 3 x 3 destination. They take source columns 1
    // and 2 of row 0, "gb", and the one change notice covers just that clipped rectangle.
    BitBlt(dst.Canvas(), -1, 2, 3, 2, &src.Canvas(), 0, 0, SRCCOPY);
    EXPECT_EQ(Picture(dst), Rows({"...", "...", "gb."}));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], Rect(0, 2, 2, 3));
}

TEST(Blit, OverlappingCopiesWithinOneBitmap) {
    struct C {
        int x, y, sx, sy;
        std::uint32_t rop;
        std::string expected;
    };
    const C cases[] = {
        {1, 1, 0, 0, SRCCOPY, Rows({"rgb.", "yrgb", ".y#r", "...r"})},
        {0, 0, 1, 1, SRCCOPY, Rows({"#r..", ".r..", "....", "...."})},
        {1, 0, 0, 0, SRCCOPY, Rows({"rrgb", "yy#r", "...r", "...."})},
        {1, 0, 0, 0, SRCAND, Rows({"r##b", "y##r", "..rr", "...."})}, // reads the source before writing
    };
    for (const C& k : cases) {
        TBitmap b = FromPicture({"rgb.", "y#r.", "..r.", "...."});
        // Source and destination are the same canvas, and the rectangles overlap in every case.
        BitBlt(b.Canvas(), k.x, k.y, 3, 3, &b.Canvas(), k.sx, k.sy, k.rop);
        EXPECT_EQ(Picture(b), k.expected) << k.x << "," << k.y << " from " << k.sx << "," << k.sy;
    }
}

TEST(Blit, PatternComesFromTheDestinationBrush) {
    TBitmap dst(16, 2);
    TCanvas& c = dst.Canvas();
    c.Brush.Color = clRed;
    // A vertical hatch in red repeats every 8 columns, so only columns 0 and 8 are painted and the
    // others show white.
    c.Brush.Style = bsVertical;
    BitBlt(c, 0, 0, 16, 2, nullptr, 0, 0, PATCOPY);
    EXPECT_EQ(Picture(dst), Rows({"r.......r.......", "r.......r......."}));
    c.Brush.Style = bsSolid;
    // PATINVERT XORs the solid red brush with the destination. Pixel 0 is red and becomes black;
    // pixel 1 is white and becomes cyan.
    BitBlt(c, 0, 0, 3, 1, nullptr, 0, 0, PATINVERT); // red ^ red = black, red ^ white = cyan
    EXPECT_EQ(dst.GetPixel(0, 0), clBlack);
    EXPECT_EQ(dst.GetPixel(1, 0), clAqua);
}

TEST(Blit, PaletteAndTrueColourConvert) {
    TBitmap pal = FromPicture({"rgby"}, pf8bit);
    TBitmap tc(4, 1);
    BitBlt(tc.Canvas(), 0, 0, 4, 1, &pal.Canvas(), 0, 0, SRCCOPY);
    EXPECT_EQ(Picture(tc), "rgby\n");
    TBitmap four(4, 1, pf4bit);
    // Not an exact palette colour; copied into the 4-bit bitmap, it is expected to come out as
    // red.
    tc.SetPixel(0, 0, RGB(250, 5, 5));
    BitBlt(four.Canvas(), 0, 0, 4, 1, &tc.Canvas(), 0, 0, SRCCOPY);
    EXPECT_EQ(Picture(four), "rgby\n");
}

namespace {
// Channel values are picked so AND, OR, the first pixel and the average all differ per channel.
constexpr TColor A = RGB(0xF0, 0x80, 0x10), B = RGB(0x0F, 0x88, 0x30), C = RGB(0x33, 0x00, 0xFF),
                 D = RGB(0x11, 0xFF, 0x01);
// Each channel's average rounds halves up: (x + y + 1) / 2.
TColor avg(TColor x, TColor y) {
    return RGB((GetRValue(x) + GetRValue(y) + 1) / 2, (GetGValue(x) + GetGValue(y) + 1) / 2,
               (GetBValue(x) + GetBValue(y) + 1) / 2);
}
} // namespace

TEST(Stretch, FourModesWhenShrinking) {
    struct M {
        int mode;
        TColor left, right;
    };
    // Four pixels shrink to two, so each destination pixel comes from a pair. COLORONCOLOR keeps
    // the first pixel of the pair, BLACKONWHITE ANDs the two, WHITEONBLACK ORs them and HALFTONE
    // averages them.
    const M modes[] = {{COLORONCOLOR, A, C},
                       {BLACKONWHITE, A & B, C & D},
                       {WHITEONBLACK, A | B, C | D},
                       {HALFTONE, avg(A, B), avg(C, D)}};
    for (const M& m : modes) {
        TBitmap src(4, 1);
        src.SetPixel(0, 0, A);
        src.SetPixel(1, 0, B);
        src.SetPixel(2, 0, C);
        src.SetPixel(3, 0, D);
        TBitmap dst(2, 1);
        // SetStretchBltMode returns the mode it replaced, which on a new canvas is BLACKONWHITE.
        EXPECT_EQ(SetStretchBltMode(dst.Canvas(), m.mode), BLACKONWHITE);
        EXPECT_EQ(GetStretchBltMode(dst.Canvas()), m.mode);
        EXPECT_TRUE(StretchBlt(dst.Canvas(), 0, 0, 2, 1, src.Canvas(), 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(dst.GetPixel(0, 0), m.left) << "mode " << m.mode;
        EXPECT_EQ(dst.GetPixel(1, 0), m.right) << "mode " << m.mode;
    }
}

TEST(Stretch, RowsAreCombinedToo) {
    TBitmap src = FromPicture({"#.", "..", "rr", "gg"});
    TBitmap dst(1, 2);
    dst.Canvas().StretchMode = BLACKONWHITE;
    // Each destination pixel combines a 2 x 2 block. With AND, the top block black & white gives
    // black. The bottom block red & lime also gives black.
    StretchBlt(dst.Canvas(), 0, 0, 1, 2, src.Canvas(), 0, 0, 2, 4, SRCCOPY);
    EXPECT_EQ(Picture(dst), Rows({"#", "#"})); // red & lime = black
    dst.Canvas().StretchMode = WHITEONBLACK;
    // OR gives white for the top block, and red | lime, which is yellow, for the bottom block.
    StretchBlt(dst.Canvas(), 0, 0, 1, 2, src.Canvas(), 0, 0, 2, 4, SRCCOPY);
    EXPECT_EQ(Picture(dst), Rows({".", "y"}));
    dst.Canvas().StretchMode = COLORONCOLOR;
    // COLORONCOLOR keeps each block's top-left pixel: black, then red.
    StretchBlt(dst.Canvas(), 0, 0, 1, 2, src.Canvas(), 0, 0, 2, 4, SRCCOPY);
    EXPECT_EQ(Picture(dst), Rows({"#", "r"}));
}

TEST(Stretch, EnlargingRepeatsPixelsInEveryMode) {
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
        TBitmap src = FromPicture({"rg", "by"});
        TBitmap dst(4, 4);
        dst.Canvas().StretchMode = mode;
        // Enlarging 2 x 2 to 4 x 4 gives each source pixel a 2 x 2 block; no mode mixes neighbours
        // here.
        StretchBlt(dst.Canvas(), 0, 0, 4, 4, src.Canvas(), 0, 0, 2, 2, SRCCOPY);
        EXPECT_EQ(Picture(dst), Rows({"rrgg", "rrgg", "bbyy", "bbyy"})) << "mode " << mode;
    }
}

TEST(Stretch, NegativeSizesMirror) {
    struct C {
        int x, y, w, h, sx, sy, sw, sh;
        std::string expected;
    };
    const C cases[] = {
        {3, 0, -3, 2, 0, 0, 3, 2, Rows({"bgr", "#yy"})},
        {0, 2, 3, -2, 0, 0, 3, 2, Rows({"yy#", "rgb"})},
        {0, 0, 3, 2, 3, 0, -3, 2, Rows({"bgr", "#yy"})},
        {3, 2, -3, -2, 3, 2, -3, -2, Rows({"rgb", "yy#"})}, // both mirrored: straight copy
    };
    for (const C& k : cases) {
        TBitmap src = FromPicture({"rgb", "yy#"});
        TBitmap dst(3, 2);
        StretchBlt(dst.Canvas(), k.x, k.y, k.w, k.h, src.Canvas(), k.sx, k.sy, k.sw, k.sh, SRCCOPY);
        EXPECT_EQ(Picture(dst), k.expected) << k.w << "x" << k.h << " from " << k.sw << "x" << k.sh;
    }
}

TEST(Stretch, SourceStartingLeftOfTheBitmapLeavesThatColumn) {
    // A zoomed view copied back from one column left of its visible part.
    TBitmap src = FromPicture({"rg", "by"});
    TBitmap dst(6, 2);
    dst.Canvas().StretchMode = BLACKONWHITE;
    // The scale is 6 / 3 = 2. Source column -1 lies outside the bitmap, so destination columns 0
    // and 1 stay white. Source columns 0 and 1 fill destination columns 2..5.
    StretchBlt(dst.Canvas(), 0, 0, 6, 2, src.Canvas(), -1, 0, 3, 2, SRCCOPY);
    EXPECT_EQ(Picture(dst), Rows({"..rrgg", "..bbyy"}));
}

// A part of a stretch is exactly the whole stretch inside the part, and nothing outside it, in
// every mode, enlarging, shrinking, mirrored, with a source reaching past its bitmap, onto true
// colour and palette bitmaps.
TEST(Stretch, APartIsTheWholeStretchInsideIt) {
    // x * 11 and y * 15 reach at most 242 and 240, so channels stay within a byte and neighbouring
    // pixels differ.
    TBitmap src(23, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            src.SetPixel(x, y, RGB(x * 11, y * 15, (x * y) & 0xFF));
    struct C {
        int x, y, w, h, sx, sy, sw, sh;
    };
    const C stretches[] = {
        {0, 0, 40, 31, 2, 1, 20, 15},    // enlarging
        {-3, 2, 47, 29, 0, 0, 23, 17},   // enlarging, off the destination
        {0, 0, 11, 8, 0, 0, 23, 17},     // shrinking
        {40, 0, -40, 31, 2, 1, 20, 15},  // mirrored
        {0, 31, 40, -31, -2, 0, 20, 15}, // upside down, source past the left edge
    };
    // Parts include ones reaching past the right and bottom edges and past the top-left corner.
    const TRect parts[] = {Rect(5, 4, 19, 12), Rect(0, 0, 40, 1), Rect(39, 30, 45, 40), Rect(-5, -5, 2, 3)};
    for (TPixelFormat pf : {pf32bit, pf8bit})
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE})
            for (const C& k : stretches)
                for (const TRect& part : parts) {
                    SCOPED_TRACE(testing::Message()
                                 << "format " << pf << " mode " << mode << " " << k.w << "x" << k.h
                                 << " part " << part.Left << "," << part.Top);
                    TBitmap whole(40, 31, pf), piece(40, 31, pf);
                    for (TBitmap* b : {&whole, &piece}) {
                        b->Canvas().StretchMode = mode;
                        b->Canvas().Brush.Color = clRed;
                        // Both bitmaps start solid red, so any pixel the partial stretch writes
                        // outside its part shows up as a difference.
                        b->Canvas().FillRect(Rect(0, 0, 40, 31));
                    }
                    StretchBitmap(whole.Canvas(), k.x, k.y, k.w, k.h, src, k.sx, k.sy, k.sw, k.sh, SRCCOPY);
                    // Same stretch as for whole, limited to part.
                    StretchBitmapPart(piece.Canvas(), part, k.x, k.y, k.w, k.h, src, k.sx, k.sy, k.sw, k.sh,
                                      SRCCOPY);
                    for (int y = 0; y < 31; ++y)
                        for (int x = 0; x < 40; ++x) {
                            const bool inside =
                                x >= part.Left && x < part.Right && y >= part.Top && y < part.Bottom;
                            // Inside the part, the piece must match the whole stretch pixel for
                            // pixel; outside it, the red background must be untouched.
                            ASSERT_EQ(piece.GetPixel(x, y), inside ? whole.GetPixel(x, y) : TColor(clRed))
                                << x << "," << y;
                        }
                }
}

TEST(Stretch, MaskAndClipMakeWhiteTransparent) {
    // The floating paste: the mask (black where the clip is not white) by MERGEPAINT whitens the
    // page under the shape, then the clip by SRCAND; white in the clip shows the page.
    TBitmap page = FromPicture({"gggg", "gggg"});
    TBitmap clip = FromPicture({"r.", ".b"});
    TBitmap mask = FromPicture({"#.", ".#"});
    TCanvas& c = page.Canvas();
    // MERGEPAINT computes ~mask | page. Where the mask is black the page turns white; where the
    // mask is white the page keeps its green.
    StretchBlt(c, 1, 0, 2, 2, mask.Canvas(), 0, 0, 2, 2, MERGEPAINT);
    // SRCAND with the clip: white & green keeps green, and red & white gives red. Column 1 of row
    // 0 ends red, and column 2 of row 0 ends green.
    StretchBlt(c, 1, 0, 2, 2, clip.Canvas(), 0, 0, 2, 2, SRCAND);
    EXPECT_EQ(Picture(page), Rows({"grgg", "ggbg"}));
}

TEST(CanvasCopy, DrawStretchDrawCopyRectAndTransparentDraw) {
    TBitmap pic = FromPicture({"r.", "gb"});
    TBitmap page(4, 4);
    TCanvas& c = page.Canvas();
    c.Draw(1, 1, pic);
    EXPECT_EQ(Picture(page), Rows({"....", ".r..", ".gb.", "...."}));

    c.CopyMode = SRCAND;
    c.Brush.Color = clBlack;
    c.FillRect(Rect(0, 0, 4, 4));
    // Draw uses the canvas's CopyMode, so every pixel of pic is ANDed onto black and stays black.
    c.Draw(0, 0, pic); // AND onto black stays black
    EXPECT_EQ(Picture(page), Rows({"####", "####", "####", "####"}));

    c.CopyMode = SRCCOPY;
    c.StretchDraw(Rect(0, 0, 4, 4), pic);
    EXPECT_EQ(Picture(page), Rows({"rr..", "rr..", "ggbb", "ggbb"}));

    TBitmap other(4, 4);
    // Rows 1 and 2, columns 1 and 2 of the stretched page are "r." and "gb". They land in the
    // top-left 2 x 2 of the other bitmap.
    other.Canvas().CopyRect(Rect(0, 0, 2, 2), page.Canvas(), Rect(1, 1, 3, 3));
    EXPECT_EQ(Picture(other), Rows({"r...", "gb..", "....", "...."}));

    TBitmap under = FromPicture({"yyyy", "yyyy"});
    // The white pixel of pic is skipped, so the yellow beneath it shows through.
    under.Canvas().DrawTransparent(1, 0, pic, clWhite);
    EXPECT_EQ(Picture(under), Rows({"yryy", "ygby"}));
}
