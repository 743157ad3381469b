/*
 * Checks the BMP reader and writer against files built from BmpSpec descriptions by MakeBmp. A
 * table of layouts (bit depths, row orders, header kinds, bit fields, RLE streams) is decoded from
 * memory and from disk and compared pixel by pixel. Tall random files must give the same scanlines
 * from either source. Malformed files must throw EInvalidGraphic with a matching reason and leave
 * the caller's bitmap as it was, and a short run stream claiming a huge page must fail without a
 * large peak in memory. The writer is checked by round trips at every depth and by its file size
 * and stream output, and file errors must throw EStreamError.
 */
#include "BmpCodec.h"
#include "CodecFixtures.h"
#include "PeakMemory.h"
#include "TestFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// word packs a colour as 0x00RRGGBB, the order the tests use for colour-table entries; A gives
// 0x0A141E. kABCD maps palette indices 0 to 3 onto A to D.
constexpr TColor A = RGB(10, 20, 30), B = RGB(200, 100, 50), C = RGB(0, 255, 0), D = RGB(255, 0, 255);
constexpr std::uint32_t word(TColor c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
const std::vector<std::uint32_t> kABCD = {word(A), word(B), word(C), word(D)};

using Rows = std::vector<std::vector<TColor>>; // top row first

// Expected rows are always given top row first, whatever order the file stores them in. Height and
// each row's width are asserted before any pixel is compared.
void expectPixels(const TBitmap& b, const Rows& rows) {
    ASSERT_EQ(b.Height(), int(rows.size()));
    for (int y = 0; y < b.Height(); ++y) {
        ASSERT_EQ(b.Width(), int(rows[size_t(y)].size()));
        for (int x = 0; x < b.Width(); ++x)
            EXPECT_EQ(b.GetPixel(x, y), rows[size_t(y)][size_t(x)]) << "at " << x << "," << y;
    }
}

// 24-bit BMP rows store each pixel as blue, green, red, so bgr emits the bytes in that order.
std::vector<std::uint8_t> bgr(std::initializer_list<TColor> px) {
    std::vector<std::uint8_t> v;
    for (TColor c : px)
        v.insert(v.end(),
                 {std::uint8_t(GetBValue(c)), std::uint8_t(GetGValue(c)), std::uint8_t(GetRValue(c))});
    return v;
}

// format is the pixel format the decoder must produce. pixels is the expected picture, top row
// first.
struct DecodeCase {
    const char* name;
    BmpSpec spec;
    TPixelFormat format;
    Rows pixels;
};

std::vector<DecodeCase> decodeCases() {
    std::vector<DecodeCase> t;
    // Bottom-up, so the first stored row is the bottom one. Its byte 0xA0 gives the bits 1,0,1,
    // which is B,A,B; the byte 0x60 gives 0,1,1, which is A,B,B on top.
    t.push_back({"1-bit bottom-up",
                 {.width = 3,
                  .height = 2,
                  .bpp = 1,
                  .palette = {word(A), word(B)},
                  .pixels = PadRows({{0xA0}, {0x60}})},
                 pf1bit,
                 {{A, B, B}, {B, A, B}}});
    t.push_back({"4-bit bottom-up",
                 {.width = 3,
                  .height = 2,
                  .bpp = 4,
                  .clrUsed = 4,
                  .palette = kABCD,
                  .pixels = PadRows({{0x01, 0x20}, {0x32, 0x10}})},
                 pf4bit,
                 {{D, C, B}, {A, B, C}}});
    // A negative height means top-down, so the rows appear in file order. clrUsed of 3 limits the
    // table to three entries.
    t.push_back({"8-bit top-down with a short colour table",
                 {.width = 3,
                  .height = -2,
                  .bpp = 8,
                  .clrUsed = 3,
                  .palette = {word(A), word(B), word(C)},
                  .pixels = PadRows({{2, 1, 0}, {0, 0, 1}})},
                 pf8bit,
                 {{C, B, A}, {A, A, B}}});
    // clrUsed is left at zero, so the three-entry table must be sized from where the pixel offset
    // begins.
    t.push_back({"8-bit colour table ended by the pixel offset",
                 {.width = 3,
                  .height = -2,
                  .bpp = 8,
                  .palette = {word(A), word(B), word(C)},
                  .pixels = PadRows({{2, 1, 0}, {0, 0, 1}})},
                 pf8bit,
                 {{C, B, A}, {A, A, B}}});
    // Little-endian words: 0x7C00 is full red, 0x03E0 is full green, and 0x0010 holds blue 16 of
    // 31, which becomes 132. 16-bit data decodes to pf24bit.
    t.push_back(
        {"16-bit 5-5-5",
         {.width = 3, .height = 1, .bpp = 16, .pixels = PadRows({{0x00, 0x7C, 0xE0, 0x03, 0x10, 0x00}})},
         pf24bit,
         {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 132)}}});
    // With the 5-6-5 masks, 0x0020 is green field 1 of 63, which becomes 4.
    t.push_back({"16-bit 5-6-5 bit fields after the header",
                 {.width = 3,
                  .height = 1,
                  .bpp = 16,
                  .compression = 3,
                  .masks = {0xF800, 0x07E0, 0x001F},
                  .pixels = PadRows({{0x00, 0xF8, 0xE0, 0x07, 0x20, 0x00}})},
                 pf24bit,
                 {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 4, 0)}}});
    // Each 9-byte row is padded to 12. The first stored row, A,B,C, is the bottom one.
    t.push_back({"24-bit bottom-up with row padding",
                 {.width = 3, .height = 2, .pixels = PadRows({bgr({A, B, C}), bgr({D, C, B})})},
                 pf24bit,
                 {{D, C, B}, {A, B, C}}});
    t.push_back({"24-bit top-down",
                 {.width = 1, .height = -2, .pixels = PadRows({bgr({A}), bgr({B})})},
                 pf24bit,
                 {{A}, {B}}});
    // Bytes 30,20,10 are blue, green, red, which makes A. The fourth byte (0x80 on the second
    // pixel) must not change the colour.
    t.push_back({"32-bit, fourth byte ignored",
                 {.width = 2, .height = 1, .bpp = 32, .pixels = {30, 20, 10, 0, 50, 100, 200, 0x80}},
                 pf32bit,
                 {{A, B}}});
    // Red's mask is the low byte, so the little-endian word 0x00332211 gives red 0x11, green 0x22
    // and blue 0x33.
    t.push_back({"32-bit bit fields in a V5 header, red in the low byte",
                 {.headerSize = 124,
                  .width = 1,
                  .height = 1,
                  .bpp = 32,
                  .compression = 3,
                  .masks = {0x0000FF, 0x00FF00, 0xFF0000},
                  .pixels = {0x11, 0x22, 0x33, 0x00}},
                 pf32bit,
                 {{RGB(0x11, 0x22, 0x33)}}});
    // The 12-byte core header stores colour-table entries as 3 bytes instead of 4.
    t.push_back({"OS/2 core header, 8-bit with 3-byte colours",
                 {.headerSize = 12,
                  .width = 2,
                  .height = 1,
                  .bpp = 8,
                  .palette = {word(A), word(B)},
                  .pixels = PadRows({{1, 0}})},
                 pf8bit,
                 {{B, A}}});
    t.push_back({"OS/2 core header, 24-bit",
                 {.headerSize = 12, .width = 2, .height = 1, .pixels = PadRows({bgr({C, D})})},
                 pf24bit,
                 {{C, D}}});
    t.push_back({"OS/2 2.x 64-byte header",
                 {.headerSize = 64, .width = 2, .height = 1, .pixels = PadRows({bgr({B, A})})},
                 pf24bit,
                 {{B, A}}});
    // pop_back drops the single padding byte of the last stored row, so the file ends where that
    // row's pixels end. The reader must still accept it.
    t.push_back({"last row without its padding",
                 {.width = 1,
                  .height = 2,
                  .pixels =
                      [] {
                          auto p = PadRows({bgr({A}), bgr({B})});
                          p.pop_back();
                          return p;
                      }()},
                 pf24bit,
                 {{B}, {A}}});
    // A pixel offset of zero must still lead the reader to the pixel data.
    t.push_back({"pixel offset left at zero",
                 {.width = 2, .height = 1, .pixels = PadRows({bgr({B, A})}), .offBits = 0},
                 pf24bit,
                 {{B, A}}});
    // Bottom-up RLE8, width 4:
    //   row 0: run of 4 x index 1, end of line
    //   row 1: literal 2 3 0, then a delta one row down (x stays 3)
    //   row 2: run of 1 x index 3 at x = 3, end of bitmap; skipped pixels are index 0
    t.push_back({"RLE8 runs, literals, delta and end of bitmap",
                 {.width = 4,
                  .height = 3,
                  .bpp = 8,
                  .compression = 1,
                  .clrUsed = 4,
                  .palette = kABCD,
                  .pixels = {4, 1, 0, 0, 0, 3, 2, 3, 0, 0, 0, 2, 0, 1, 1, 3, 0, 1}},
                 pf8bit,
                 {{A, A, A, D}, {C, D, A, A}, {B, B, B, B}}});
    t.push_back({"RLE4 alternating run and odd literal",
                 {.width = 5,
                  .height = 2,
                  .bpp = 4,
                  .compression = 2,
                  .clrUsed = 4,
                  .palette = kABCD,
                  .pixels = {5, 0x12, 0, 0, 0, 3, 0x30, 0x20, 0, 1}},
                 pf4bit,
                 {{D, A, C, A, A}, {B, C, B, C, B}}});
    t.push_back({"RLE8 file ending right after its last row",
                 {.width = 2,
                  .height = 1,
                  .bpp = 8,
                  .compression = 1,
                  .clrUsed = 4,
                  .palette = kABCD,
                  .pixels = {2, 3, 0, 0}},
                 pf8bit,
                 {{D, D}}});
    // Writers pad each row's runs to a 4-pixel boundary; the pixels past the row are dropped.
    auto rleRow = [](int bpp, std::vector<std::uint8_t> data) {
        // A single row four pixels wide. The compression code is 1 (RLE8) for 8 bits and 2 (RLE4)
        // otherwise.
        return BmpSpec{.width = 4,
                       .height = 1,
                       .bpp = bpp,
                       .compression = bpp == 8 ? 1u : 2u,
                       .clrUsed = 4,
                       .palette = kABCD,
                       .pixels = std::move(data)};
    };
    // The run of 5 fills the 4-pixel row with B, and the fifth pixel is dropped.
    t.push_back({"RLE8 run past the row", rleRow(8, {5, 1, 0, 1}), pf8bit, {{B, B, B, B}}});
    // After a full row of B, the run of one C lies wholly past the row and is discarded.
    t.push_back({"RLE8 run after a full row", rleRow(8, {4, 1, 1, 2, 0, 1}), pf8bit, {{B, B, B, B}}});
    // The literal 1,2,3,1,2 is followed by one pad byte to reach an even length. Its fifth pixel
    // falls past the row.
    t.push_back(
        {"RLE8 literal past the row", rleRow(8, {0, 5, 1, 2, 3, 1, 2, 0, 0, 1}), pf8bit, {{B, C, D, B}}});
    // The 0x12 run alternates nibbles 1,2,1,2,1, and only the first four are kept.
    t.push_back({"RLE4 run past the row", rleRow(4, {5, 0x12, 0, 1}), pf4bit, {{B, C, B, C}}});
    // A literal of six nibbles takes three bytes plus one pad byte. Its last two pixels, 2 and 2,
    // are dropped.
    t.push_back(
        {"RLE4 literal past the row", rleRow(4, {0, 6, 0x12, 0x31, 0x22, 0, 0, 1}), pf4bit, {{B, C, D, B}}});
    {
        // A 97-pixel row written as 97 + 3, over two rows.
        std::vector<std::uint8_t> runs = {100, 2, 0, 0, 90, 1, 10, 3, 0, 0, 0, 1};
        // The stored bottom row is 100 pixels of C, cut to 97. The top row is 90 pixels of B
        // followed by 10 of D, cut to 7.
        Rows rows = {std::vector<TColor>(97, B), std::vector<TColor>(97, C)}; // stored bottom row first
        // rows[0] is the top row, since expectPixels reads top row first, so D fills x = 90 to 96.
        for (int x = 90; x < 97; ++x)
            rows[0][size_t(x)] = D;
        t.push_back({"RLE8 rows of 97 padded to 100",
                     {.width = 97,
                      .height = 2,
                      .bpp = 8,
                      .compression = 1,
                      .clrUsed = 4,
                      .palette = kABCD,
                      .pixels = runs},
                     pf8bit,
                     rows});
    }
    return t;
}

void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    // ASSERT in a void helper returns only from the helper, so a failed open ends the write
    // without stopping the calling test.
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Memory buffers and files take different paths (files stream their rows from the disk).
enum class Source { memory, file };

TEST(BmpRead, DecodesEveryLayoutToItsFormatAndPixels) {
    TestFolder dir;
    for (Source source : {Source::memory, Source::file}) {
        for (const DecodeCase& c : decodeCases()) {
            SCOPED_TRACE(testing::Message() << c.name << (source == Source::file ? " (file)" : ""));
            TBitmap b;
            if (source == Source::memory) {
                // Each layout goes through both readers, so the in-memory path and the streaming
                // file path must agree with the table.
                b = ReadBmp(MakeBmp(c.spec));
            } else {
                writeFile(dir.file("case.bmp"), MakeBmp(c.spec));
                b = ReadBmpFile(dir.file("case.bmp"));
            }
            EXPECT_EQ(b.PixelFormat(), c.format);
            if (b.IsIndexed()) {
                // An indexed result always carries a palette of the full size for its depth (2, 16
                // or 256), even when the file stores fewer colours.
                const size_t n = c.format == pf1bit ? 2 : c.format == pf4bit ? 16 : 256;
                EXPECT_EQ(b.Palette()->entries.size(), n);
            }
            expectPixels(b, c.pixels);
        }
    }
}

// A file is read in batches of rows straight into the bitmap's rows; pictures taller than a
// batch, every depth, both row orders and padding bytes that are not zero must give the same
// bitmap, row padding included, as the same bytes read from memory.
TEST(BmpRead, TallFilesFromDiskMatchTheSameBytesFromMemory) {
    TestFolder dir;
    SeededRandom random(7);
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        for (std::int64_t height : {2100, -2100}) {
            SCOPED_TRACE(testing::Message() << bpp << " bits, height " << height);
            const int width = 7;
            // Rows are padded to 4 bytes. At 4 bits a 7-pixel row is (28 + 31) / 32 * 4 = 4 bytes;
            // at 24 bits it is (168 + 31) / 32 * 4 = 24.
            const size_t stride = size_t((width * bpp + 31) / 32 * 4);
            BmpSpec spec{.width = width, .height = height, .bpp = bpp};
            if (bpp <= 8) spec.palette.assign(size_t(1) << bpp, 0);
            for (size_t i = 0; i < spec.palette.size(); ++i)
                spec.palette[i] = std::uint32_t(random.next()) & 0xFFFFFF;
            // Random bytes fill every row, padding included, so the file's padding is not zero.
            spec.pixels.resize(stride * 2100);
            for (std::uint8_t& b : spec.pixels)
                b = std::uint8_t(random.next());
            const std::vector<std::uint8_t> bytes = MakeBmp(spec);
            writeFile(dir.file("tall.bmp"), bytes);
            const TBitmap fromMemory = ReadBmp(bytes);
            const TBitmap fromFile = ReadBmpFile(dir.file("tall.bmp"));
            ASSERT_EQ(fromFile.Width(), width);
            ASSERT_EQ(fromFile.Height(), 2100);
            // Scanlines are compared whole, across BytesPerLine, which takes in each row's
            // padding.
            ASSERT_EQ(fromFile.BytesPerLine(), fromMemory.BytesPerLine());
            for (int y = 0; y < 2100; ++y) {
                const std::uint8_t* row = fromFile.ScanLine(y);
                ASSERT_EQ(0, std::memcmp(row, fromMemory.ScanLine(y), size_t(fromFile.BytesPerLine())))
                    << "row " << y;
                // For indexed formats, the bytes from width up to BytesPerLine must be zero even
                // though the file's padding was random. For other formats the loop starts at
                // BytesPerLine and checks nothing.
                for (int x = fromFile.IsIndexed() ? width : fromFile.BytesPerLine();
                     x < fromFile.BytesPerLine(); ++x) {
                    ASSERT_EQ(row[x], 0) << "padding of row " << y;
                }
            }
        }
    }
}

// reason is a substring that the exception's Reason() must contain.
struct HostileCase {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* reason;
};

// Writes v little-endian into the four bytes starting at at.
void set32(std::vector<std::uint8_t>& f, size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        f[at + size_t(k)] = (v >> (8 * k)) & 0xFF;
}

std::vector<HostileCase> hostileCases() {
    // A 4x4 24-bit picture: each row is 12 bytes, so the 48 pixel bytes fill it exactly. with
    // edits the spec before building; patched overwrites one 32-bit header field afterwards.
    const BmpSpec base{.width = 4, .height = 4, .pixels = std::vector<std::uint8_t>(48, 0x55)};
    auto with = [&](auto change) {
        BmpSpec s = base;
        change(s);
        return MakeBmp(s);
    };
    auto patched = [&](size_t at, std::uint32_t v) {
        auto f = MakeBmp(base);
        set32(f, at, v);
        return f;
    };
    auto rle8 = [&](std::int64_t w, std::int64_t h, std::vector<std::uint8_t> data) {
        return MakeBmp({.width = w,
                        .height = h,
                        .bpp = 8,
                        .compression = 1,
                        .clrUsed = 2,
                        .palette = {0, 0xFFFFFF},
                        .pixels = std::move(data)});
    };
    auto full = MakeBmp(base);
    std::vector<HostileCase> t;
    t.push_back({"shorter than the headers", {full.begin(), full.begin() + 20}, "shorter than its headers"});
    t.push_back({"no signature",
                 [&] {
                     auto f = full;
                     f[0] = 'X';
                     return f;
                 }(),
                 "no BM signature"});
    // Offset 14 is the info header's size field, right after the 14-byte file header.
    t.push_back({"header size 13", patched(14, 13), "unknown header size"});
    t.push_back({"header larger than the file", patched(14, 1000), "shorter than its headers"});
    // 0x10000 x 0x10000 is 2^32 pixels, one more than 32 bits can count.
    t.push_back({"width x height overflows 32 bits", with([](BmpSpec& s) { s.width = s.height = 0x10000; }),
                 "dimensions too large"});
    t.push_back({"both sides at the int maximum", with([](BmpSpec& s) { s.width = s.height = 0x7FFFFFFF; }),
                 "dimensions too large"});
    // -2^31 has no positive int counterpart, so the top-down height cannot be negated safely.
    t.push_back({"height at the int minimum", with([](BmpSpec& s) { s.height = -0x80000000LL; }),
                 "dimensions too large"});
    // The side cap sits just below 32769; the run-stream test below gets 32768 past it.
    t.push_back({"a side over the cap", with([](BmpSpec& s) { s.width = 32769, s.height = 1; }),
                 "dimensions too large"});
    // 20000 x 20000 is 400 million pixels, over the total cap. The 32768 x 8192 picture below
    // stays under it.
    t.push_back({"pixels over the cap", with([](BmpSpec& s) { s.width = s.height = 20000; }),
                 "dimensions too large"});
    t.push_back({"negative width", with([](BmpSpec& s) { s.width = -4; }), "zero or negative size"});
    t.push_back({"zero width", with([](BmpSpec& s) { s.width = 0; }), "zero or negative size"});
    t.push_back({"zero height", with([](BmpSpec& s) { s.height = 0; }), "zero or negative size"});
    t.push_back({"7 bits a pixel", with([](BmpSpec& s) { s.bpp = 7; }), "unsupported bit count"});
    t.push_back({"embedded JPEG", with([](BmpSpec& s) { s.compression = 4; }), "unsupported compression"});
    // RLE8 compression is set on the base picture's 24-bit depth.
    t.push_back({"RLE8 at 24 bits", with([](BmpSpec& s) { s.compression = 1; }), "RLE8 needs 8 bits"});
    t.push_back({"bit fields without their masks",
                 MakeBmp({.width = 4, .height = 4, .bpp = 16, .compression = 3}),
                 "shorter than its colour masks"});
    t.push_back({"colour table of 257 entries",
                 MakeBmp({.width = 4, .height = 1, .bpp = 8, .clrUsed = 257, .pixels = {0, 0, 0, 0}}),
                 "colour table over 256 entries"});
    // A count of 0xFFFFFFFF must be caught as too many entries before any table size is computed
    // from it.
    t.push_back({"colour count at the 32-bit maximum",
                 MakeBmp({.width = 4, .height = 1, .bpp = 8, .clrUsed = 0xFFFFFFFF, .pixels = {0, 0, 0, 0}}),
                 "colour table over 256 entries"});
    // 200 colours are claimed while only 2 are stored.
    t.push_back({"colour count larger than the file",
                 MakeBmp({.width = 4, .height = 1, .bpp = 8, .clrUsed = 200, .palette = {0, 0}}),
                 "shorter than its colour table"});
    // Offset 10 holds the pixel offset.
    t.push_back(
        {"pixel offset past the end", patched(10, std::uint32_t(full.size() + 100)), "offset past the end"});
    // An offset equal to the file size leaves no pixel bytes, and that counts as past the end.
    t.push_back({"pixel offset at the end", patched(10, std::uint32_t(full.size())), "offset past the end"});
    // Cutting 13 bytes leaves the last 4x4 row incomplete.
    t.push_back({"truncated pixel data", {full.begin(), full.end() - 13}, "truncated pixel data"});
    t.push_back(
        {"height larger than the data", with([](BmpSpec& s) { s.height = 400; }), "truncated pixel data"});
    t.push_back({"top-down height larger than the data", with([](BmpSpec& s) { s.height = -400; }),
                 "truncated pixel data"});
    // The delta escape 0,2 moves right by 5 from x = 0 in a row only 4 wide.
    t.push_back({"RLE delta past the row", rle8(4, 2, {0, 2, 5, 0, 0, 1}), "RLE delta past the bitmap"});
    // The delta moves down 9 rows in a bitmap only 2 rows high.
    t.push_back(
        {"RLE delta below the last row", rle8(4, 2, {0, 2, 0, 9, 0, 1}), "RLE delta past the bitmap"});
    // One row is filled and ended, and then a second run follows for a row that does not exist.
    t.push_back(
        {"RLE rows past the last", rle8(4, 1, {4, 1, 0, 0, 4, 1, 0, 1}), "RLE data past the last row"});
    // One run line for three rows, with no end-of-bitmap marker.
    t.push_back({"RLE without its end", rle8(4, 3, {4, 1, 0, 0}), "truncated RLE data"});
    // The literal claims 20 bytes, but only 3 follow.
    t.push_back({"RLE literal longer than the data", rle8(32, 1, {0, 20, 1, 2, 3}), "truncated RLE data"});
    // The delta escape has only one of its two offset bytes.
    t.push_back({"RLE delta cut short", rle8(4, 3, {0, 2, 1}), "truncated RLE data"});
    return t;
}

TEST(BmpRead, RefusesHostileFilesAndKeepsTheCallersBitmap) {
    TestFolder dir;
    for (Source source : {Source::memory, Source::file})
        for (const HostileCase& c : hostileCases()) {
            SCOPED_TRACE(testing::Message() << c.name << (source == Source::file ? " (file)" : ""));
            // keep is a 3x2 8-bit bitmap with one red pixel, and before is its copy. Size, format,
            // palette and pixels must all survive each failed load.
            TBitmap keep(3, 2, pf8bit);
            keep.SetPixel(1, 1, clRed);
            const TBitmap before(keep);
            try {
                if (source == Source::memory) {
                    LoadBmpFromStream(keep, c.file);
                } else {
                    writeFile(dir.file("hostile.bmp"), c.file);
                    LoadBmpFromFile(keep, dir.file("hostile.bmp"));
                }
                // Reached only when no exception is thrown. Exceptions of other types leave the
                // loop and fail the test.
                ADD_FAILURE() << "accepted";
            } catch (const EInvalidGraphic& e) {
                // what() is the same for every case; the detail is checked through Reason().
                EXPECT_STREQ(e.what(), "Bitmap image is not valid");
                EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
            }
            EXPECT_EQ(keep.Width(), 3);
            EXPECT_EQ(keep.Height(), 2);
            EXPECT_EQ(keep.PixelFormat(), pf8bit);
            EXPECT_EQ(keep.Palette()->entries, before.Palette()->entries);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x)
                    EXPECT_EQ(keep.GetPixel(x, y), before.GetPixel(x, y));
        }
}

// A bitmap of the format with every pixel set from a pattern that uses the format's range.
TBitmap patterned(int w, int h, TPixelFormat pf) {
    // Indexed formats get n distinct palette entries and index (x*7 + y*3) % n written one byte
    // per pixel through ScanLine. Other formats get colours built from x and y.
    TBitmap b(w, h, pf);
    const int n = pf == pf1bit ? 2 : pf == pf4bit ? 16 : 256;
    if (b.IsIndexed()) {
        std::vector<PALETTEENTRY> pal;
        for (int i = 0; i < n; ++i)
            pal.push_back({std::uint8_t(i * 37), std::uint8_t(255 - i), std::uint8_t(i * 11), 0});
        b.SetPalette(CreatePalette(pal));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                b.ScanLine(y)[x] = std::uint8_t((x * 7 + y * 3) % n);
    } else {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                b.SetPixel(x, y, RGB(x * 40, y * 50, (x * y * 13) & 0xFF));
    }
    return b;
}

TEST(BmpRead, ABrokenRunStreamIsRefusedBeforeThePageItClaims) {
    // 120 bytes claiming 32768 x 8192 (256 MiB), the runs cut off after two rows.
    std::vector<std::uint8_t> runs = {255, 1, 0, 0, 255, 1, 0, 0};
    // 32768 x 8192 at 8 bits is 268,435,456 bytes, the 256 MiB page that is claimed.
    auto file = MakeBmp({.width = 32768,
                         .height = 8192,
                         .bpp = 8,
                         .compression = 1,
                         .clrUsed = 2,
                         .palette = {0, 0xFFFFFF},
                         .pixels = runs});
    // resize makes the file exactly 120 bytes, zero-filled past the built bytes.
    file.resize(120, 0);
    ASSERT_LT(file.size(), 200u);
    bool refused = false;
    // Growth must stay below 100 MiB, so the reader may not allocate the claimed page before it
    // finds the runs fall short. A negative growth means the system gives no figure, and the
    // memory check is skipped.
    const long long growth = PeakMemoryGrowth([&] {
        try {
            ReadBmp(file);
        } catch (const EInvalidGraphic& e) {
            refused = true;
            EXPECT_NE(e.Reason().find("RLE"), std::string::npos) << e.Reason();
        }
    });
    EXPECT_TRUE(refused);
    if (growth < 0) GTEST_SKIP() << "the system does not report peak memory";
    EXPECT_LT(growth, 100ll << 20);
}

TEST(BmpWrite, RoundTripsEveryDepthAtOddWidths) {
    struct Depth {
        TPixelFormat written, readBack;
        int bpp;
    };
    // pf16bit, pf15bit and pfDevice are written as 24-bit and come back as pf24bit. Every other
    // depth reads back as itself.
    const Depth depths[] = {{pf1bit, pf1bit, 1},    {pf4bit, pf4bit, 4},    {pf8bit, pf8bit, 8},
                            {pf24bit, pf24bit, 24}, {pf32bit, pf32bit, 32}, {pf16bit, pf24bit, 24},
                            {pf15bit, pf24bit, 24}, {pfDevice, pf24bit, 24}};
    for (const Depth& d : depths) {
        for (int w : {1, 3, 5, 9, 33}) {
            SCOPED_TRACE(testing::Message() << "format " << d.written << " width " << w);
            TBitmap src = patterned(w, 3, d.written);
            std::vector<std::uint8_t> file = WriteBmp(src);
            // Byte 28 is the low byte of the bit-count field in the 40-byte info header.
            EXPECT_EQ(file[28], d.bpp);
            const size_t stride = (size_t(w) * size_t(d.bpp) + 31) / 32 * 4;
            const size_t table = d.bpp <= 8 ? 4u << d.bpp : 0;
            // 54 header bytes, plus a table of 4 << bpp bytes for indexed depths, plus three
            // padded rows. At 1 bit and width 33 this is 54 + 8 + 3 x 8 = 86.
            EXPECT_EQ(file.size(), 54 + table + stride * 3);
            TBitmap back = ReadBmp(file);
            EXPECT_EQ(back.PixelFormat(), d.readBack);
            if (back.IsIndexed()) {
                // Indexed results must keep both the palette and the raw index bytes, not just the
                // colours they produce.
                EXPECT_EQ(back.Palette()->entries, src.Palette()->entries);
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < w; ++x)
                        EXPECT_EQ(back.ScanLine(y)[x], src.ScanLine(y)[x]);
            }
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(back.GetPixel(x, y), src.GetPixel(x, y));
        }
    }
}

TEST(BmpFiles, RoundTripThroughFilesAndStreams) {
    TestFolder dir;
    TBitmap src = patterned(7, 5, pf24bit);
    SaveBmpToFile(src, dir.file("a.bmp"));
    TBitmap back;
    LoadBmpFromFile(back, dir.file("a.bmp"));
    expectPixels(back, [&] {
        Rows r(5, std::vector<TColor>(7));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                r[size_t(y)][size_t(x)] = src.GetPixel(x, y);
        return r;
    }());

    std::stringstream ss;
    SaveBmpToStream(src, ss);
    // The stream output must be the same length as WriteBmp's bytes, and reading the stream back
    // gives the bottom-right pixel.
    EXPECT_EQ(ss.str().size(), WriteBmp(src).size());
    EXPECT_EQ(ReadBmp(ss).GetPixel(6, 4), src.GetPixel(6, 4));
}

TEST(BmpFiles, FileErrorsThrowAndKeepTheBitmap) {
    TestFolder dir;
    TBitmap keep(2, 2);
    keep.SetPixel(0, 0, clRed);
    // A missing file throws EStreamError and leaves keep's size and pixel as they were.
    EXPECT_THROW(LoadBmpFromFile(keep, dir.file("missing.bmp")), EStreamError);
    EXPECT_EQ(keep.Width(), 2);
    EXPECT_EQ(keep.GetPixel(0, 0), clRed);
    EXPECT_THROW(SaveBmpToFile(keep, dir.file("no/such/folder/a.bmp")), EStreamError);
    // A folder that does not exist fails when the file is opened. /dev/full accepts the open and
    // fails the write, so both must throw.
    EXPECT_THROW(SaveBmpToFile(keep, "/dev/full"), EStreamError);
}

} // namespace
