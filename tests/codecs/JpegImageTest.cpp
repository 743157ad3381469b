/*
 * Checks the JPEG image class end to end. It covers encoding a TBitmap and decoding it back,
 * scaled and reduced-colour decoding, the link between quality and the written quantisation
 * tables, keeping loaded bytes, refusing corrupt or oversized files, and the progress callbacks.
 * Small helpers read the encoder's output directly: segments walks the marker segments up to the
 * first scan, and hasMarker and lumaTable look inside them. Loading only accepts the headers and
 * keeps the bytes, while Bitmap() or DIBNeeded() does the decode, so many corrupt files load and
 * then fail only there.
 */
#include "JpegImage.h"
#include "CodecFixtures.h"
#include "FilmBuilder.h"
#include "PeakMemory.h"
#include "TestFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// Every call encodes afresh from the bitmap with the given quality and mode.
std::vector<std::uint8_t> encodeBitmap(const TBitmap& b, int quality = 90, bool progressive = false) {
    TJPEGImage j;
    j.Assign(b);
    j.SetCompressionQuality(quality);
    j.SetProgressiveEncoding(progressive);
    std::vector<std::uint8_t> out;
    j.SaveToStream(out);
    return out;
}

// The marker segments before the first scan: code and payload.
std::vector<std::pair<int, std::vector<std::uint8_t>>> segments(const std::vector<std::uint8_t>& d) {
    std::vector<std::pair<int, std::vector<std::uint8_t>>> out;
    // Starts past the two-byte start-of-image marker. Each segment is 0xFF, a code and a
    // big-endian length that counts its own two bytes. So FF DB 00 43 has 65 payload bytes, and
    // the next segment begins 69 bytes on.
    size_t i = 2;
    while (i + 4 <= d.size() && d[i] == 0xFF) {
        const int code = d[i + 1];
        const size_t len = size_t(d[i + 2] << 8 | d[i + 3]);
        out.push_back(
            {code, std::vector<std::uint8_t>(d.begin() + long(i) + 4, d.begin() + long(i + 2 + len))});
        // After the start-of-scan segment come entropy-coded bytes, not segments, so the walk
        // stops there. It also stops at the first byte that is not 0xFF.
        if (code == 0xDA) break;
        i += 2 + len;
    }
    return out;
}

bool hasMarker(const std::vector<std::uint8_t>& d, int code) {
    for (auto& s : segments(d))
        if (s.first == code) return true;
    return false;
}

// The luminance quantisation table (8-bit precision, table 0), in zig-zag order.
std::vector<int> lumaTable(const std::vector<std::uint8_t>& d) {
    for (auto& [code, p] : segments(d)) {
        if (code != 0xDB) continue;
        // A quantisation segment may hold several tables of 65 bytes each: one byte for precision
        // and table number, then 64 values. The value 0x00 picks the 8-bit table 0.
        for (size_t i = 0; i + 65 <= p.size(); i += 65)
            if (p[i] == 0x00) return std::vector<int>(p.begin() + long(i) + 1, p.begin() + long(i) + 65);
    }
    return {};
}

// Returns the mean absolute difference per channel on the 0 to 255 scale, taken over a's size, so
// b must be at least as large as a.
double meanError(const TBitmap& a, const TBitmap& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            TColor p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            sum += std::abs(GetRValue(p) - GetRValue(q)) + std::abs(GetGValue(p) - GetGValue(q)) +
                   std::abs(GetBValue(p) - GetBValue(q));
        }
    return sum / (3.0 * a.Width() * a.Height());
}

TEST(JpegImage, RoundTripKeepsSizeAndColours) {
    const TBitmap src = TestPicture(64, 48);
    const auto bytes = encodeBitmap(src);
    ASSERT_GE(bytes.size(), 4u);
    // A JPEG begins with FF D8 and ends with FF D9.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes.back(), 0xD9);

    TJPEGImage j;
    j.LoadFromStream(bytes);
    EXPECT_EQ(j.Width(), 64);
    EXPECT_EQ(j.Height(), 48);
    EXPECT_FALSE(j.ProgressiveEncoding());
    const TBitmap& out = j.Bitmap();
    EXPECT_EQ(out.PixelFormat(), pf24bit);
    ASSERT_EQ(out.Width(), 64);
    ASSERT_EQ(out.Height(), 48);
    // Allows under 4 levels of error per channel on average at quality 90.
    EXPECT_LT(meanError(src, out), 4.0);
}

TEST(JpegImage, ScaledDecodeSizesRoundUp) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{800, 600}, Size{801, 599}, Size{7, 5}, Size{1, 1}, Size{17, 33}}) {
        const auto bytes = encodeBitmap(TestPicture(s.w, s.h));
        for (TJPEGScale scale : {jsFullSize, jsHalf, jsQuarter, jsEighth}) {
            SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " scale " << scale);
            // d is the divisor 1 << scale, and sizes round up. For example, 801 by 599 at a
            // quarter gives 201 by 150, and 1 by 1 stays 1 by 1 at every scale.
            const int d = 1 << scale;
            TJPEGImage j;
            j.SetScale(scale);
            j.LoadFromStream(bytes);
            EXPECT_EQ(j.Width(), (s.w + d - 1) / d);
            EXPECT_EQ(j.Height(), (s.h + d - 1) / d);
            const TBitmap& b = j.Bitmap();
            EXPECT_EQ(b.Width(), (s.w + d - 1) / d);
            EXPECT_EQ(b.Height(), (s.h + d - 1) / d);
        }
    }
}

TEST(JpegImage, ChangingTheScaleRedecodes) {
    TJPEGImage j;
    j.LoadFromStream(encodeBitmap(TestPicture(80, 40)));
    EXPECT_EQ(j.Bitmap().Width(), 80);
    // The new scale reaches Width() at once, and the next Bitmap() decodes again at 80 / 4 = 20 by
    // 10.
    j.SetScale(jsQuarter);
    EXPECT_EQ(j.Width(), 20);
    EXPECT_EQ(j.Bitmap().Width(), 20);
    EXPECT_EQ(j.Bitmap().Height(), 10);
}

TEST(JpegImage, ProgressiveEncodingWritesSof2) {
    const TBitmap src = TestPicture(40, 30);
    const auto baseline = encodeBitmap(src, 90, false);
    const auto progressive = encodeBitmap(src, 90, true);
    // 0xC0 marks a baseline frame and 0xC2 a progressive one.
    EXPECT_TRUE(hasMarker(baseline, 0xC0));
    EXPECT_FALSE(hasMarker(baseline, 0xC2));
    EXPECT_TRUE(hasMarker(progressive, 0xC2));
    EXPECT_FALSE(hasMarker(progressive, 0xC0));

    TJPEGImage j;
    j.LoadFromStream(progressive);
    EXPECT_TRUE(j.ProgressiveEncoding());
    EXPECT_LT(meanError(src, j.Bitmap()), 4.0);
}

TEST(JpegImage, QualityReachesTheQuantisationTables) {
    const TBitmap src = TestPicture(32, 32);
    long previous = -1;
    for (int q : {10, 50, 75, 90, 100}) {
        SCOPED_TRACE(q);
        const std::vector<int> t = lumaTable(encodeBitmap(src, q));
        ASSERT_EQ(t.size(), 64u);
        long sum = 0;
        for (int v : t)
            sum += v;
        if (previous >= 0) {
            // Higher quality must mean smaller divisors, so the table sum falls strictly from one
            // quality to the next.
            EXPECT_LT(sum, previous);
        }
        previous = sum;
        if (q == 100) {
            // At quality 100 the 64 entries sum to 64.
            EXPECT_EQ(sum, 64);
        }
    }
    TJPEGImage j;
    // Quality is clamped to the range 1 to 100.
    j.SetCompressionQuality(0);
    EXPECT_EQ(j.CompressionQuality(), 1);
    j.SetCompressionQuality(250);
    EXPECT_EQ(j.CompressionQuality(), 100);
}

TEST(JpegImage, SavingFollowsTheSettingsAndKeepsLoadedBytes) {
    TJPEGImage j;
    j.Assign(TestPicture(48, 48));
    j.SetCompressionQuality(100);
    // Data() of an assigned bitmap follows the current settings. Quality 10 gives fewer bytes than
    // 100, and switching to progressive writes SOF2.
    const std::vector<std::uint8_t> best = j.Data();
    j.SetCompressionQuality(10);
    const std::vector<std::uint8_t> small = j.Data();
    EXPECT_LT(small.size(), best.size());
    j.SetProgressiveEncoding(true);
    EXPECT_TRUE(hasMarker(j.Data(), 0xC2));

    // Loaded data is written back byte for byte, whatever the settings.
    TJPEGImage k;
    k.LoadFromStream(best);
    k.SetCompressionQuality(20);
    k.SetScale(jsHalf);
    std::vector<std::uint8_t> saved;
    k.SaveToStream(saved);
    EXPECT_EQ(saved, best);
}

TEST(JpegImage, GreyscaleAndEightBitOutput) {
    const TBitmap src = TestPicture(64, 64);
    const auto bytes = encodeBitmap(src);
    struct Case {
        TJPEGPixelFormat format;
        bool grey;
        TJPEGPerformance performance;
    };
    for (Case c : {Case{jf24Bit, true, jpBestQuality}, Case{jf8Bit, true, jpBestSpeed},
                   Case{jf8Bit, false, jpBestQuality}, Case{jf8Bit, false, jpBestSpeed},
                   Case{jf24Bit, false, jpBestSpeed}}) {
        SCOPED_TRACE(testing::Message()
                     << "format " << c.format << " grey " << c.grey << " perf " << c.performance);
        TJPEGImage j;
        j.SetPixelFormat(c.format);
        j.SetGrayscale(c.grey);
        j.SetPerformance(c.performance);
        j.LoadFromStream(bytes);
        const TBitmap& b = j.Bitmap();
        ASSERT_EQ(b.Width(), 64);
        // jf8Bit gives an 8-bit bitmap with a full 256-entry palette; jf24Bit gives 24 bits.
        EXPECT_EQ(b.PixelFormat(), c.format == jf8Bit ? pf8bit : pf24bit);
        if (c.format == jf8Bit) {
            EXPECT_EQ(b.Palette()->entries.size(), 256u);
        }
        std::set<TColor> colours;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                TColor p = b.GetPixel(x, y);
                colours.insert(p);
                if (c.grey) {
                    // Grey output has equal red, green and blue in every pixel.
                    ASSERT_EQ(GetRValue(p), GetGValue(p));
                    ASSERT_EQ(GetGValue(p), GetBValue(p));
                }
            }
        if (!c.grey) {
            // More than 20 distinct colours shows the colour output was not collapsed to a few
            // values.
            EXPECT_GT(colours.size(), 20u);
            // Ordered dithering adds its own noise; a wrong palette would be far off.
            EXPECT_LT(meanError(src, b), c.format == jf8Bit ? 20.0 : 5.0);
        }
    }
}

// A JPEG of another colour space, every pixel the same samples.
std::vector<std::uint8_t> rawJpeg(int w, int h, JpegColours colours, const std::vector<std::uint8_t>& pixel) {
    JpegSpec spec;
    spec.width = w;
    spec.height = h;
    spec.colours = colours;
    spec.quality = 95;
    // The row index is ignored. Every row repeats pixel across w pixels, and pixel's length is the
    // number of samples per pixel: 1 for grey, 4 for CMYK.
    spec.fillRow = [&](int, std::uint8_t* row) {
        for (int x = 0; x < w; ++x)
            std::copy(pixel.begin(), pixel.end(), row + std::size_t(x) * pixel.size());
    };
    return EncodeJpeg(spec);
}

TEST(JpegImage, DecodesGreyAndCmykFiles) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        TJPEGPixelFormat format;
        TColor expected;
    };
    const auto grey = rawJpeg(16, 8, JpegColours::Grey, {100});
    // Adobe CMYK stores inverted inks: 0 cyan ink is 255.
    const auto cmyk = rawJpeg(16, 8, JpegColours::Cmyk, {0, 255, 255, 255});
    const Case cases[] = {{"grey to true colour", grey, jf24Bit, RGB(100, 100, 100)},
                          {"grey to 8-bit", grey, jf8Bit, RGB(100, 100, 100)},
                          {"CMYK to true colour", cmyk, jf24Bit, RGB(0, 255, 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJPEGImage j;
        j.SetPixelFormat(c.format);
        j.LoadFromStream(c.file);
        const TBitmap& b = j.Bitmap();
        ASSERT_EQ(b.Width(), 16);
        const TColor p = b.GetPixel(5, 5);
        // A tolerance of 3 allows for the loss at quality 95.
        EXPECT_NEAR(GetRValue(p), GetRValue(c.expected), 3);
        EXPECT_NEAR(GetGValue(p), GetGValue(c.expected), 3);
        EXPECT_NEAR(GetBValue(p), GetBValue(c.expected), 3);
    }
}

TEST(JpegImage, EncodesPaletteBitmapsThroughTheirColours) {
    TBitmap b(16, 16, pf8bit);
    std::vector<PALETTEENTRY> pal(256);
    // Only entry 7 is set, to red 250, green 10, blue 10, and every pixel uses it. The output
    // comes near 250 and 10 only if pixels are encoded by their palette colour.
    pal[7] = {250, 10, 10, 0};
    b.SetPalette(CreatePalette(pal));
    for (int y = 0; y < 16; ++y)
        std::fill_n(b.ScanLine(y), 16, 7);
    TJPEGImage j;
    j.LoadFromStream(encodeBitmap(b));
    const TColor p = j.Bitmap().GetPixel(8, 8);
    EXPECT_NEAR(GetRValue(p), 250, 4);
    EXPECT_NEAR(GetGValue(p), 10, 4);
}

// One corrupt input and when it must be refused: at LoadFromStream, or only at decode after the
// load was accepted.
struct CorruptCase {
    const char* name;
    std::vector<std::uint8_t> data;
    bool refusedAtLoad; // else when decoded
};

std::vector<CorruptCase> corruptCases() {
    const auto good = encodeBitmap(TestPicture(256, 192));
    const auto prog = encodeBitmap(TestPicture(256, 192), 90, true);
    // Returns the offset of the first FF code pair after the start marker, or 0 if there is none.
    auto sofAt = [&](const std::vector<std::uint8_t>& d, int code) {
        for (size_t i = 2; i + 1 < d.size(); ++i)
            if (d[i] == 0xFF && d[i + 1] == code) return i;
        return size_t(0);
    };
    auto withSize = [&](int w, int h) {
        auto d = good;
        size_t s = sofAt(d, 0xC0);
        // The frame header is FF C0, a 2-byte length and a precision byte, then height and width
        // big-endian at offsets 5 to 8. For example, 65000 is written as FD E8.
        d[s + 5] = std::uint8_t(h >> 8), d[s + 6] = std::uint8_t(h);
        d[s + 7] = std::uint8_t(w >> 8), d[s + 8] = std::uint8_t(w);
        return d;
    };
    auto scrambled = [&](std::vector<std::uint8_t> d) {
        // Overwrite the middle of the entropy-coded data with a restart marker it never declared.
        for (size_t i = d.size() / 2; i < d.size() / 2 + 40; i += 2)
            d[i] = 0xFF, d[i + 1] = 0xD3;
        return d;
    };
    std::vector<CorruptCase> t;
    // The cases refused at load are broken in the headers; the cuts and scrambles past the headers
    // load and then fail in decode.
    t.push_back({"empty", {}, true});
    t.push_back({"a BMP file", std::vector<std::uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, true});
    t.push_back({"only the start marker", {0xFF, 0xD8}, true});
    t.push_back({"cut inside the headers", {good.begin(), good.begin() + 100}, true});
    t.push_back({"zero width", withSize(0, 48), true});
    t.push_back({"larger than the cap", withSize(65000, 65000), true});
    t.push_back({"cut in half", {good.begin(), good.begin() + long(good.size() / 2)}, false});
    t.push_back({"cut before the end marker", {good.begin(), good.end() - 40}, false});
    t.push_back({"progressive cut in half", {prog.begin(), prog.begin() + long(prog.size() / 2)}, false});
    t.push_back({"scrambled entropy data", scrambled(good), false});
    return t;
}

TEST(JpegImage, CorruptDataGivesAnErrorAndKeepsThePicture) {
    const auto good = encodeBitmap(TestPicture(30, 20));
    for (const CorruptCase& c : corruptCases()) {
        SCOPED_TRACE(c.name);
        TJPEGImage j;
        // Each case starts from a good 30 by 20 picture, to check what survives the failure.
        j.LoadFromStream(good);
        if (c.refusedAtLoad) {
            EXPECT_THROW(j.LoadFromStream(c.data), EInvalidGraphic);
            EXPECT_EQ(j.Width(), 30);
            EXPECT_EQ(j.Bitmap().Height(), 20);
            // A refused load keeps the earlier size, decoded picture and bytes.
            EXPECT_EQ(j.Data(), good);
        } else {
            ASSERT_NO_THROW(j.LoadFromStream(c.data));
            try {
                j.DIBNeeded();
                ADD_FAILURE() << "decoded";
            } catch (const EInvalidGraphic& e) {
                // Decode errors carry "JPEG error" in their message.
                EXPECT_NE(std::string(e.what()).find("JPEG error"), std::string::npos);
            }
            EXPECT_THROW(j.Bitmap(), EInvalidGraphic); // and again, never a half picture
        }
    }
}

TEST(JpegImage, ProgressReportsStagesInOrder) {
    TJPEGImage j;
    j.LoadFromStream(encodeBitmap(TestPicture(320, 240)));
    std::vector<std::pair<TProgressStage, int>> seen;
    // Without progressive display, the partial bitmap is always null.
    j.OnProgress = [&](TProgressStage s, int p, const TBitmap* partial) {
        EXPECT_EQ(partial, nullptr);
        seen.push_back({s, p});
    };
    j.DIBNeeded();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), std::make_pair(psStarting, 0));
    EXPECT_EQ(seen.back(), std::make_pair(psEnding, 100));
    // Between the first and last reports come only running stages, and their percentages never
    // fall.
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, psRunning);
        EXPECT_GE(seen[i].second, seen[i - 1].second);
    }

    // A failing decode still ends its progress display.
    TJPEGImage bad;
    auto cut = encodeBitmap(TestPicture(64, 64));
    cut.resize(cut.size() / 2);
    bad.LoadFromStream(cut);
    TProgressStage last = psStarting;
    bad.OnProgress = [&](TProgressStage s, int, const TBitmap*) { last = s; };
    EXPECT_THROW(bad.DIBNeeded(), EInvalidGraphic);
    // The last report is the ending stage, even though the decode threw.
    EXPECT_EQ(last, psEnding);
}

TEST(JpegImage, ProgressiveDisplayShowsEachScanAndEndsAsAPlainDecode) {
    const auto bytes = encodeBitmap(TestPicture(96, 64), 90, true);
    TJPEGImage plain;
    plain.LoadFromStream(bytes);
    TJPEGImage shown;
    shown.SetProgressiveDisplay(true);
    shown.LoadFromStream(bytes);
    int partials = 0;
    shown.OnProgress = [&](TProgressStage, int, const TBitmap* partial) {
        if (partial) {
            ++partials;
            EXPECT_EQ(partial->Width(), 96);
            EXPECT_EQ(partial->Height(), 64);
        }
    };
    const TBitmap& a = shown.Bitmap();
    EXPECT_GE(partials, 5); // the standard progression has ten scans
    const TBitmap& b = plain.Bitmap();
    // The partial bitmaps are at the full 96 by 64 size, and the final picture equals a plain
    // decode exactly.
    EXPECT_EQ(meanError(a, b), 0.0);
}

TEST(JpegImage, FilesRoundTripAndFileErrorsThrow) {
    TestFolder dir;
    TJPEGImage j;
    j.Assign(TestPicture(20, 10));
    j.SetProgressiveEncoding(true);
    j.SaveToFile(dir.file("a.jpg"));
    TJPEGImage k;
    k.LoadFromFile(dir.file("a.jpg"));
    EXPECT_EQ(k.Width(), 20);
    EXPECT_TRUE(k.ProgressiveEncoding());
    std::stringstream ss;
    k.SaveToStream(ss);
    TJPEGImage m;
    m.LoadFromStream(ss);
    EXPECT_EQ(m.Height(), 10);

    EXPECT_THROW(k.LoadFromFile(dir.file("missing.jpg")), EStreamError);
    EXPECT_EQ(k.Width(), 20);
    EXPECT_THROW(j.SaveToFile(dir.file("no/folder/a.jpg")), EStreamError);
    EXPECT_THROW(j.SaveToFile("/dev/full"), EStreamError);

    TJPEGImage empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_THROW(empty.SaveToFile(dir.file("b.jpg")), EInvalidGraphic);
}

} // namespace

namespace {

// Counts FF DA pairs across the whole file. Byte stuffing keeps FF DA out of entropy-coded data,
// so each pair is a start-of-scan marker.
int scansIn(const std::vector<std::uint8_t>& d) {
    int n = 0;
    for (size_t i = 0; i + 1 < d.size(); ++i)
        n += d[i] == 0xFF && d[i + 1] == 0xDA;
    return n;
}

} // namespace

TEST(JpegImage, RefusesAProgressiveFileOfThousandsOfScans) {
    const auto many = ManyScanJpeg(16, 10);
    ASSERT_GT(scansIn(many), 600);
    for (bool display : {false, true}) {
        SCOPED_TRACE(display ? "progressive display" : "plain decode");
        TJPEGImage j;
        // Both modes must refuse the file before any partial is shown.
        j.SetProgressiveDisplay(display);
        j.LoadFromStream(many);
        // Refused before the first scan is shown: the markers are counted first.
        int shown = 0;
        j.OnProgress = [&](TProgressStage, int, const TBitmap* partial) { shown += partial != nullptr; };
        try {
            j.DIBNeeded();
            ADD_FAILURE() << "decoded";
        } catch (const EInvalidGraphic& e) {
            // Reason() names the limit that refused the file.
            EXPECT_EQ(e.Reason(), "too many scans");
        }
        EXPECT_EQ(shown, 0);
    }
    // Below the limit, a large picture of many scans is shown after only so many of them, then
    // whole at the end.
    const auto below = ManyScanJpeg(512, 5);
    ASSERT_EQ(scansIn(below), 64 * 6);
    TJPEGImage shownBelow;
    shownBelow.SetProgressiveDisplay(true);
    shownBelow.LoadFromStream(below);
    // redraws counts partial bitmaps, which must number at least one and at most 128 for the 384
    // scans.
    int redraws = 0;
    shownBelow.OnProgress = [&](TProgressStage, int, const TBitmap* partial) {
        redraws += partial != nullptr;
    };
    TJPEGImage plainBelow;
    plainBelow.LoadFromStream(below);
    // The shown decode must still end equal to a plain decode.
    EXPECT_EQ(meanError(shownBelow.Bitmap(), plainBelow.Bitmap()), 0.0);
    EXPECT_GT(redraws, 0);
    EXPECT_LE(redraws, 128); // 2^25 pixels redrawn at most
    // An ordinary progressive file is far below the limit.
    TJPEGImage j;
    j.LoadFromStream(encodeBitmap(TestPicture(64, 48), 90, true));
    EXPECT_EQ(j.Bitmap().Width(), 64);
}

TEST(JpegImage, AcceptsAFileWhoseOnlyFaultIsAMissingEndMarker) {
    const TBitmap picture = TestPicture(96, 64);
    const auto good = encodeBitmap(picture);
    ASSERT_EQ(good[good.size() - 2], 0xFF);
    ASSERT_EQ(good[good.size() - 1], 0xD9);
    TJPEGImage whole, noEnd;
    whole.LoadFromStream(good);
    // Dropping the last two bytes removes exactly the FF D9 end marker checked above, and every
    // pixel must still match the whole file.
    noEnd.LoadFromStream(std::vector<std::uint8_t>(good.begin(), good.end() - 2));
    const TBitmap& a = whole.Bitmap();
    const TBitmap& b = noEnd.Bitmap();
    ASSERT_EQ(b.Width(), 96);
    ASSERT_EQ(b.Height(), 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
    // A few bytes fewer and pixels are missing: refused.
    TJPEGImage cut;
    // Twelve bytes fewer cuts into the entropy data, so the load succeeds and the decode throws.
    cut.LoadFromStream(std::vector<std::uint8_t>(good.begin(), good.end() - 12));
    EXPECT_THROW(cut.DIBNeeded(), EInvalidGraphic);
}

TEST(JpegImage, AShortFileClaimingAHugePictureIsRefusedWithoutTouchingItsSize) {
    // A 64 x 64 file whose frame header claims 16384 x 16384 (a 1 GiB page).
    auto d = encodeBitmap(TestPicture(64, 64));
    size_t sof = 0;
    for (size_t i = 2; i + 1 < d.size() && !sof; ++i)
        if (d[i] == 0xFF && d[i + 1] == 0xC0) sof = i;
    ASSERT_NE(sof, 0u);
    // 0x4000 is 16384, written as height and then width at the same frame header offsets used in
    // corruptCases.
    d[sof + 5] = 0x40, d[sof + 6] = 0x00, d[sof + 7] = 0x40, d[sof + 8] = 0x00;
    TJPEGImage j;
    j.LoadFromStream(d);
    // The claimed size is reported from the header without a decode.
    EXPECT_EQ(j.Width(), 16384);
    bool refused = false;
    const long long growth = PeakMemoryGrowth([&] {
        try {
            j.DIBNeeded();
        } catch (const EInvalidGraphic&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
    // PeakMemoryGrowth gives a negative value when it cannot measure. Otherwise the refused decode
    // must grow peak memory by less than 100 << 20 bytes, which is 100 MiB.
    if (growth < 0) GTEST_SKIP() << "the system does not report peak memory";
    EXPECT_LT(growth, 100ll << 20);
}
