// The clipboard guard and its notice over an in-memory clipboard that another program can hold.
#include "ClipboardGuard.h"
#include "Application.h"
#include "Clipboard.h"
#include "Clpfrm.h"
#include "MessageBox.h"
#include "ModalTesting.h"
#include "Pixels.h"
#include "Screen.h"
#include "TestClipboardSystem.h"
#include "WindowAlone.h"
#include "mydialog.h"

#include <gtest/gtest.h>

namespace {

// Builds a checkerboard so pixel comparisons see more than one colour: a pixel gets c where x + y
// is odd and black where it is even. For example, (0,0) is black and (1,0) is c.
TBitmap picture(int w, int h, TColor c) {
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, (x + y) % 2 ? c : clBlack);
    return b;
}

// The forms are created once per suite and shared by every test. Each test installs its own
// in-memory board in SetUp, so content and hold state never carry over from one test to the next.
class ClipboardGuardTest : public TModalTest {
protected:
    static void SetUpTestSuite() {
        plainMainForm();
        makeDialog(mydialog1);
        makeDialog(clpform1);
    }
    static void TearDownTestSuite() { SetClipboardSystem(nullptr); }
    // clpform1 outlives each test, so SetUp hides it and blanks its label. Later checks on its
    // visibility and caption then see only what the current test caused.
    void SetUp() override {
        TModalTest::SetUp();
        board = std::make_shared<TestClipboardSystem>();
        SetClipboardSystem(board);
        clpform1->Hide();
        clpform1->Label1->SetCaption("");
    }
    std::string clipText() {
        // The result of GetText is ignored, so a board that holds no text reads back as an empty
        // string.
        std::string t;
        board->GetText(t);
        return t;
    }
    // Expects the report of `kind` to come up during `run`.
    void expectReport(TClipReport kind, const std::function<void()>& run) {
        // The entry's way decides what must be queued before run, since a modal box shows up while
        // run is executing. A system box gets an IDOK button queued. An mbox dialog gets a script
        // that records its l1 caption and clicks b1. A notice needs nothing queued, because it
        // does not wait.
        const TClipReportEntry& e = ClipReportEntry(kind);
        std::string shownLine;
        if (e.way == waySystemBox) ModalSeam().QueueButton(IDOK);
        if (e.way == wayMbox)
            ModalSeam().QueueScript<Tmydialog1>([&](Tmydialog1& d) {
                shownLine = d.l1->Caption();
                d.b1->Click();
            });
        // The log size is taken before run, so the checks below count only the modal boxes that
        // run opened.
        size_t logged = ModalSeam().Log().size();
        run();
        // A notice must be visible with the entry's text, and no modal may be logged. A system box
        // must add exactly one MessageBox record whose text and name match the entry's text and
        // caption. An mbox only has its recorded line compared with the entry's text. Neither box
        // leaves the notice shown.
        switch (e.way) {
        case wayNotice:
            EXPECT_TRUE(clpform1->Visible());
            EXPECT_EQ(clpform1->Label1->Caption(), e.text);
            EXPECT_EQ(ModalSeam().Log().size(), logged) << "the notice never waits";
            break;
        case waySystemBox:
            ASSERT_EQ(ModalSeam().Log().size(), logged + 1);
            EXPECT_EQ(ModalSeam().Log().back().kind, TModalKind::MessageBox);
            EXPECT_EQ(ModalSeam().Log().back().text, e.text);
            EXPECT_EQ(ModalSeam().Log().back().name, e.caption);
            EXPECT_FALSE(clpform1->Visible());
            break;
        case wayMbox:
            EXPECT_EQ(shownLine, e.text);
            EXPECT_FALSE(clpform1->Visible());
            break;
        }
    }
    std::shared_ptr<TestClipboardSystem> board;
};

// Pins each report kind to its way, text and caption. Two pairs of kinds differ only in letter
// case ("Not Available" and "not available"), and they must stay distinct entries. Notice and mbox
// entries have an empty caption.
TEST_F(ClipboardGuardTest, ReportTableHoldsEachCallersWords) {
    struct Row {
        TClipReport kind;
        TClipReportWay way;
        const char* text;
        const char* caption;
    };
    const Row rows[] = {
        {reportNoticeNotAvailableOrEmpty, wayNotice, "Clipboard Not Available or Empty", ""},
        {reportBoxUnavailableClipboardError, waySystemBox, "Clipboard Unavailable.", "Clipboard Error"},
        {reportBoxNotAvailableError, waySystemBox, "Clipboard Not Available", "Error"},
        {reportBoxNotavailableError, waySystemBox, "Clipboard not available", "Error"},
        {reportMboxNotAvailable, wayMbox, "Clipboard Not Available", ""},
        {reportMboxNotavailable, wayMbox, "Clipboard not available", ""},
    };
    for (const Row& r : rows) {
        const TClipReportEntry& e = ClipReportEntry(r.kind);
        EXPECT_EQ(e.way, r.way) << r.text;
        EXPECT_STREQ(e.text, r.text);
        EXPECT_STREQ(e.caption, r.caption);
    }
}

TEST_F(ClipboardGuardTest, WriteReplacesTextWithTheBitmapAfterThePreparation) {
    board->PutTextFromOtherProgram("some words");
    TBitmap b = picture(9, 7, clRed);
    bool prepared = false;
    // The preparation callback runs inside the write, and the board holds no bitmap yet at that
    // point. Afterwards the other program's text is gone, the bitmap matches, and the clipboard is
    // closed on both the board and the access object.
    EXPECT_TRUE(ClipboardGuardWrite(b, reportNoticeNotAvailableOrEmpty, [&] {
        prepared = true;
        TBitmap none;
        EXPECT_FALSE(board->GetBitmap(none)) << "the preparation runs before the transfer";
    }));
    EXPECT_TRUE(prepared);
    EXPECT_FALSE(board->IsFormatAvailable(CF_TEXT));
    TBitmap got;
    ASSERT_TRUE(board->GetBitmap(got));
    EXPECT_TRUE(samePixels(got, b));
    EXPECT_FALSE(board->IsOpen());
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
    EXPECT_FALSE(clpform1->Visible());
}

TEST_F(ClipboardGuardTest, WriteOfAPaletteBitmapOffersItsPalette) {
    TBitmap b(4, 4, pf8bit);
    std::vector<PALETTEENTRY> entries(256);
    // PALETTEENTRY fields are red, green and blue in that order, so entry 3 gets green 20, and the
    // board's palette must show it.
    entries[3] = {10, 20, 30, 0};
    b.SetPalette(CreatePalette(entries));
    EXPECT_TRUE(ClipboardGuardWrite(b, reportNoticeNotAvailableOrEmpty));
    HPALETTE pal;
    ASSERT_TRUE(board->GetPalette(pal));
    EXPECT_EQ(pal->entries[3].peGreen, 20);
}

TEST_F(ClipboardGuardTest, WriteToAnEmptyClipboardWorks) {
    TBitmap b = picture(3, 3, clBlue);
    // An empty clipboard needs no prior content to be written over; the report kind passed here is
    // irrelevant because the write succeeds.
    EXPECT_TRUE(ClipboardGuardWrite(b, reportBoxUnavailableClipboardError));
    TBitmap got;
    ASSERT_TRUE(board->GetBitmap(got));
    EXPECT_TRUE(samePixels(got, b));
}

TEST_F(ClipboardGuardTest, ClipboardHeldByAnotherProgramGivesTheCallersReportAndStaysAsItWas) {
    // Each pass puts the text in while the board is not held and only then marks it held, with a
    // fresh notice, for each of the six kinds. The failed write must skip the preparation, leave
    // "theirs" as the only content and leave no open count behind.
    for (TClipReport kind :
         {reportNoticeNotAvailableOrEmpty, reportBoxUnavailableClipboardError, reportBoxNotAvailableError,
          reportBoxNotavailableError, reportMboxNotAvailable, reportMboxNotavailable}) {
        SCOPED_TRACE(ClipReportEntry(kind).text);
        clpform1->Hide();
        board->SetHeldByOtherProgram(false);
        board->PutTextFromOtherProgram("theirs");
        board->SetHeldByOtherProgram(true);
        bool prepared = false;
        expectReport(kind, [&] {
            EXPECT_FALSE(ClipboardGuardWrite(picture(5, 5, clRed), kind, [&] { prepared = true; }));
        });
        EXPECT_FALSE(prepared);
        EXPECT_EQ(clipText(), "theirs");
        EXPECT_FALSE(board->IsFormatAvailable(CF_BITMAP));
        EXPECT_EQ(Clipboard()->OpenCount(), 0);
    }
}

// A bitmap left on the clipboard passes both tests of the guard; the write must still not be
// taken for done while another program holds the clipboard.
TEST_F(ClipboardGuardTest, HeldClipboardWithAnOldBitmapIsReportedNotSilentlyKept) {
    // The old bitmap is written first so the bitmap format is already offered when the other
    // program takes hold. The failed write must then leave that old bitmap's pixels untouched.
    TBitmap old = picture(4, 4, clGreen);
    ASSERT_TRUE(ClipboardGuardWrite(old, reportNoticeNotAvailableOrEmpty));
    board->SetHeldByOtherProgram(true);
    bool prepared = false;
    expectReport(reportNoticeNotAvailableOrEmpty, [&] {
        EXPECT_FALSE(ClipboardGuardWrite(picture(6, 6, clRed), reportNoticeNotAvailableOrEmpty,
                                         [&] { prepared = true; }));
    });
    EXPECT_FALSE(prepared);
    TBitmap got;
    ASSERT_TRUE(board->GetBitmap(got));
    EXPECT_TRUE(samePixels(got, old));
}

// Pasting with only text on the clipboard used to empty it and leave a bitmap announced with no
// data: a reader now only looks.
TEST_F(ClipboardGuardTest, ReadWithTextOnTheClipboardReportsAndKeepsTheText) {
    board->PutTextFromOtherProgram("keep me");
    expectReport(reportNoticeNotAvailableOrEmpty,
                 [] { EXPECT_FALSE(ClipboardGuardRead(reportNoticeNotAvailableOrEmpty)); });
    EXPECT_EQ(clipText(), "keep me");
    EXPECT_FALSE(board->IsFormatAvailable(CF_BITMAP));
    // A zero empty count shows the read never emptied the clipboard to take ownership.
    EXPECT_EQ(board->EmptyCalls(), 0);
}

// An empty clipboard is made to offer a bitmap with nothing behind it: the guard passes and the
// reader's own read fails. Held by another program, it cannot be made to, and the guard reports.
TEST_F(ClipboardGuardTest, ReadOfAnEmptyClipboardPassesAndTheReadFails) {
    for (TClipReport kind :
         {reportNoticeNotAvailableOrEmpty, reportBoxNotavailableError, reportMboxNotavailable}) {
        SCOPED_TRACE(ClipReportEntry(kind).text);
        clpform1->Hide();
        board->SetHeldByOtherProgram(false);
        // Starting each half from an empty clipboard makes the result depend only on the hold
        // flag.
        Clipboard()->Clear();
        size_t logged = ModalSeam().Log().size();
        // Unheld and empty, the guard passes with no notice and no modal box. CF_BITMAP is then
        // announced, yet GetBitmap throws EClipboardError because no data stands behind it.
        EXPECT_TRUE(ClipboardGuardRead(kind));
        EXPECT_FALSE(clpform1->Visible());
        EXPECT_EQ(ModalSeam().Log().size(), logged);
        EXPECT_TRUE(board->IsFormatAvailable(CF_BITMAP));
        TBitmap got;
        EXPECT_THROW(Clipboard()->GetBitmap(got), EClipboardError);

        Clipboard()->Clear();
        // Held and empty, the guard reports the caller's kind and leaves no bitmap format
        // announced.
        board->SetHeldByOtherProgram(true);
        expectReport(kind, [&] { EXPECT_FALSE(ClipboardGuardRead(kind)); });
        EXPECT_FALSE(board->IsFormatAvailable(CF_BITMAP));
    }
    board->SetHeldByOtherProgram(false);
}

TEST_F(ClipboardGuardTest, ReadWithABitmapPassesQuietly) {
    TBitmap b = picture(5, 2, clRed);
    ASSERT_TRUE(ClipboardGuardWrite(b, reportNoticeNotAvailableOrEmpty));
    // A real bitmap on the clipboard passes the guard with no notice, and reading it back gives
    // the written pixels.
    EXPECT_TRUE(ClipboardGuardRead(reportNoticeNotAvailableOrEmpty));
    EXPECT_FALSE(clpform1->Visible());
    TBitmap got;
    Clipboard()->GetBitmap(got);
    EXPECT_TRUE(samePixels(got, b));
}

TEST_F(ClipboardGuardTest, NoticeDesign) {
    // A freshly built form is used rather than clpform1, whose label SetUp blanks. The test pins
    // the designed caption, geometry, font height and button captions.
    Tclpform1 fresh;
    EXPECT_EQ(fresh.Caption(), "Clipboard unavailable");
    EXPECT_EQ(fresh.Left(), 220);
    EXPECT_EQ(fresh.Top(), 399);
    EXPECT_EQ(fresh.Width(), 398);
    EXPECT_EQ(fresh.Height(), 121);
    EXPECT_EQ(fresh.Label1->Caption(), "Clipboard in use or Clipboard Format Not availilable");
    EXPECT_EQ(fresh.Label1->Left(), 16);
    EXPECT_EQ(fresh.Label1->Top(), 16);
    // The label's width is only bounded from below, so its exact value may follow the font's text
    // metrics.
    EXPECT_GE(fresh.Label1->Width(), 300); // sized to its text
    EXPECT_EQ(fresh.Label1->Font().Height, -16);
    EXPECT_EQ(fresh.BitBtn1->Caption(), "Close");
    EXPECT_TRUE(fresh.BitBtn1->Default());
    EXPECT_EQ(fresh.BitBtn1->ModalResult(), mrOk);
    EXPECT_EQ(fresh.BitBtn2->Caption(), "Try and Free it");
}

TEST_F(ClipboardGuardTest, CloseHidesTheNotice) {
    clpform1->Show();
    // Clicking Close on a shown notice leaves it hidden.
    clpform1->BitBtn1->Click();
    EXPECT_FALSE(clpform1->Visible());
}

// A handler that left the clipboard open keeps it from every other program; "Try and Free it"
// lets go of it, empties it and starts the clipboard access afresh.
TEST_F(ClipboardGuardTest, TryAndFreeItReleasesAStuckClipboardAndACopyWorksAfter) {
    board->PutTextFromOtherProgram("stale");
    TClipboard* stuck = Clipboard();
    // The access object is opened and left open, standing in for a handler that never closed it;
    // the board then reports itself open.
    ASSERT_TRUE(stuck->Open());
    ASSERT_TRUE(board->IsOpen());

    clpform1->Show();
    // After the click, the board is closed and emptied, and Clipboard() reports no open count. The
    // notice itself stays visible.
    clpform1->BitBtn2->Click();
    EXPECT_FALSE(board->IsOpen());
    EXPECT_FALSE(board->IsFormatAvailable(CF_TEXT));
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
    EXPECT_TRUE(clpform1->Visible()) << "the notice stays open";

    TBitmap b = picture(6, 3, clRed);
    // A full write and read after the release show that the clipboard is usable again.
    EXPECT_TRUE(ClipboardGuardWrite(b, reportNoticeNotAvailableOrEmpty));
    EXPECT_FALSE(board->IsOpen());
    EXPECT_TRUE(ClipboardGuardRead(reportNoticeNotAvailableOrEmpty));
    TBitmap got;
    Clipboard()->GetBitmap(got);
    EXPECT_TRUE(samePixels(got, b));
}

TEST_F(ClipboardGuardTest, TryAndFreeItOnAnIdleClipboardOnlyEmptiesIt) {
    board->PutTextFromOtherProgram("words");
    // With nothing holding the clipboard open, the button only empties it. The board stays closed
    // with no open count.
    clpform1->BitBtn2->Click();
    EXPECT_FALSE(board->IsFormatAvailable(CF_TEXT));
    EXPECT_FALSE(board->IsOpen());
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
}

// "Try and Free it" pressed while a writer's preparation pumps messages must not pull the access
// object from under the writer.
TEST_F(ClipboardGuardTest, FreeingDuringThePreparationStillWrites) {
    TBitmap b = picture(4, 4, clRed);
    // The preparation clicks "Try and Free it" while the write is in progress. The bitmap must
    // still arrive intact, and the board must end closed.
    EXPECT_TRUE(ClipboardGuardWrite(b, reportNoticeNotAvailableOrEmpty, [] { clpform1->BitBtn2->Click(); }));
    TBitmap got;
    ASSERT_TRUE(board->GetBitmap(got));
    EXPECT_TRUE(samePixels(got, b));
    EXPECT_FALSE(board->IsOpen());
}

} // namespace
