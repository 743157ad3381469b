/*
 * Drives the program's clipboard wrapper over two backends installed with SetClipboardSystem. The
 * first is a test backend that stands in for other programs, holding the clipboard or putting text
 * on it, and counts open and empty calls. The second is the Qt backend over the desktop clipboard.
 * The fixture tests cover the guard run before a bitmap transfer, nested Open and Close, a single
 * empty on the first write, and palettes travelling with 8-bit bitmaps. The Qt tests cover round
 * trips, the memory a large put takes, pictures other programs offer in their own formats, and
 * damaged offers; each test removes its backend at the end.
 */
#include "Clipboard.h"
#include "BmpCodec.h"
#include "QtClipboardSystem.h"
#include "TestClipboardSystem.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Each test gets a fresh test backend, removed again in TearDown so no clipboard state carries
// over to the next test.
class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys = std::make_shared<TestClipboardSystem>();
        SetClipboardSystem(sys);
    }
    void TearDown() override { SetClipboardSystem(nullptr); }

    // The program's guard before a bitmap transfer: announce when the format is missing, then
    // test again.
    bool guard() {
        // Only when no bitmap format is listed does the guard take the clipboard, empty it and
        // announce CF_BITMAP without data. The second check then shows whether that took hold,
        // which a clipboard held by another program prevents.
        if (!Clipboard()->HasFormat(CF_BITMAP)) {
            Clipboard()->Open();
            Clipboard()->Clear();
            Clipboard()->AnnounceFormat(CF_BITMAP);
            Clipboard()->Close();
        }
        return Clipboard()->HasFormat(CF_BITMAP);
    }

    // A 3×2 true-colour bitmap whose single red pixel at (1, 1) shows on read-back that the pixels
    // came through.
    static TBitmap sample() {
        TBitmap b(3, 2, pf24bit);
        b.SetPixel(1, 1, clRed);
        return b;
    }

    std::shared_ptr<TestClipboardSystem> sys;
};

// Assign empties the clipboard before putting the bitmap, so the other program's text is gone, and
// the clipboard is closed afterwards.
TEST_F(ClipboardTest, CopyOverTextReplacesItWithTheBitmap) {
    sys->PutTextFromOtherProgram("hello");
    ASSERT_TRUE(guard());
    Clipboard()->Assign(sample());
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
    TBitmap got;
    Clipboard()->GetBitmap(got);
    EXPECT_EQ(got.Width(), 3);
    EXPECT_EQ(got.GetPixel(1, 1), clRed);
    EXPECT_FALSE(sys->IsOpen());
}

// While another program holds the clipboard, the guard fails and later writes change nothing: the
// text stays "theirs", no bitmap appears and the open count stays at zero.
TEST_F(ClipboardTest, HeldByAnotherProgramTheGuardFailsAndNothingChanges) {
    sys->PutTextFromOtherProgram("theirs");
    sys->SetHeldByOtherProgram(true);
    EXPECT_FALSE(guard());
    Clipboard()->Assign(sample());
    Clipboard()->SetAsText("ours");
    sys->SetHeldByOtherProgram(false);
    EXPECT_EQ(Clipboard()->AsText(), "theirs");
    EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
}

// The guard passes because it announced CF_BITMAP itself, but there are no bits behind the format,
// so GetBitmap throws and the 3-wide bitmap is left as it was.
TEST_F(ClipboardTest, EmptyClipboardPassesTheGuardButTheReadFails) {
    ASSERT_TRUE(guard());
    TBitmap keep = sample();
    EXPECT_THROW(Clipboard()->GetBitmap(keep), EClipboardError);
    EXPECT_EQ(keep.Width(), 3) << "a failed read leaves the caller's bitmap";
}

// Two Opens reach the backend once. The first write empties the clipboard and the second adds
// beside it, so text and bitmap are both listed. Only the last matching Close closes the backend.
TEST_F(ClipboardTest, OpenIsCountedAndTheFirstWriteEmptiesOnce) {
    sys->PutTextFromOtherProgram("old");
    Clipboard()->Open();
    Clipboard()->Open();
    EXPECT_EQ(sys->OpenCalls(), 1);
    Clipboard()->SetAsText("a");
    Clipboard()->Assign(sample());
    EXPECT_EQ(sys->EmptyCalls(), 1);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    Clipboard()->Close();
    EXPECT_TRUE(sys->IsOpen());
    Clipboard()->Close();
    EXPECT_FALSE(sys->IsOpen());
    Clipboard()->Close(); // not open: nothing happens
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
}

TEST_F(ClipboardTest, PaletteTravelsWithAPaletteBitmap) {
    TBitmap b(2, 2, pf8bit);
    // All 256 entries are {10, 20, 30}, so checking any one entry, here index 5, shows whether the
    // palette came back.
    auto pal = CreatePalette(std::vector<PALETTEENTRY>(256, {10, 20, 30, 0}));
    b.SetPalette(pal);
    Clipboard()->Assign(b);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_PALETTE));
    TBitmap got;
    Clipboard()->GetBitmap(got);
    ASSERT_TRUE(got.Palette());
    EXPECT_EQ(got.PixelFormat(), pf8bit);
    EXPECT_EQ(got.Palette()->entries[5].peGreen, 20);
    // A true-colour bitmap without a palette puts none.
    Clipboard()->Assign(sample());
    EXPECT_FALSE(Clipboard()->HasFormat(CF_PALETTE));
}

// After two Opens, one Close leaves the count at 1. ReleaseClipboard must still close the backend
// and zero the count, so the guard can take the clipboard again.
TEST_F(ClipboardTest, ReleaseLetsGoOfAnOpenClipboardAndStartsFresh) {
    Clipboard()->Open();
    ASSERT_TRUE(sys->IsOpen());
    // "Try and Free it": close once, empty, release.
    Clipboard()->Open();
    Clipboard()->Close();
    Clipboard()->Clear();
    ReleaseClipboard();
    EXPECT_FALSE(sys->IsOpen());
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
    EXPECT_TRUE(guard());
}

TEST(QtClipboard, TextAndExactBitmapRoundTrip) {
    SetClipboardSystem(std::make_shared<QtClipboardSystem>());
    Clipboard()->SetAsText("line");
    EXPECT_EQ(Clipboard()->AsText(), "line");
    TBitmap b(4, 3, pf8bit);
    b.SetPixel(2, 1, clRed);
    Clipboard()->Assign(b);
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
    TBitmap got;
    Clipboard()->GetBitmap(got);
    EXPECT_EQ(got.PixelFormat(), pf8bit);
    EXPECT_EQ(got.GetPixel(2, 1), b.GetPixel(2, 1));
    // Clear followed by AnnounceFormat lists CF_BITMAP with nothing behind it, so the read throws
    // as it does on an empty clipboard.
    Clipboard()->Clear();
    Clipboard()->AnnounceFormat(CF_BITMAP);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    EXPECT_THROW(Clipboard()->GetBitmap(got), EClipboardError);
    SetClipboardSystem(nullptr);
}

// Resident memory now, from the kernel's account of the process; -1 where it has none.
long long residentBytes() {
    // /proc/self/statm gives sizes in pages, total first and resident second; only the resident
    // count is used, multiplied by the page size.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long long pages = 0, resident = -1;
    if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = -1;
    std::fclose(f);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
}

TEST(QtClipboard, APutPictureIsHeldOnceAndShownToOthersAsAPicture) {
    SetClipboardSystem(std::make_shared<QtClipboardSystem>());
    TBitmap page(2000, 2000, pf24bit); // 16 MB of pixels
    page.SetPixel(1999, 1999, clBlue);
    const long long before = residentBytes();
    Clipboard()->Assign(page);
    const long long after = residentBytes();
    // The memory check is skipped where /proc gives no figure. The limit 24 << 20 is 24 MiB: room
    // for one copy of the roughly 16 MB of pixels, but not for two.
    if (before >= 0 && after >= 0) {
        // The bitmap's bytes (16 MB) and nothing near a second copy of them.
        EXPECT_LT(after - before, 24ll << 20);
    }
    // Other programs asking for a picture get the same pixels.
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(d && d->hasImage());
    const QImage img = qvariant_cast<QImage>(d->imageData());
    ASSERT_EQ(img.width(), 2000);
    EXPECT_EQ(img.pixel(1999, 1999), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    TBitmap got;
    Clipboard()->GetBitmap(got);
    EXPECT_EQ(got.GetPixel(1999, 1999), clBlue);
    SetClipboardSystem(nullptr);
}

// A picture as another program offers it: its own bytes under its own type.
void offerFromOtherProgram(const char* mime, const QByteArray& bytes) {
    // setMimeData hands the QMimeData to the Qt clipboard, which takes ownership, so it is not
    // deleted here.
    auto* m = new QMimeData;
    m->setData(QString::fromLatin1(mime), bytes);
    QGuiApplication::clipboard()->setMimeData(m);
}

QByteArray pngOf(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

TEST(QtClipboard, PicturesOfOtherProgramsKeepTheirPaletteAndLieOnWhite) {
    SetClipboardSystem(std::make_shared<QtClipboardSystem>());
    TBitmap got;

    // An 8-bit BMP with a colour table of 256 colourful entries.
    std::vector<PALETTEENTRY> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[size_t(i)] = {std::uint8_t(i), std::uint8_t(i * 3), std::uint8_t(255 - i), 0};
    TBitmap bmp(16, 16, pf8bit);
    bmp.SetPalette(CreatePalette(colours));
    // Each pixel's index is x + 16·y, so row 3, column 7 holds 55 and the last pixel holds 255;
    // reading those back together with the exact table shows nothing was remapped.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            bmp.ScanLine(y)[x] = std::uint8_t(x + 16 * y);
    const std::vector<std::uint8_t> file = WriteBmp(bmp);
    offerFromOtherProgram("image/bmp",
                          QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));
    ASSERT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    Clipboard()->GetBitmap(got);
    EXPECT_EQ(got.PixelFormat(), pf8bit);
    ASSERT_TRUE(got.Palette());
    EXPECT_EQ(got.Palette()->entries, colours);
    EXPECT_EQ(got.ScanLine(15)[15], 255);
    EXPECT_EQ(got.ScanLine(3)[7], 55);

    // A palette PNG of 16 colours: the table is padded with black to 256 entries.
    QImage pal(8, 4, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 16; ++i)
        table << qRgb(i * 16, 255 - i * 16, 100);
    pal.setColorTable(table);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            pal.setPixel(x, y, uint((x + y * 8) % 16));
    offerFromOtherProgram("image/png", pngOf(pal));
    ASSERT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    Clipboard()->GetBitmap(got);
    EXPECT_EQ(got.PixelFormat(), pf8bit);
    ASSERT_TRUE(got.Palette());
    ASSERT_EQ(got.Palette()->entries.size(), 256u);
    EXPECT_EQ(got.Palette()->entries[5], (PALETTEENTRY{80, 175, 100, 0}));
    EXPECT_EQ(got.Palette()->entries[16], (PALETTEENTRY{0, 0, 0, 0}));
    EXPECT_EQ(got.ScanLine(2)[3], 3);
    EXPECT_EQ(got.GetPixel(5, 0), RGB(80, 175, 100));

    // A picture with transparent surroundings (500 of its 800 pixels) and a half-seen pixel.
    QImage rgba(20, 40, QImage::Format_ARGB32);
    rgba.fill(qRgba(0, 0, 0, 0));
    for (int y = 25; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            rgba.setPixel(x, y, qRgba(200, 0, 0, 255));
    rgba.setPixel(3, 30, qRgba(0, 0, 255, 128));
    offerFromOtherProgram("image/png", pngOf(rgba));
    Clipboard()->GetBitmap(got);
    EXPECT_EQ(got.PixelFormat(), pf24bit);
    int white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            white += got.GetPixel(x, y) == clWhite;
    EXPECT_EQ(white, 500);
    EXPECT_EQ(got.GetPixel(0, 39), RGB(200, 0, 0));
    EXPECT_EQ(got.GetPixel(3, 30), RGB(127, 127, 255));

    // Our own palette bitmap is offered to other programs as a palette picture.
    Clipboard()->Assign(bmp);
    const QImage shown = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(shown.format(), QImage::Format_Indexed8);
    EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 253, 0));
    SetClipboardSystem(nullptr);
}

// Damaged pictures from other programs fail the read as a clipboard without a picture does; every
// cut and every flipped byte of a good one either reads or fails that way, and a failed read
// leaves the caller's bitmap as it was.
TEST(QtClipboard, DamagedPicturesOfOtherProgramsFailTheRead) {
    SetClipboardSystem(std::make_shared<QtClipboardSystem>());
    TBitmap eight(9, 5, pf8bit);
    eight.SetPixel(2, 2, clRed);
    const std::vector<std::uint8_t> file = WriteBmp(eight);
    QImage rgba(7, 3, QImage::Format_ARGB32);
    rgba.fill(qRgba(10, 20, 30, 40));
    const struct {
        const char* mime;
        QByteArray good;
    } offers[] = {
        {"image/bmp", QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()))},
        {"image/png", pngOf(rgba)},
    };
    // The 3-wide bitmap is a sentinel: a failed read must leave it 3 wide.
    const TBitmap keep(3, 2);
    for (const auto& o : offers) {
        SCOPED_TRACE(o.mime);
        // Bytes starting with "BM" under a picture type still list CF_BITMAP, yet reading them
        // must throw.
        offerFromOtherProgram(o.mime, "BM not a picture");
        EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
        TBitmap got = keep;
        EXPECT_THROW(Clipboard()->GetBitmap(got), EClipboardError);
        EXPECT_EQ(got.Width(), 3);
        std::vector<QByteArray> damaged;
        // Truncations of the good bytes at every third length, starting from empty.
        for (qsizetype n = 0; n < o.good.size(); n += 3)
            damaged.push_back(o.good.left(n));
        unsigned seed = 7;
        // A fixed-seed linear congruential step picks 300 positions and XOR values from 1 to 255.
        // Each copy therefore differs from the good bytes in exactly one byte, and every run tests
        // the same copies.
        for (int i = 0; i < 300; ++i) {
            QByteArray b = o.good;
            seed = seed * 1103515245u + 12345u;
            b[qsizetype((seed >> 8) % unsigned(b.size()))] ^= char(1 + (seed >> 20) % 255);
            damaged.push_back(b);
        }
        // Each damaged offer must either read into a non-empty bitmap or throw EClipboardError
        // with the sentinel untouched; any other exception fails the test.
        for (const QByteArray& b : damaged) {
            offerFromOtherProgram(o.mime, b);
            TBitmap read = keep;
            try {
                Clipboard()->GetBitmap(read);
                EXPECT_FALSE(read.Empty());
            } catch (const EClipboardError&) {
                EXPECT_EQ(read.Width(), 3);
            }
        }
    }
    SetClipboardSystem(nullptr);
}

} // namespace
