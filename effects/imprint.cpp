/*
 * Presses a clip's shape into a page by moving the red, green and blue of each page pixel under
 * the clip's non-white pixels by one signed step. It also makes stretched copies of a bitmap and
 * mirrors a clip left to right. imprintword is the shared per-pixel rule: it is used directly on
 * 32-bit rows, and through imprintcolor when either bitmap is indexed. imprintclip edits a copy
 * taken with takeWorkingCopy and hands it back with putWorkingCopy. The progress bar is shown for
 * the pass and reset by ShownBar on every exit.
 */
#include "imprint.h"

#include "Blit.h"
#include "PixelCopy.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t kWhiteWord = 0x00FFFFFFu;

// One of the three channels of a storage word, moved by `delta` and held within 0..255.
inline std::uint32_t shiftedChannel(std::uint32_t word, int shift, int delta) {
    // The sum is clamped before it is shifted back into place. For example, a channel of 250 with
    // delta +10 gives 255, and a channel of 5 with delta -10 gives 0.
    const int v = std::clamp(int((word >> shift) & 0xFF) + delta, 0, 255);
    return std::uint32_t(v) << shift;
}

// The top byte passes through untouched, and the three lower bytes move independently. With delta
// +20, the bytes 0x80, 0x20 and 0xF0 become 0x94, 0x34 and 0xFF.
inline std::uint32_t imprintword(std::uint32_t w, int delta) {
    return (w & 0xFF000000u) | shiftedChannel(w, 16, delta) | shiftedChannel(w, 8, delta) |
           shiftedChannel(w, 0, delta);
}

// Shows the bar for a pass and puts it back at 0, hidden, however the pass ends.
struct ShownBar {
    explicit ShownBar(TProgress& b) : bar(b) { bar.Show(); }
    // Runs on a normal return and also during exception unwinding, so the bar never stays visible
    // after a failed pass.
    ~ShownBar() {
        bar.SetPosition(0);
        bar.Hide();
    }
    TProgress& bar;
};

} // namespace

TColor imprintcolor(TColor c, int step, bool lighten) {
    // A step of 0 or below becomes 1, so only a channel already at its limit can stay unchanged.
    step = std::max(step, 1);
    const int delta = lighten ? step : -step;
    return TBitmap::FromWord(imprintword(TBitmap::ToWord(c), delta));
}

void imprintclip(TBitmap& page, const TBitmap& clip, int x, int y, int step, bool lighten, TProgress& bar,
                 TBitmap* kept) {
    // Same sign and minimum-step rule as imprintcolor, worked out once for the word path.
    const int delta = lighten ? std::max(step, 1) : -std::max(step, 1);
    TBitmap scratch = takeWorkingCopy(page, kept);
    ShownBar shown(bar);
    TRowStepper stepper(bar, clip.Height(), TRowStepper::mkStep, TRowStepper::pmEveryRow);
    // The direct row path needs both bitmaps to be non-indexed. Otherwise each pixel goes through
    // GetPixel, SetPixel and imprintcolor.
    const bool words = !scratch.IsIndexed() && !clip.IsIndexed();
    // x0..x1 is the range of clip columns whose page column x + cx lies on the page. With x = -3,
    // a clip 10 wide and a page 5 wide: x0 = 3 and x1 = min(10, 8) = 8, so page columns 0..4 are
    // touched.
    const int x0 = std::max(0, -x), x1 = std::min(clip.Width(), scratch.Width() - x);
    for (int cy = 0; cy < clip.Height(); ++cy) {
        stepper.Row(cy);
        const int py = y + cy;
        // The stepper has already been advanced, so rows that are skipped still count toward the
        // bar.
        if (py < 0 || py >= scratch.Height() || x0 >= x1) continue;
        if (words) {
            const std::uint32_t* from = clip.Row32(cy);
            std::uint32_t* to = scratch.Row32(py);
            for (int cx = x0; cx < x1; ++cx)
                if ((from[cx] & kWhiteWord) != kWhiteWord) to[x + cx] = imprintword(to[x + cx], delta);
        } else {
            for (int cx = x0; cx < x1; ++cx)
                if ((clip.GetPixel(cx, cy) & 0xFFFFFF) != 0xFFFFFF)
                    scratch.SetPixel(x + cx, py, imprintcolor(scratch.GetPixel(x + cx, py), step, lighten));
        }
    }
    putWorkingCopy(std::move(scratch), page, kept);
}

TBitmap stretchedcopy(const TBitmap& src, int w, int h) {
    TBitmap out(w, h);
    const bool shrinking = w < src.Width() || h < src.Height();
    // COLORONCOLOR drops rows and columns when either side shrinks; BLACKONWHITE is used when both
    // sides grow or stay the same.
    SetStretchBltMode(out.Canvas(), shrinking ? COLORONCOLOR : BLACKONWHITE);
    StretchBitmap(out.Canvas(), 0, 0, w, h, src, 0, 0, src.Width(), src.Height(), SRCCOPY);
    return out;
}

TBitmap mirrorclip(const TBitmap& clip, TProgress& bar) {
    // The copy gives k the clip's size and format; every pixel of every row is then overwritten.
    TBitmap k = clip;
    const int w = clip.Width();
    // An empty clip is returned as it is, without touching the bar.
    if (clip.Height() <= 0) return k;
    bar.SetPosition(0);
    TRowStepper stepper(bar, clip.Height());
    const bool words = !clip.IsIndexed();
    for (int y = 0; y < clip.Height(); ++y) {
        stepper.Row(y);
        if (words) {
            const std::uint32_t* from = clip.Row32(y);
            std::uint32_t* to = k.Row32(y);
            for (int x = 0; x < w; ++x)
                to[w - 1 - x] = from[x];
        } else {
            // The indexed path moves one byte per pixel.
            const std::uint8_t* from = clip.ScanLine(y);
            std::uint8_t* to = k.ScanLine(y);
            for (int x = 0; x < w; ++x)
                to[w - 1 - x] = from[x];
        }
    }
    // The rows were written through raw pointers, so the bitmap is marked changed explicitly.
    k.Changed();
    return k;
}
