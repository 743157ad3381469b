// The floating paste on the started program's page, driven through the paste panel's own
// buttons and the page's mouse events, over an in-memory clipboard.
#include "PasteFixture.h"

#include "BmpCodec.h"
#include "Clpfrm.h"
#include "Palette.h"
#include "QtClipboardSystem.h"
#include "TCheckBox.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TSpinButton.h"
#include "TSpinEdit.h"
#include "cliprotate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Every test runs on the started program's Pbook1 and Form3 through PasteFixture's helpers: the
// page and undo images, withClip, holedClip and the down/move/up mouse events on the page.
class PasteTest : public PasteFixture {};

TEST_F(PasteTest, WhiteInTheClipShowsThePageAndTheFirstRedrawMovesOnePixel) {
    loadStripes(60, 40);
    const TBitmap under = page();
    const TBitmap clip = holedClip();
    putOnClipboard(clip);
    // The paste must clear this flag (checked just below), so a capture left half done cannot act
    // on the pasted clip.
    Pbook1->cappaste = true; // a template capture abandoned by choosing a tool
    Pbook1->butpaste->Click();
    EXPECT_FALSE(Pbook1->cappaste);
    EXPECT_TRUE(Pbook1->pastepanel1->Visible());
    EXPECT_TRUE(Pbook1->ppanel->Visible());
    EXPECT_TRUE(Form3->pasteframe);
    EXPECT_EQ(Form3->toolcode, 0);
    EXPECT_EQ(Pbook1->pasteOrigin(), (TPoint{0, 0})); // the unscrolled page's corner
    // Drawn at the origin; the dashed frame lies over the page, not in it.
    EXPECT_TRUE(samePixels(page(), withClip(under, clip, {0, 0})));
    // The undo image is the page as it was before the paste, so Undo after Done removes the paste
    // whole.
    EXPECT_TRUE(samePixels(undo(), under));
    EXPECT_TRUE(Pbook1->pasteFrameShape->Visible());

    // Right then left would cancel out, so finding the clip at (1, 1) rather than (0, 0) shows
    // that the first redraw after the paste shifts it one pixel right and down, and hides the
    // dashed frame.
    Pbook1->paste1right->Click();
    Pbook1->paste1left->Click();
    EXPECT_TRUE(samePixels(page(), withClip(under, clip, {1, 1})));
    EXPECT_FALSE(Pbook1->pasteFrameShape->Visible());

    // "Done" leaves the paste as last drawn, without a frame pixel; Undo removes it.
    Pbook1->SpeedButton3->Click();
    EXPECT_FALSE(Pbook1->pastepanel1->Visible());
    EXPECT_FALSE(Form3->pasteframe);
    EXPECT_TRUE(samePixels(page(), withClip(under, clip, {1, 1})));
    Pbook1->undoptb1Click(Pbook1);
    EXPECT_TRUE(samePixels(page(), under));
}

TEST_F(PasteTest, DoneRightAfterThePasteLeavesNoFramePixel) {
    const TBitmap clip = holedClip();
    putOnClipboard(clip);
    Pbook1->butpaste->Click();
    Pbook1->SpeedButton3->Click();
    // With no loadStripes call the page stays blank, so a fresh 450 x 250 bitmap stands for the
    // page under the paste.
    EXPECT_TRUE(samePixels(page(), withClip(TBitmap(450, 250), clip, {0, 0})));
    EXPECT_FALSE(Pbook1->pasteFrameShape->Visible());
}

TEST_F(PasteTest, ADragLeavesTheUndoImageWithTheClipAtTheLastPlace) {
    loadStripes(120, 90);
    const TBitmap under = page();
    const TBitmap clip = holedClip();
    putOnClipboard(clip);
    Pbook1->butpaste->Click();
    Pbook1->dragbox1->SetChecked(true); // a drag erases its trail all the same
    // Grabbing at (5, 5) and letting go at (45, 35) moves the paste by 40 x 30 from (1, 1), which
    // gives the (41, 31) checked below.
    down(5, 5);
    EXPECT_TRUE(Pbook1->pastedragging);
    move(25, 15);
    move(45, 35);
    EXPECT_EQ(Pbook1->coord1->Caption(), "45:35");
    EXPECT_TRUE(Pbook1->coord1->Visible());
    up(45, 35);
    EXPECT_FALSE(Pbook1->pastedragging);
    EXPECT_TRUE(samePixels(page(), withClip(under, clip, {41, 31})));

    // The buttons and spins leave trails while "Drag" is ticked.
    Pbook1->paste1dn->Click();
    // Down on this spin moves the paste 10 to the right. With Drag ticked, each earlier copy
    // stays: (41, 31), then (41, 32) after "down", then (51, 32).
    Pbook1->LRedit1->DownClick();
    TBitmap trail = withClip(under, clip, {41, 31});
    trail = withClip(trail, clip, {41, 32});
    EXPECT_TRUE(samePixels(page(), withClip(trail, clip, {51, 32})));
    // With Drag unticked, the up spin moves the paste 10 up to (51, 22) and redraws from the undo
    // image, so the two trail copies are gone.
    Pbook1->dragbox1->SetChecked(false);
    Pbook1->UDedit1->UpClick();
    EXPECT_TRUE(samePixels(page(), withClip(under, clip, {51, 22})));
}

TEST_F(PasteTest, PasteFrameTakesTheEventsWhateverTheTool) {
    const TBitmap clip = holedClip();
    putOnClipboard(clip);
    Pbook1->butpaste->Click();
    Form3->toolcode = 5; // a rectangle would be drawn if the events reached the tool
    down(5, 5);
    // The hand cursor shows the press went to the paste and not to the rectangle tool.
    EXPECT_EQ(Pbook1->ptbox1->Cursor(), crHandPoint);
    move(80, 60);
    up(80, 60);
    // The paste starts at (1, 1), and the drag of 75 x 55 puts it at (76, 56) on an otherwise
    // blank page.
    EXPECT_TRUE(samePixels(page(), withClip(TBitmap(450, 250), clip, {76, 56})));
}

TEST_F(PasteTest, OnlyAPressStrictlyInsideThePasteGrabsIt) {
    // The paste sits at (1, 1), 12 x 8: its border is x = 1 and 13, y = 1 and 9.
    struct Case {
        int x, y;
        bool grabs;
    } cases[] = {{5, 5, true},   {2, 2, true},  {12, 8, true}, {1, 5, false},
                 {13, 5, false}, {5, 1, false}, {5, 9, false}, {100, 100, false}};
    // Each case pastes afresh, and Done at its end clears the frame so the next press starts from
    // the same state.
    for (const Case& c : cases) {
        putOnClipboard(holedClip());
        Pbook1->butpaste->Click();
        down(c.x, c.y);
        EXPECT_EQ(Pbook1->pastedragging, c.grabs) << c.x << "," << c.y;
        EXPECT_EQ(Form3->pasteframe, c.grabs) << c.x << "," << c.y;
        EXPECT_EQ(Pbook1->pasteFrameShape->Visible(), c.grabs) << c.x << "," << c.y;
        up(c.x, c.y);
        Pbook1->SpeedButton3->Click();
    }
    // After a click outside, the panel's buttons take the paste up again.
    putOnClipboard(holedClip());
    Pbook1->butpaste->Click();
    // A click well outside drops the frame, but the paste itself stays live for the panel.
    click(200, 200);
    EXPECT_FALSE(Form3->pasteframe);
    Pbook1->paste1right->Click();
    EXPECT_TRUE(Form3->pasteframe);
}

TEST_F(PasteTest, SizeSpinsStopAtTenAndInitialSizePutsTheClipBack) {
    TBitmap clip(12, 12);
    clip.Canvas().Brush.SetColor(clBlue);
    clip.Canvas().FillRect(Rect(0, 0, 12, 12));
    putOnClipboard(clip);
    Pbook1->butpaste->Click();
    // Each press takes one pixel off the drawn width, from 12 to 11 to 10. The third press stays
    // at 10, and the count of blue pixels follows width times 12.
    for (int want : {11, 10, 10}) {
        Pbook1->pwedit1->DownClick();
        EXPECT_EQ(Pbook1->sizedwidth, want);
        EXPECT_EQ(Pbook1->sizedheight, 12);
        EXPECT_TRUE(Pbook1->pastesized);
        EXPECT_EQ(countColour(page(), clBlue), want * 12);
    }
    // From 10 x 12, the zoom spin up followed by the height spin down ends at 11 x 12.
    Pbook1->pastezoomedit1->UpClick();
    Pbook1->phedit1->DownClick();
    EXPECT_EQ(Pbook1->sizedwidth, 11);
    EXPECT_EQ(Pbook1->sizedheight, 12);
    // Initial Size clears pastesized and redraws the clip at its own 12 x 12, at (1, 1).
    Pbook1->SpeedButton1->Click();
    EXPECT_FALSE(Pbook1->pastesized);
    EXPECT_TRUE(samePixels(page(), withClip(TBitmap(450, 250), clip, {1, 1})));
}

TEST_F(PasteTest, OnlyTwoDifferent256ColourPalettesAreMapped) {
    const PALETTEENTRY odd{10, 200, 30, 0};
    PALETTEENTRY standard;
    GetPaletteEntries(DefaultPalette256(), 40, 1, &standard);
    struct Case {
        const char* what;
        bool palettePage, paletteClip, oddClip;
        PALETTEENTRY after; // the clip's entry 40 once pasted
    } cases[] = {
        {"another palette: mapped", true, true, true, standard},
        {"the same palette", true, true, false, standard},
        {"a true-colour page", false, true, true, odd},
    };
    // Entry 40 of the pasted clip's palette shows whether the clip was mapped to the page's
    // palette. Only an 8-bit page whose palette differs from the clip's changes it. A true-colour
    // page keeps the clip's odd entry.
    for (const Case& c : cases) {
        TBitmap p(40, 30, c.palettePage ? pf8bit : pf24bit);
        if (c.palettePage) p.SetPalette(DefaultPalette256());
        Pbook1->ptbox1->Picture().Assign(p);
        Pbook1->initpages();
        TBitmap clip(8, 8, pf8bit);
        // The clip gets its own copy of the default palette, and only entry 40 differs in the
        // "odd" cases.
        HPALETTE own = CreatePalette(DefaultPalette256()->entries);
        if (c.oddClip) SetPaletteEntries(own, 40, 1, &odd);
        clip.SetPalette(own);
        putOnClipboard(clip);
        Pbook1->butpaste->Click();
        PALETTEENTRY e;
        // The clip as pasted is read back from clpmap1's picture, not from the clipboard.
        ASSERT_EQ(GetPaletteEntries(Pbook1->clpmap1->Picture().Bitmap().Palette(), 40, 1, &e), 1) << c.what;
        EXPECT_EQ(e, c.after) << c.what;
        Pbook1->SpeedButton3->Click();
    }
}

// Another program's 256-colour picture, offered through the system clipboard, pasted on a page
// of 256 greys: the clip takes the page's palette and every pasted pixel is the page's grey
// nearest to the clip's colour.
TEST_F(PasteTest, AColourfulClipFromAnotherProgramTakesTheGreyPagesPalette) {
    std::vector<PALETTEENTRY> greys(256), colours(256);
    for (int i = 0; i < 256; ++i) {
        greys[size_t(i)] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
        colours[size_t(i)] = {std::uint8_t(i), std::uint8_t(i * 3), std::uint8_t(255 - i), 0};
    }
    TBitmap grey(60, 40, pf8bit);
    grey.SetPalette(CreatePalette(greys));
    // Every page pixel is index 128 of the grey ramp.
    std::fill_n(grey.Bits(), grey.BytesPerLine() * grey.Height(), 128);
    Pbook1->ptbox1->Picture().Assign(grey);
    Pbook1->initpages();
    TBitmap colourful(32, 8, pf8bit);
    colourful.SetPalette(CreatePalette(colours));
    // Indices x + 32 * y cover 0 to 255 once each across the 32 x 8 clip, so every colour of the
    // clip's palette gets pasted.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            colourful.ScanLine(y)[x] = std::uint8_t(x + 32 * y);
    const std::vector<std::uint8_t> file = WriteBmp(colourful);
    // The paste reads through the Qt clipboard here, so the clip arrives as the image/bmp bytes of
    // a file written by WriteBmp. The test board is put back right after the paste.
    SetClipboardSystem(std::make_shared<QtClipboardSystem>());
    auto* offered = new QMimeData;
    offered->setData("image/bmp",
                     QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size())));
    QGuiApplication::clipboard()->setMimeData(offered);

    Pbook1->butpaste->Click();
    SetClipboardSystem(board);
    ASSERT_EQ(clip().PixelFormat(), pf8bit);
    // Only entries 1 to 254 are compared with the grey ramp.
    for (int i = 1; i <= 254; ++i)
        ASSERT_EQ(clip().Palette()->entries[size_t(i)], greys[size_t(i)]) << i;
    EXPECT_EQ(page().PixelFormat(), pf8bit);
    EXPECT_EQ(page().Palette()->entries, greys);
    const TPoint o = Pbook1->pasteOrigin();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) {
            // Each pasted page index must equal the grey nearest to the clip's pixel colour at the
            // same offset from the paste origin.
            const int nearest = GetNearestPaletteIndex(page().Palette(), clip().GetPixel(x, y));
            ASSERT_EQ(page().ScanLine(o.y + y)[o.x + x], nearest) << x << "," << y;
        }
    Pbook1->SpeedButton3->Click();
}

TEST_F(PasteTest, ScrollingThePageKeepsThePasteOnItsPixels) {
    loadStripes(900, 700);
    const TBitmap under = page();
    const TBitmap clip = holedClip();
    putOnClipboard(clip);
    Pbook1->butpaste->Click();
    Pbook1->ScrollBox1->VertScrollBar().SetPosition(50);
    Pbook1->ScrollBox1->HorzScrollBar().SetPosition(30);
    // After scrolling, the origin for a new paste becomes the scrolled corner, (30, 50).
    EXPECT_EQ(Pbook1->pasteOrigin(), (TPoint{30, 50}));
    // The live paste keeps its page pixels: (1, 1) after the first redraw plus one to the right
    // gives (2, 1), not a jump to the new origin.
    Pbook1->paste1right->Click();
    EXPECT_TRUE(samePixels(page(), withClip(under, clip, {2, 1})));
}

TEST_F(PasteTest, RotateClipTurnsTheClipboardPictureEachTimeAndKeepsIt) {
    const TBitmap clip = holedClip();
    putOnClipboard(clip);
    Pbook1->butpaste->Click();
    Pbook1->pasterotedit1->SetValue(30);
    Pbook1->SpeedButton18->Click();
    const TBitmap once = page();
    TBitmap turned = clip;
    TQuietProgress bar;
    // The expected picture is the same 30 degree turn done directly, with a quiet progress bar.
    rotateclip(turned, 30, bar);
    EXPECT_TRUE(samePixels(once, withClip(TBitmap(450, 250), turned, {0, 0})));
    EXPECT_TRUE(samePixels(onClipboard(), clip));
    // A second press turns the clipboard picture again rather than the turned one, so the page
    // matches the first result and the clipboard still holds the original.
    Pbook1->SpeedButton18->Click();
    EXPECT_TRUE(samePixels(page(), once));
    EXPECT_TRUE(samePixels(onClipboard(), clip));
    EXPECT_TRUE(samePixels(undo(), TBitmap(450, 250)));
}

// A paste that never started leaves the panel up over an undo image from before the last
// strokes: nothing on it may bring that image back or capture over it.
TEST_F(PasteTest, AfterAFailedStartThePanelChangesNothing) {
    for (const char* start : {"empty", "announced", "held"}) {
        SCOPED_TRACE(start);
        // Each way of failing restarts from OrvantaTest's set-up, so the previous loop's panel and
        // page state cannot carry over.
        OrvantaTest::SetUp();
        const std::string how = start;
        Clipboard()->Clear();
        // "announced" offers a bitmap format with no bitmap behind it. "held" makes the clipboard
        // unavailable, which shows clpform1 instead of the scripted dialog.
        if (how == "announced") Clipboard()->AnnounceFormat(CF_BITMAP);
        if (how == "held") board->SetHeldByOtherProgram(true);
        std::string said;
        // The scripted answer keeps the dialog's text for the check below and dismisses it with
        // b1.
        if (how != "held")
            ModalSeam().QueueScript<Tmydialog1>([&](Tmydialog1& d) {
                said = d.l1->Caption();
                d.b1->Click();
            });
        page().SetPixel(30, 30, clRed); // a stroke made after the undo image was taken
        const TBitmap before = page();
        if (how == "held") {
            Pbook1->butpaste->Click();
            EXPECT_TRUE(clpform1->Visible());
            EXPECT_EQ(clpform1->Label1->Caption(), "Clipboard Not Available or Empty");
            clpform1->BitBtn1->Click();
            board->SetHeldByOtherProgram(false);
        } else {
            // An empty clipboard passes the guard; the read then finds no picture.
            EXPECT_THROW(Pbook1->butpaste->Click(), EAbort);
            EXPECT_EQ(said, "Clipboard empty or unavailable");
            EXPECT_FALSE(clpform1->Visible());
        }
        // Set after the failure, so Done must clear the flag even though no paste is live.
        Pbook1->cappaste = true; // as a template capture would have set it
        EXPECT_TRUE(Pbook1->pastepanel1->Visible());
        // Every panel button, spin and page drag is tried once. Any of them drawing, restoring the
        // stale undo image or capturing would change the page or the clipboard checked at the end.
        for (TControl* c :
             std::initializer_list<TControl*>{Pbook1->SpeedButton1, Pbook1->paste1left, Pbook1->paste1right,
                                              Pbook1->paste1up, Pbook1->paste1dn, Pbook1->SpeedButton18})
            c->Click();
        for (TSpinButton* s :
             {Pbook1->pastezoomedit1, Pbook1->pwedit1, Pbook1->phedit1, Pbook1->UDedit1, Pbook1->LRedit1}) {
            s->UpClick();
            s->DownClick();
        }
        // Forcing the frame on sends the following mouse events to the paste handling rather than
        // to a tool.
        Form3->pasteframe = true;
        down(5, 5);
        move(40, 40);
        up(40, 40);
        Pbook1->SpeedButton3->Click();
        EXPECT_FALSE(Pbook1->cappaste);
        EXPECT_TRUE(samePixels(page(), before));
        // The clipboard must still hold no bitmap, so nothing was captured during the attempts.
        EXPECT_FALSE(board->GetBitmap(*std::make_unique<TBitmap>()));
    }
}

} // namespace
