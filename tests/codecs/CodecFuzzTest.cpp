// Mutation runs over each reader: every damaged file must either read or be refused with
// EInvalidGraphic, never crash, hang or throw anything else. Faults found here stay as fixed
// cases in the hostile tables of the normal tests.
#include "BmpCodec.h"
#include "CodecFixtures.h"
#include "FilmBuilder.h"
#include "JpegImage.h"
#include "PictureBuilders.h"
#include "PictureLoader.h"
#include "TestFolder.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// The seeds cover the reader's main paths. Three are encoder-written files at 24, 8 and 1 bits.
// The rest are hand-built: run-length compression at 8 and 4 bits (compression 1 and 2), 16-bit
// bit fields in a top-down file, the 12-byte core header, and a 124-byte header that holds its
// masks.
std::vector<std::vector<std::uint8_t>> bmpSeeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
    seeds.push_back(WriteBmp(TestPicture(17, 9)));
    TBitmap eight = TestPicture(13, 7);
    eight.SetPixelFormat(pf8bit);
    seeds.push_back(WriteBmp(eight));
    TBitmap one(21, 5, pf1bit);
    seeds.push_back(WriteBmp(one));
    seeds.push_back(MakeBmp({.width = 6,
                             .height = 4,
                             .bpp = 8,
                             .compression = 1,
                             .clrUsed = 4,
                             .palette = {0, 0xFF, 0xFF00, 0xFF0000},
                             .pixels = {3, 1, 0, 3, 2, 3, 0, 0, 0, 2, 1, 1, 2, 2, 0, 0, 6, 3, 0, 1}}));
    seeds.push_back(
        MakeBmp({.width = 7,
                 .height = 3,
                 .bpp = 4,
                 .compression = 2,
                 .clrUsed = 3,
                 .palette = {0, 0xFF, 0xFF00},
                 .pixels = {7, 0x12, 0, 0, 0, 5, 0x12, 0x01, 0x20, 0, 0, 2, 1, 1, 3, 0x22, 0, 1}}));
    // The negative height makes the rows top-down, and PadRows pads each 6-byte row to 8.
    seeds.push_back(MakeBmp({.width = 3,
                             .height = -2,
                             .bpp = 16,
                             .compression = 3,
                             .masks = {0xF800, 0x07E0, 0x001F},
                             .pixels = PadRows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}})}));
    seeds.push_back(MakeBmp({.headerSize = 12,
                             .width = 2,
                             .height = 2,
                             .bpp = 8,
                             .palette = {0xFF, 0xFF00},
                             .pixels = PadRows({{1, 0}, {0, 1}})}));
    seeds.push_back(MakeBmp({.headerSize = 124,
                             .width = 2,
                             .height = 1,
                             .bpp = 32,
                             .compression = 3,
                             .masks = {0xFF, 0xFF00, 0xFF0000},
                             .pixels = {1, 2, 3, 4, 5, 6, 7, 8}}));
    return seeds;
}

TEST(BmpFuzz, DamagedFilesReadOrAreRefused) {
    const auto seeds = bmpSeeds();
    TestFolder dir;
    // This is a fixed seed, and reading consumes nothing from rnd. So iteration i always gets the
    // same file and mutations, whatever the iteration count; the count only decides where the loop
    // stops.
    SeededRandom rnd(20240501);
    const int iterations = FuzzIterations(600);
    int refused = 0;
    for (int i = 0; i < iterations; ++i) {
        std::vector<std::uint8_t> f = seeds[rnd.below(seeds.size())];
        // Stacks one to four mutations on a fresh copy of a randomly chosen seed.
        for (std::size_t m = 1 + rnd.below(4); m > 0; --m)
            Mutate(f, rnd);
        bool memoryRefused = false;
        int width = 0;
        try {
            TBitmap b = ReadBmp(f);
            // A file that reads must still have a size the picture cap allows. ASSERT ends the
            // whole test at the first failure.
            ASSERT_TRUE(PictureSizeAllowed(b.Width(), b.Height())) << "iteration " << i;
            width = b.Width();
        } catch (const EInvalidGraphic&) {
            ++refused;
            memoryRefused = true;
        } catch (const std::exception& e) {
            FAIL() << "iteration " << i << ": " << e.what();
        }
        // Files stream from the disk by another path; every tenth case goes that way too and
        // must end the same.
        if (i % 10 == 0) {
            std::FILE* out = std::fopen(dir.file("f.bmp").c_str(), "wb");
            ASSERT_NE(out, nullptr);
            // The same file name is overwritten each time, and an empty mutation result becomes a
            // zero-length file.
            if (!f.empty()) std::fwrite(f.data(), 1, f.size(), out);
            std::fclose(out);
            try {
                TBitmap b = ReadBmpFile(dir.file("f.bmp"));
                EXPECT_FALSE(memoryRefused) << "iteration " << i;
                // Both paths must read the same width. A path that reads what the other refused
                // fails one of the two expectations.
                EXPECT_EQ(b.Width(), width) << "iteration " << i;
            } catch (const EInvalidGraphic&) {
                EXPECT_TRUE(memoryRefused) << "iteration " << i;
            }
        }
    }
    // Refusing every file, or none, would show the damage either always or never reaches the
    // checks, so the run must see both outcomes.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, iterations);
}

std::vector<std::vector<std::uint8_t>> jpegSeeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
    // Builds a baseline file at quality 90 and a progressive one at 60, both from the same test
    // picture.
    for (bool progressive : {false, true}) {
        TJPEGImage j;
        j.Assign(TestPicture(40, 24));
        j.SetProgressiveEncoding(progressive);
        j.SetCompressionQuality(progressive ? 60 : 90);
        seeds.push_back(j.Data());
    }
    seeds.push_back(ManyScanJpeg(16, 10)); // more scans than a picture may have
    return seeds;
}

TEST(JpegFuzz, DamagedFilesDecodeOrAreRefused) {
    const auto seeds = jpegSeeds();
    SeededRandom rnd(77);
    const int iterations = FuzzIterations(300);
    int refused = 0;
    for (int i = 0; i < iterations; ++i) {
        std::vector<std::uint8_t> f = seeds[rnd.below(seeds.size())];
        for (std::size_t m = 1 + rnd.below(3); m > 0; --m)
            Mutate(f, rnd);
        TJPEGImage j;
        // Decoder options are drawn per iteration, after the mutations, so they also repeat for a
        // given seed. The draws give a scale from TJPEGScale(0) to TJPEGScale(3), 8- or 24-bit
        // output, and grey one time in four.
        j.SetScale(TJPEGScale(rnd.below(4)));
        j.SetPixelFormat(rnd.below(2) ? jf8Bit : jf24Bit);
        j.SetGrayscale(rnd.below(4) == 0);
        j.SetPerformance(rnd.below(2) ? jpBestSpeed : jpBestQuality);
        j.SetProgressiveDisplay(rnd.below(2));
        try {
            // A fault may surface in LoadFromStream or only when Bitmap() decodes, so both calls
            // sit inside the try.
            j.LoadFromStream(f);
            const TBitmap& b = j.Bitmap();
            // The decoded bitmap must match the width the image reports for its scale.
            ASSERT_EQ(b.Width(), j.Width()) << "iteration " << i;
            ASSERT_TRUE(PictureSizeAllowed(b.Width(), b.Height())) << "iteration " << i;
        } catch (const EInvalidGraphic&) {
            ++refused;
        } catch (const std::exception& e) {
            FAIL() << "iteration " << i << ": " << e.what();
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, iterations);
}

// Icons and metafiles: each damaged file reads or is refused; a metafile that claims a large
// picture is only measured, so the run stays small.
template <class Read>
void fuzzReader(const std::vector<std::vector<std::uint8_t>>& seeds, std::uint64_t seed, int fallback,
                Read&& read) {
    // Each caller passes its own seed and default count, so the runs differ from each other but
    // each one repeats.
    SeededRandom rnd(seed);
    const int iterations = FuzzIterations(fallback);
    int refused = 0;
    for (int i = 0; i < iterations; ++i) {
        std::vector<std::uint8_t> f = seeds[rnd.below(seeds.size())];
        for (std::size_t m = 1 + rnd.below(3); m > 0; --m)
            Mutate(f, rnd);
        try {
            // read returns a TBitmap by value, and its size must stay within the cap, as with the
            // other readers.
            const TBitmap b = read(f);
            ASSERT_TRUE(PictureSizeAllowed(b.Width(), b.Height())) << "iteration " << i;
        } catch (const EInvalidGraphic&) {
            ++refused;
        } catch (const std::exception& e) {
            FAIL() << "iteration " << i << ": " << e.what();
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, iterations);
}

TEST(IconFuzz, DamagedIconsReadOrAreRefused) {
    // The seeds mix an icon with two entries at 4 and 8 bits, a 32-bit icon with an alpha plane of
    // 200, and a 1-bit entry beside one stored as PNG.
    IconImage alpha = SolidIcon(32, 32, 32, clRed);
    alpha.alpha.assign(32 * 32, 200);
    IconImage png = SolidIcon(16, 16, 32, clBlue);
    png.png = true;
    fuzzReader({MakeIcon({SolidIcon(16, 16, 4, clRed), SolidIcon(32, 32, 8, clLime)}), MakeIcon({alpha}),
                MakeIcon({SolidIcon(8, 8, 1, clBlack), png})},
               31, 400, [](const auto& f) { return ReadIcon(f); });
}

TBitmap playSmall(const std::vector<std::uint8_t>& f) {
    const TPoint size = MetafileSize(f);
    // The product is taken in long long so two large claimed sides cannot overflow int. Anything
    // over 1 << 20 (1,048,576) pixels, such as 2000 by 1000, is only measured and answered with a
    // 1 by 1 bitmap.
    if ((long long)size.x * size.y > 1 << 20) return TBitmap(1, 1);
    return PlayMetafile(f);
}

TEST(MetafileFuzz, DamagedWmfPlaysOrIsRefused) {
    TBitmap dib = TestPicture(6, 4);
    WmfBuilder a;
    a.windowExt(60, 40).pen(0, 2, clBlue).brush(2, clRed, 3).select(0).select(1);
    a.polygon({{1, 1}, {50, 5}, {30, 35}}).ellipse(5, 5, 40, 30).record(0x001E).rectangle(2, 2, 9, 9);
    a.record(0x0416, {20, 20, 0, 0}).text(3, 20, "Fuzz").record(0x0127, {-1}).stretchDib(10, 10, 30, 20, dib);
    a.record(0x0538, {2, 3, 3, 0, 0, 10, 0, 10, 10, 20, 20, 30, 20, 20, 30});
    WmfBuilder b;
    b.record(0x0142, std::vector<std::uint8_t>{5, 0, 0, 0}).windowOrg(-5, -5).rectangle(0, 0, 10, 10);
    WmfBuilder heavy; // a clip with many small records, and many fills and ellipses
    // heavy sets a clip first, then adds 300 records inside it and 20 rectangle and ellipse pairs
    // over the whole 500 by 400 extent.
    heavy.windowExt(500, 400).record(0x0416, {300, 300, 100, 100});
    for (int i = 0; i < 300; ++i)
        heavy.record(0x041F, {0x00FF, 0, 100 + i % 200, 100 + i / 2});
    for (int i = 0; i < 20; ++i)
        heavy.rectangle(0, 0, 500, 400).ellipse(0, 0, 500, 400);
    // There are four seeds: builder a built twice (once plainly and once through build's other
    // arguments), then b, then heavy.
    fuzzReader({a.build(), a.build(4, 1440, Rect(0, 0, 720, 480)), b.build(2, 96, Rect(0, 0, 40, 40)),
                heavy.build()},
               41, 400, playSmall);
}

TEST(MetafileFuzz, DamagedEmfPlaysOrIsRefused) {
    EmfBuilder e;
    e.pen(1, 0, 3, clBlue).brush(2, 2, clRed, 4).select(1).select(2).rectangle(2, 2, 30, 20);
    e.polygon16({{1, 1}, {30, 5}, {20, 25}}).record(33).record(30, {0, 0, 15, 15}).ellipse(0, 0, 39, 29);
    e.record(34, {-1}).textW(5, 5, "Fuzz").stretchDibits(20, 10, 10, 8, TestPicture(5, 4));
    e.record(59).rectangle(1, 1, 8, 8).record(60).record(63, {0, 0, 0, 0});
    ByteWriter xf;
    // Six floats and a 32-bit word form the payload passed to record 36 below, written as given.
    xf.f32(0.5f).f32(0.2f).f32(-0.2f).f32(0.5f).f32(3).f32(4).u32(2);
    e.record(36, xf.bytes).record(17, {8}).record(9, {100, 100}).record(11, {40, 30}).ellipse(10, 10, 90, 90);
    // A single seed, framed at 40 by 30.
    fuzzReader({e.build(EmfFrameFor(40, 30))}, 51, 400, playSmall);
}

} // namespace
