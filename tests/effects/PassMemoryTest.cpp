// The whole-page passes with a working copy's memory kept between them: the same pixels as a pass
// with a copy of its own, the page's old memory kept for the next pass, and a pass started while
// another pumps messages getting a copy of its own.
#include "Pixels.h"
#include "blend.h"
#include "filters1.h"
#include "imprint.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using Pass = std::function<void(TBitmap& page, TProgress& bar, TBitmap* kept)>;

struct Named {
    const char* name;
    Pass pass;
};

const TFilterSettingsSource settings = [] { return TFilterSettings{10, 10}; };

std::vector<Named> passes(const TBitmap& clip) {
    return {
        {"doblend", [](TBitmap& p, TProgress& b, TBitmap* k) { doblend(p, b, k); }},
        {"doblend2", [](TBitmap& p, TProgress& b, TBitmap* k) { doblend2(p, b, k); }},
        {"doblend3", [](TBitmap& p, TProgress& b, TBitmap* k) { doblend3(p, true, b, k); }},
        {"doclipblend", [&](TBitmap& p, TProgress& b, TBitmap* k) { doclipblend(p, clip, 3, 4, 20, b, k); }},
        {"pairfilt", [](TBitmap& p, TProgress& b, TBitmap* k) { pairfiltKept(p, settings, b, k); }},
        {"triplefilt", [](TBitmap& p, TProgress& b, TBitmap* k) { triplefiltKept(p, settings, b, k); }},
        {"sortfilt", [](TBitmap& p, TProgress& b, TBitmap* k) { sortfiltKept(p, settings, b, k); }},
        {"imprintclip",
         [&](TBitmap& p, TProgress& b, TBitmap* k) { imprintclip(p, clip, 5, 2, 48, false, b, k); }},
    };
}

// A bar whose first pump runs another command: `during` once.
class TPumpingBar : public TQuietProgress {
public:
    std::function<void()> during;
    void ProcessMessages() override {
        TQuietProgress::ProcessMessages();
        if (auto f = std::exchange(during, nullptr)) f();
    }
};

} // namespace

TEST(PassMemory, KeptMemoryGivesTheSamePixelsAndIsReused) {
    const TBitmap clip = noisePicture(20, 16, 4);
    for (TPixelFormat pf : {pf24bit, pf8bit})
        for (const Named& p : passes(clip)) {
            SCOPED_TRACE(testing::Message() << p.name << " format " << pf);
            const TBitmap start = noisePicture(37, 300, 11, pf);
            TBitmap alone = start, page = start, kept;
            TQuietProgress bar;
            p.pass(alone, bar, nullptr);
            p.pass(alone, bar, nullptr);
            p.pass(page, bar, &kept);
            ASSERT_EQ(kept.Width(), page.Width()) << "the page's old memory is kept";
            ASSERT_EQ(kept.Height(), page.Height());
            const std::uint8_t* keptMemory = kept.Bits();
            p.pass(page, bar, &kept);
            EXPECT_EQ(page.Bits(), keptMemory) << "the second pass works in the kept memory";
            EXPECT_TRUE(samePixels(page, alone));
        }
}

TEST(PassMemory, APassStartedDuringAnotherGetsItsOwnCopy) {
    const TBitmap clip = noisePicture(20, 16, 4);
    for (const Named& p : passes(clip)) {
        SCOPED_TRACE(p.name);
        const TBitmap start = noisePicture(37, 300, 12);
        // The same commands with and without kept memory end the same.
        TBitmap expected = start, page = start, kept = start;
        TPumpingBar plain, sharing;
        plain.during = [&] { p.pass(expected, plain, nullptr); };
        p.pass(expected, plain, nullptr);
        sharing.during = [&] { p.pass(page, sharing, &kept); };
        p.pass(page, sharing, &kept);
        EXPECT_TRUE(samePixels(page, expected));
    }
}
