// The picture loader: icons and metafiles made in code, each with the pixels it must give, and
// hostile tables for both readers.
#include "PictureLoader.h"
#include "CodecFixtures.h"
#include "PeakMemory.h"
#include "PictureBuilders.h"
#include "Pixels.h"
#include "TestFolder.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Writes the bytes raw through a temporary stream, which is flushed and closed at the end of the
// statement, so the file is complete before any loader opens it.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// ---- icons ----

TEST(IconReader, PicksThe32EntryWithMostColoursElseTheLargest) {
    // Every entry here is square, so the one expected width is checked against the height too.
    struct Case {
        const char* name;
        std::vector<IconImage> images;
        int width;
        TColor colour; // of pixel (0, 0)
    };
    const std::vector<Case> cases = {
        {"one 1-bit entry", {SolidIcon(16, 16, 1, clBlack)}, 16, clBlack},
        {"4-bit beats 1-bit at 32", {SolidIcon(32, 32, 1, clBlack), SolidIcon(32, 32, 4, clRed)}, 32, clRed},
        {"8-bit at 32 beats a larger 24-bit",
         {SolidIcon(48, 48, 24, clBlue), SolidIcon(32, 32, 8, clLime), SolidIcon(32, 32, 4, clRed)},
         32,
         clLime},
        {"no 32 entry: the largest",
         {SolidIcon(16, 16, 24, clRed), SolidIcon(48, 48, 4, clBlue)},
         48,
         clBlue},
    };
    // Each case builds an icon from its entries and checks which one was chosen by its size and by
    // the colour of pixel (0, 0). In the third case, the 32-pixel 8-bit entry wins over both the
    // 48-pixel 24-bit entry and the 32-pixel 4-bit entry.
    for (const Case& c : cases) {
        TBitmap b = ReadIcon(MakeIcon(c.images));
        EXPECT_EQ(b.Width(), c.width) << c.name;
        EXPECT_EQ(b.Height(), c.width) << c.name;
        EXPECT_EQ(b.GetPixel(0, 0), c.colour) << c.name;
    }
}

TEST(IconReader, MaskGivesWhiteXorColourAndAlphaBlendsOverWhite) {
    for (int bpp : {1, 4, 8, 24}) {
        IconImage im = SolidIcon(32, 32, bpp, clBlack);
        im.colours[1] = clRed; // (1, 0): red under a set mask bit shows white XOR red
        // At 1 bpp, pixel (1, 0) is white instead, so white XOR white gives black at (1, 0).
        if (bpp == 1) im.colours[1] = clWhite;
        // Pixels 0 and 1 get a set mask bit; pixel 2 keeps a clear bit and must show its own
        // colour, black.
        im.mask[0] = 1;
        im.mask[1] = 1;
        TBitmap b = ReadIcon(MakeIcon({im}));
        // A set mask bit over black shows white, since white XOR black is white.
        EXPECT_EQ(b.GetPixel(0, 0), clWhite) << bpp;
        EXPECT_EQ(b.GetPixel(1, 0), bpp == 1 ? clBlack : TColor(0xFFFF00)) << bpp; // white ^ red = cyan
        EXPECT_EQ(b.GetPixel(2, 0), clBlack) << bpp;
    }

    IconImage alpha = SolidIcon(32, 32, 32, clRed);
    alpha.alpha.assign(32 * 32, 255);
    alpha.alpha[0] = 0;
    alpha.alpha[1] = 128;
    alpha.mask[2] = 1; // ignored once the entry has alpha
    TBitmap a = ReadIcon(MakeIcon({alpha}));
    EXPECT_EQ(a.GetPixel(0, 0), clWhite);
    EXPECT_EQ(a.GetPixel(1, 0), TColor(0x7F7FFF));
    EXPECT_EQ(a.GetPixel(2, 0), clRed);

    IconImage png = alpha;
    png.png = true;
    // The PNG copy is 32 pixels, so it wins over the 16-pixel entry and must decode to the same
    // blended pixels.
    TBitmap p = ReadIcon(MakeIcon({SolidIcon(16, 16, 8, clBlue), png}));
    EXPECT_EQ(p.Width(), 32);
    EXPECT_EQ(p.GetPixel(0, 0), clWhite);
    EXPECT_EQ(p.GetPixel(1, 0), TColor(0x7F7FFF));
    EXPECT_EQ(p.GetPixel(5, 5), clRed);
}

// A DIB entry's fields, by offset from the file start of a one-entry icon (directory 6 + 16).
constexpr size_t kEntry = 22;

TEST(IconReader, HostileFilesAreRefused) {
    const std::vector<std::uint8_t> good = MakeIcon({SolidIcon(32, 32, 8, clRed)});
    // Each hostile file is a fresh copy of the good icon with one change made by the lambda, so
    // the cases never affect each other.
    auto with = [&](const std::function<void(std::vector<std::uint8_t>&)>& damage) {
        std::vector<std::uint8_t> f = good;
        damage(f);
        return f;
    };
    // Writes v little-endian, low byte first, into the four bytes at the given offset.
    auto put32 = [](std::vector<std::uint8_t>& f, size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f[at + i] = std::uint8_t(v >> (8 * i));
    };
    // Offsets 14 and 18 are the directory entry's size and offset fields (6 + 8 and 6 + 12). From
    // kEntry come the DIB header's width (+4), height (+8), bit count (+14) and colour count
    // (+32). The 32 × 32 1-bit mask is 32 rows of 4 bytes, 128 bytes, so cutting 64 bytes leaves
    // it half there. The 8-bit colours take 1024 bytes, so cutting 600 bytes removes the whole
    // mask and part of the colours.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"directory cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
        {"not an icon", with([](auto& f) { f[2] = 7; })},
        {"no entries", with([](auto& f) { f[4] = 0; })},
        {"count past the file", with([](auto& f) { f[4] = 200; })},
        {"entry offset past the end", with([&](auto& f) { put32(f, 18, 1u << 30); })},
        {"entry size past the end", with([&](auto& f) { put32(f, 14, 0xFFFFFFF0u); })},
        {"zero width", with([&](auto& f) { put32(f, kEntry + 4, 0); })},
        {"huge width", with([&](auto& f) { put32(f, kEntry + 4, 0x7FFFFFFF); })},
        {"negative height", with([&](auto& f) { put32(f, kEntry + 8, std::uint32_t(-64)); })},
        {"odd height", with([&](auto& f) { put32(f, kEntry + 8, 63); })},
        {"huge height", with([&](auto& f) { put32(f, kEntry + 8, 0x7FFFFFFE); })},
        {"colour count past 256", with([&](auto& f) { put32(f, kEntry + 32, 100000); })},
        {"bit count 7", with([](auto& f) { f[kEntry + 14] = 7; })},
        {"mask cut", std::vector<std::uint8_t>(good.begin(), good.end() - 64)},
        {"colours cut", std::vector<std::uint8_t>(good.begin(), good.end() - 600)},
    };
    // A case that reads without throwing is a failure; any exception other than EInvalidGraphic
    // escapes and fails the test too.
    for (const auto& [name, f] : cases) {
        try {
            ReadIcon(f);
            ADD_FAILURE() << name << " was read";
        } catch (const EInvalidGraphic&) {
        }
    }
}

// ---- metafiles ----

TEST(MetafilePlayer, PlaceableWmfMapsItsBoxOntoTheBitmapAtItsUnitsPerInch) {
    WmfBuilder w;
    w.brush(0, clRed).select(0).pen(0, 1, clBlue).select(1).rectangle(100, 200, 300, 400);
    // Box 0,0 .. 1000,500 at 1000 units an inch: 96 x 48 pixels, 0.096 pixels a unit.
    TBitmap b = PlayMetafile(w.build(4, 1000, Rect(0, 0, 1000, 500)));
    ASSERT_EQ(b.Width(), 96);
    ASSERT_EQ(b.Height(), 48);
    EXPECT_EQ(b.GetPixel(20, 30), clRed);
    EXPECT_EQ(b.GetPixel(10, 19), clBlue); // the outline: x 9.6 -> 10, y 19.2 -> 19
    EXPECT_EQ(b.GetPixel(5, 5), clWhite);
    EXPECT_EQ(b.GetPixel(40, 30), clWhite);
}

TEST(MetafilePlayer, PlainWmfTakesItsFirstWindowExtent) {
    WmfBuilder w;
    w.windowOrg(0, 0).windowExt(100, 50).brush(0, clLime).select(0).pen(5, 0, 0).select(1);
    w.polygon({{10, 10}, {40, 10}, {40, 40}, {10, 40}}).ellipse(60, 10, 90, 40);
    w.record(0x0209, {0xFF, 0}).record(0x0102, {1}).text(10, 42, "Hi");
    TBitmap b = PlayMetafile(w.build());
    ASSERT_EQ(b.Width(), 100);
    ASSERT_EQ(b.Height(), 50);
    EXPECT_EQ(b.GetPixel(20, 20), clLime);
    EXPECT_EQ(b.GetPixel(75, 25), clLime);
    EXPECT_EQ(b.GetPixel(50, 25), clWhite);
    // (61, 11) lies inside the ellipse's box 60..90 by 10..40 but near its corner, beyond the
    // curve.
    EXPECT_EQ(b.GetPixel(61, 11), clWhite); // outside the ellipse's curve
    EXPECT_GT(countColour(b, clRed), 5);    // the text

    // A window extent set later scales what follows onto the same bitmap.
    WmfBuilder twice;
    // The first extent, 100 by 50, fixes the bitmap size. The later 50 by 25 doubles the scale, so
    // rectangle 0..10 covers 0..20: (18, 18) is red and (21, 21) is white.
    twice.windowExt(100, 50).brush(0, clRed).select(0).pen(5, 0, 0).select(1).windowExt(50, 25);
    twice.rectangle(0, 0, 10, 10);
    TBitmap t = PlayMetafile(twice.build());
    EXPECT_EQ(t.GetPixel(18, 18), clRed);
    EXPECT_EQ(t.GetPixel(21, 21), clWhite);

    WmfBuilder dib;
    TBitmap src(4, 2);
    src.SetPixel(0, 0, clBlue);
    src.SetPixel(3, 1, clRed);
    // The 4 by 2 source stretched to 40 by 20 gives 10 by 10 blocks. (2, 2) falls in source pixel
    // (0, 0), which is blue; (38, 18) falls in (3, 1), which is red; (20, 5) falls in (2, 0),
    // which was left unset.
    dib.windowExt(40, 20).stretchDib(0, 0, 40, 20, src);
    TBitmap d = PlayMetafile(dib.build());
    EXPECT_EQ(d.GetPixel(2, 2), clBlue);
    EXPECT_EQ(d.GetPixel(38, 18), clRed);
    EXPECT_EQ(d.GetPixel(20, 5), clWhite);
}

TEST(MetafilePlayer, EmfFrameSetsTheSizeAndShapesTextAndDibsDraw) {
    EmfBuilder e;
    e.brush(1, 0, clRed).select(1).select(0x80000008u); // NULL_PEN
    e.rectangle(2, 2, 20, 20).polygon16({{25, 2}, {38, 2}, {38, 20}});
    e.select(0x80000004u).ellipse(2, 22, 12, 30); // BLACK_BRUSH
    e.record(24, {0xFF0000}).record(18, {1}).textW(20, 20, "Ab");
    TBitmap src(2, 2);
    src.SetPixel(0, 0, clLime);
    src.SetPixel(1, 1, clBlue);
    // The 2 by 2 source stretched to 8 by 6 gives 4 by 3 blocks from (30, 24). (31, 25) falls in
    // the lime block and (36, 28) in the blue one, which is 12 pixels.
    e.stretchDibits(30, 24, 8, 6, src);
    TBitmap b = PlayMetafile(e.build(EmfFrameFor(40, 30)));
    ASSERT_EQ(b.Width(), 40);
    ASSERT_EQ(b.Height(), 30);
    EXPECT_EQ(b.GetPixel(10, 10), clRed);
    EXPECT_EQ(b.GetPixel(36, 5), clRed);
    // The slope runs from (25, 2) to (38, 20); at y 15 it is at about x 34.4. So x 27 lies left of
    // it and is white, while (36, 5) lies right of it and is red.
    EXPECT_EQ(b.GetPixel(27, 15), clWhite); // left of the triangle's slope
    EXPECT_EQ(b.GetPixel(7, 26), clBlack);
    EXPECT_EQ(b.GetPixel(31, 25), clLime);
    EXPECT_EQ(b.GetPixel(36, 28), clBlue);
    // The blue block gives 12 pixels, and the text is expected to add more than 5 blue ones.
    EXPECT_GT(countColour(b, clBlue), 12 + 5); // the DIB's quarter and the text
}

TEST(MetafilePlayer, ClipSaveAndRestoreAndWorldTransform) {
    EmfBuilder e;
    e.brush(1, 0, clRed).select(1).select(0x80000008u);
    e.record(33).record(30, {0, 0, 10, 10}).rectangle(0, 0, 40, 30).record(34, {-1});
    e.record(35);
    TBitmap clipped = PlayMetafile(e.build(EmfFrameFor(40, 30)));
    // Of the 40 by 30 rectangle, only 100 pixels, a 10 by 10 square, may come out red, so the 0,
    // 0, 10, 10 record must bound the fill.
    EXPECT_EQ(countColour(clipped, clRed), 100);

    EmfBuilder moved;
    ByteWriter xf;
    // An identity matrix with translation 20, 10 moves rectangle 0..5 to 20..25 by 10..15.
    xf.f32(1).f32(0).f32(0).f32(1).f32(20).f32(10);
    moved.brush(1, 0, clRed).select(1).select(0x80000008u).record(35, xf.bytes).rectangle(0, 0, 5, 5);
    TBitmap m = PlayMetafile(moved.build(EmfFrameFor(40, 30)));
    EXPECT_EQ(m.GetPixel(22, 12), clRed);
    EXPECT_EQ(m.GetPixel(2, 2), clWhite);
}

TEST(MetafilePlayer, HostileFilesEndPlaybackOrAreRefused) {
    // Takes the file by value and returns a changed copy, writing v little-endian into at most
    // `bytes` bytes. Bytes past the end of the file are skipped.
    auto put = [](std::vector<std::uint8_t> f, size_t at, std::uint32_t v, int bytes = 4) {
        for (int i = 0; i < bytes && at + i < f.size(); ++i)
            f[at + i] = std::uint8_t(v >> (8 * i));
        return f;
    };
    const std::vector<std::uint8_t> plain = WmfBuilder().windowExt(20, 10).rectangle(0, 0, 5, 5).build();
    const std::vector<std::uint8_t> placeable =
        WmfBuilder().rectangle(0, 0, 5, 5).build(4, 96, Rect(0, 0, 20, 10));
    const std::vector<std::uint8_t> emf = EmfBuilder().rectangle(0, 0, 5, 5).build(EmfFrameFor(20, 10));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        bool plays; // false: refused
    };
    // 5000 records stacked and then 5000 unwound; the playback must still finish within the size
    // cap.
    WmfBuilder deep;
    deep.windowExt(20, 10);
    for (int i = 0; i < 5000; ++i)
        deep.record(0x001E);
    for (int i = 0; i < 5000; ++i)
        deep.record(0x0127, {-1});
    WmfBuilder objects;
    objects.windowExt(20, 10);
    // Only 50 brushes exist. The selects and the deletion that follow use indexes far past them,
    // and also -1.
    for (int i = 0; i < 50; ++i)
        objects.brush(0, clRed);
    objects.select(40000).select(-1).record(0x01F0, {30000}).rectangle(0, 0, 5, 5);
    WmfBuilder counts;
    // Each record states a count, such as 30000, 1000, 500 or 900, that is far larger than the
    // data it carries.
    counts.windowExt(20, 10).record(0x0324, {30000, 1, 1}).record(0x0538, {3, 1000, 2, 2, 1, 1});
    counts.record(0x0521, {500, 0x4141}).record(0x0A32, {0, 0, 900, 6, 1, 1, 1, 1});
    counts.record(0x0F43, {0x20, 0xCC, 0, 1, 1, 0, 0, 5, 5, 0, 0, 40, 0});
    EmfBuilder emfCounts;
    emfCounts.record(86, {0, 0, 0, 0, 100000}).record(8, {0, 0, 0, 0, 2, 4, 1, 1000});
    emfCounts.record(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 5000, 76, 0});
    emfCounts.record(81, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 80, 4000, 9000, 10});
    emfCounts.select(60000).record(40, {-5}).pen(70000, 0, 1, 0).record(94, {3, 0, 5000, 40, 0, 0});
    EmfBuilder emfPaths;
    emfPaths.record(59).record(62, {0, 0, 0, 0}).record(60).record(64, {0, 0, 0, 0});
    for (int i = 0; i < 200; ++i)
        emfPaths.record(36, {0, 0, 0, 0, 0, 0, 9});
    // In a placeable header, offsets 10, 12 and 14 are the box's right and bottom and the units an
    // inch; the header is 22 bytes, so a cut at 20 falls inside it. In a plain file, 18 + 6 is the
    // first extent value and 18 + 10 is the next record's size. In an EMF, offsets 24 to 36 hold
    // the frame and 80 holds the millimetres; the file's first record has its size at 92.
    const std::vector<Case> cases = {
        {"wmf: empty", {}, false},
        {"wmf: header cut", std::vector<std::uint8_t>(plain.begin(), plain.begin() + 12), false},
        {"wmf: header size not 9", put(plain, 2, 8, 2), false},
        {"wmf: no window extent", WmfBuilder().rectangle(0, 0, 5, 5).build(), false},
        {"wmf: zero window extent", put(plain, 18 + 6, 0, 2), false},
        {"placeable: zero units an inch", put(placeable, 14, 0, 2), false},
        {"placeable: zero box", put(put(placeable, 10, 0, 2), 12, 0, 2), false},
        {"placeable: box past the size cap", put(placeable, 10, 0x7FFF, 2), true},
        {"placeable: cut inside its header",
         std::vector<std::uint8_t>(placeable.begin(), placeable.begin() + 20), false},
        {"wmf: record size past the end", put(plain, 18 + 10, 0xFFFFFF), true},
        {"wmf: record size 0", put(plain, 18 + 10, 0), true},
        {"wmf: cut in a record", std::vector<std::uint8_t>(plain.begin(), plain.end() - 9), true},
        {"wmf: 5000 saves deep", deep.build(), true},
        {"wmf: object indexes past the table", objects.build(), true},
        {"wmf: counts past their records", counts.build(), true},
        {"emf: empty frame", put(put(emf, 32, 0), 36, 0), false},
        {"emf: huge frame", put(put(emf, 32, 0x7FFFFFFF), 36, 0x7FFFFFFF), false},
        {"emf: negative huge frame", put(emf, 24, 0x80000000u), false},
        {"emf: no millimetres", put(emf, 80, 0), false},
        {"emf: record size past the end", put(emf, 92, 0xFFFFFF), true},
        {"emf: record shorter than its header", put(emf, 92, 4), true},
        {"emf: counts, strings, DIBs and indexes past their records", emfCounts.build(EmfFrameFor(20, 10)),
         true},
        {"emf: paths out of order and bad transforms", emfPaths.build(EmfFrameFor(20, 10)), true},
    };
    for (const Case& c : cases) {
        try {
            TBitmap b = PlayMetafile(c.file);
            EXPECT_TRUE(c.plays) << c.name << " was played";
            // Any file that plays, however damaged, must give a bitmap within the size cap.
            EXPECT_TRUE(PictureSizeAllowed(b.Width(), b.Height())) << c.name;
        } catch (const EInvalidGraphic&) {
            EXPECT_FALSE(c.plays) << c.name << " was refused";
        }
    }
}

// Files that used to take minutes or gigabytes: each now plays at a bounded size or is refused,
// in bounded memory.
TEST(MetafilePlayer, HostileDrawingIsBoundedInSizeAndWork) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        int width, height; // 0: refused
    };
    // The expected sizes keep the aspect ratio. 32000 by 1000 (32 to 1) becomes 4096 by 128. 20000
    // by 12000 becomes 2643 by 1586, whose area of 4,191,798 is just under 2048 by 2048.
    const std::vector<Case> cases = {
        {"a clip and 3,000 one-pixel records", HostileMetafile(HostileDrawing::ClipAndPixels), 2000, 2000},
        {"a huge window extent", HostileMetafile(HostileDrawing::HugeExtent), 2048, 2048},
        {"a long thin extent", WmfBuilder().windowExt(32000, 1000).rectangle(0, 0, 100, 100).build(), 4096,
         128},
        {"a huge placeable box", WmfBuilder().rectangle(0, 0, 5, 5).build(4, 96, Rect(0, 0, 20000, 12000)),
         2643, 1586},
        {"400 fills on a huge picture", HostileMetafile(HostileDrawing::HugeFills), 0, 0},
        {"its EMF twin", HostileMetafile(HostileDrawing::HugeFillsEmf), 0, 0},
        {"20,000 ellipses", HostileMetafile(HostileDrawing::ManyEllipses), 0, 0},
    };
    for (const Case& c : cases) {
        // A refused file leaves b default-built, and the cases with 0, 0 expect that size.
        TBitmap b;
        bool refused = false;
        const long long growth = PeakMemoryGrowth([&] {
            try {
                b = PlayMetafile(c.file);
            } catch (const EInvalidGraphic&) {
                refused = true;
            }
        });
        EXPECT_EQ(refused, c.width == 0) << c.name;
        EXPECT_EQ(b.Width(), c.width) << c.name;
        EXPECT_EQ(b.Height(), c.height) << c.name;
        if (!refused) {
            // The size read without drawing must match the bitmap that was played.
            EXPECT_EQ(MetafileSize(c.file), (TPoint{c.width, c.height})) << c.name;
        }
        // Only a non-negative reading is checked; it must stay under 100 MiB, which is 104,857,600
        // bytes.
        if (growth >= 0) {
            EXPECT_LT(growth, 100ll << 20) << c.name;
        }
    }
    // The clipped records drew inside the clip and nothing outside it.
    const TBitmap b = PlayMetafile(HostileMetafile(HostileDrawing::ClipAndPixels));
    EXPECT_EQ(b.GetPixel(600, 700), clRed);
    EXPECT_EQ(b.GetPixel(520, 1000), clRed);
    EXPECT_EQ(b.GetPixel(400, 400), clWhite);
    EXPECT_EQ(b.GetPixel(420, 500), clWhite);
}

TEST(PictureLoader, ChoosesTheReaderByExtensionAndRefusesTheRest) {
    TestFolder dir;
    TBitmap bmp(3, 2);
    bmp.SetPixel(0, 0, clRed);
    writeFile(dir.file("a.Bmp"), WriteBmp(bmp));
    writeFile(dir.file("b.ico"), MakeIcon({SolidIcon(32, 32, 8, clBlue)}));
    writeFile(dir.file("c.WMF"), WmfBuilder().windowExt(7, 5).build());
    writeFile(dir.file("d.emf"), EmfBuilder().build(EmfFrameFor(9, 4)));
    writeFile(dir.file("e.jpeg"), std::vector<std::uint8_t>{1, 2, 3});
    writeFile(dir.file("f.gif"), WriteBmp(bmp));
    writeFile(dir.file("g.bmp.ico"), WriteBmp(bmp)); // a BMP under an icon's name
    struct Case {
        const char* name;
        int width; // 0: refused as not a picture
    };
    // Extensions match in any case. The last extension decides, and the content must then fit it:
    // BMP bytes named .ico are refused, and so are BMP bytes named .gif.
    for (const Case& c : std::vector<Case>{{"a.Bmp", 3},
                                           {"b.ico", 32},
                                           {"c.WMF", 7},
                                           {"d.emf", 9},
                                           {"e.jpeg", 0},
                                           {"f.gif", 0},
                                           {"g.bmp.ico", 0}}) {
        try {
            TLoadedPicture p = LoadPictureFile(dir.file(c.name));
            EXPECT_FALSE(p.IsJpeg()) << c.name;
            EXPECT_EQ(p.bitmap.Width(), c.width) << c.name;
        } catch (const EInvalidGraphic&) {
            EXPECT_EQ(c.width, 0) << c.name;
        }
    }
    // A missing file fails with a stream error, not as an invalid picture.
    EXPECT_THROW(LoadPictureFile(dir.file("missing.ico")), EStreamError);
    EXPECT_THROW(LoadPictureFile(dir.file("missing.bmp")), EStreamError);
}

} // namespace
