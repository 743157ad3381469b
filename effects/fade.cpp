#include "fade.h"

#include <algorithm>

namespace {

// num / den (den > 0) rounded to the nearest integer, halves to the even neighbour.
long long roundHalfEven(long long num, long long den) {
    long long q = num / den, r = num % den;
    if (r < 0) {
        --q;
        r += den;
    }
    const long long twice = 2 * r;
    if (twice > den || (twice == den && (q & 1))) ++q;
    return q;
}

} // namespace

namespace {

// The mix, the span and a word's three channels inline, so the sweep's loop has no calls in it.
inline std::uint8_t mixChannel(int t, int p, long long n, long long k) {
    n = std::max<long long>(n, 10);
    if (p == t) return std::uint8_t(t);
    const long long base = p < t ? p : t;
    const long long difference = p < t ? t - p : p - t;
    const long long weight = p < t ? n - k : k;
    return std::uint8_t(base + roundHalfEven(difference * weight, n));
}

// The three channels of two colours held alike (TColor or storage word; the mix treats each
// channel the same way).
inline std::uint32_t mixChannels(std::uint32_t target, std::uint32_t page, long long n, long long k) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16})
        out |= std::uint32_t(mixChannel(int((target >> shift) & 0xFF), int((page >> shift) & 0xFF), n, k))
               << shift;
    return out;
}

inline long long span(int x, int y, int w, int h, int a, int mode) {
    const long long product = mode == 1 ? (long long)x * y : (long long)(w - 1 - x) * (h - 1 - y);
    return roundHalfEven(product, a) + 2LL * a;
}

} // namespace

std::uint8_t fademix(int t, int p, long long n, long long k) {
    return mixChannel(t, p, n, k);
}

TColor fadeColor(TColor target, TColor page, long long n, long long k) {
    return mixChannels(target, page, n, k);
}

long long fadeSpan(int x, int y, int w, int h, int a, int mode) {
    return span(x, y, w, h, a, mode);
}

void fadeInto(TBitmap& target, const TBitmap& page, int a, int k, int mode, TProgress& bar) {
    a = std::max(a, 1);
    const int w = target.Width(), h = target.Height();
    bar.Show();
    bar.SetPosition(1);
    TRowStepper stepper(bar, h, TRowStepper::mkStep, TRowStepper::pmAtMark);
    for (int y = 0; y < h; ++y) {
        stepper.Row(y); // may pump: the page is looked at afresh below
        std::uint32_t* out = target.Row32(y);
        const bool pageRow = y < page.Height() && !page.IsIndexed();
        const std::uint32_t* in = pageRow ? page.Row32(y) : nullptr;
        for (int x = 0; x < w; ++x) {
            const long long n = span(x, y, w, h, a, mode);
            if (in && x < page.Width()) {
                // Storage words mix channel by channel as the colours would.
                out[x] = 0xFF000000u | mixChannels(out[x], in[x], n, k);
                continue;
            }
            const TColor p = page.GetPixel(x, y); // palette pages, and 0xFFFFFFFF past the page
            out[x] = TBitmap::ToWord(mixChannels(TBitmap::FromWord(out[x]), p & 0xFFFFFF, n, k));
        }
    }
    target.Changed();
    bar.SetPosition(0);
    bar.Hide();
}
