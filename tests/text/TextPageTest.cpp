// The "Text" tab of the started program: its commands through their own buttons and menu items,
// the text files it reads and writes, and the text drawn onto the page as a floating paste.
#include "OrvantaFixture.h"

#include "Clipboard.h"
#include "Clpfrm.h"
#include "Dialogs.h"
#include "FileIO.h"
#include "Menus.h"
#include "MessageBox.h"
#include "TBitBtn.h"
#include "TCheckBox.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TRichEdit.h"
#include "TSpeedButton.h"
#include "TestClipboardSystem.h"
#include "mydialog.h"

#include <QDialog>
#include <QFontDialog>
#include <fstream>
#include <iterator>

namespace {

// Reads the whole file as raw bytes, in binary so line ends arrive untranslated. A file that
// cannot be opened gives an empty string, which the RTF-prefix checks then count as not RTF.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Arial at the given points and colour, black by default. Tests queue it as a font dialog's answer
// and draw their expected pictures with it.
TFont arial(int points, TColor colour = clBlack) {
    TFont f;
    f.Name = "Arial";
    f.SetSize(points);
    f.Color = colour;
    return f;
}

// Each test starts on the text tab (TabSheet4) with an empty, unmodified rich-text editor in Arial
// 10. The wrap box is ticked but its menu item is not, and the cursor is the default.
class TextPageTest : public OrvantaClipboardTest {
protected:
    void SetUp() override {
        OrvantaClipboardTest::SetUp();
        Pbook1->Show();
        Pbook1->PageControl1->SetActivePage(Pbook1->TabSheet4);
        // The change handler is called directly after switching pages, so the tab's own setup runs
        // as it would when a user switches. The menu test relies on this to enable Text1.
        Pbook1->PageControl1Change(Pbook1->PageControl1);
        edit().SetPlainText(false);
        edit().SetFont(arial(10));
        edit().Lines().Clear();
        edit().SetModified(false);
        // Empty default extensions keep a queued name such as "letter" as written, so the save
        // test finds the file under the exact name it queued.
        Pbook1->SaveDialog1->SetDefaultExt("");
        Pbook1->SaveDialog1->SetInitialDir("");
        Pbook1->OpenDialog1->SetDefaultExt("");
        // The box and its menu item start out of step. The wrap test checks how the first click
        // settles that.
        Pbook1->Checkwrap->SetChecked(true);
        Pbook1->Wordwrap1->SetChecked(false);
        Screen->SetCursor(crDefault);
    }
    void TearDown() override {
        // Closed only when shown, since a test that met a held clipboard leaves the notice form
        // open.
        if (clpform1->Visible()) clpform1->Close();
        Pbook1->hidePastePanel();
        // Cleared as well as hiding the panel, so the next test does not start with a floating
        // paste on the page.
        Form3->pasteframe = false;
        OrvantaClipboardTest::TearDown();
    }
    static TRichEdit& edit() { return *Pbook1->RichEdit2; }
    // A failed read fails the test but still returns the empty bitmap, so the size checks that
    // follow also report.
    TBitmap onClipboard() const {
        TBitmap b;
        EXPECT_TRUE(board->GetBitmap(b));
        return b;
    }
    // The height one line takes in the font the rich edit reports for `points`.
    static int pitchOf(int points) {
        TBitmap probe(1, 1);
        TFont& f = probe.Canvas().Font;
        f = arial(points);
        // Points become pixels at 96 per 72, rounded to nearest. 10 points gives 13.33, so 13, and
        // 20 points gives 26.67, so 27. "Hg" spans both ascender and descender.
        f.SetHeight(int(std::lround(points * 96.0 / 72.0)));
        return probe.Canvas().TextHeight("Hg");
    }
    // Width of the whole string drawn as one run, at the same 96-per-72 pixel height as pitchOf.
    static int widthOf(const std::string& text, int points) {
        TBitmap probe(1, 1);
        probe.Canvas().Font = arial(points);
        probe.Canvas().Font.SetHeight(int(std::lround(points * 96.0 / 72.0)));
        return probe.Canvas().TextWidth(text);
    }
    // Formats characters from..from+count of the text.
    static void format(int from, int count, const std::function<void(TTextAttributes&)>& how) {
        edit().SetSelStart(from);
        edit().SetSelLength(count);
        how(edit().SelAttributes());
        // The selection is collapsed again so later reads of SelAttributes are not tied to the
        // formatted range. A line end counts as one character: in "aa\nbb\ncc", from 3 for 2 is
        // "bb".
        edit().SetSelLength(0);
    }
    // Counts pixels exactly equal to c in the half-open rectangle, Left..Right-1 by Top..Bottom-1.
    static int countIn(const TBitmap& b, TRect r, TColor c) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += b.GetPixel(x, y) == c;
        return n;
    }
    TestFolder dir;
};

// Saving writes plain text for .txt, .htm and .html in any letter case, and RTF for anything else,
// including no extension. The editor's PlainText is left at the format of the last save.
TEST_F(TextPageTest, SaveFormatFollowsTheExtensionAndPlainTextSticks) {
    edit().Lines().SetText("Hello");
    struct Case {
        const char* name;
        bool rtf;
    } cases[] = {{"notes.txt", false},
                 {"page.HTM", false},
                 {"page.html", false},
                 {"letter.doc", true},
                 {"letter", true}};
    for (const Case& c : cases) {
        ModalSeam().QueueFileName(dir.file(c.name));
        Pbook1->SpeedButton27->Click();
        // The last logged modal is the save dialog, and it proposes TEMP.RTF on every round.
        EXPECT_EQ(ModalSeam().Log().back().text, "TEMP.RTF") << "the name offered";
        const std::string bytes = fileText(dir.file(c.name));
        // A starts-with test, because rfind from position 0 can only match at 0.
        EXPECT_EQ(bytes.rfind("{\\rtf", 0) == 0, c.rtf) << c.name << ": " << bytes.substr(0, 20);
        EXPECT_NE(bytes.find("Hello"), std::string::npos) << c.name;
        EXPECT_EQ(edit().PlainText(), !c.rtf) << c.name;
    }

    // Plain text saved last: an RTF file then opens as its source.
    ModalSeam().QueueFileName(dir.file("again.txt"));
    // The menu item saves as the button does. This .txt save turns PlainText on.
    Pbook1->SaveTextFIle1->Click();
    ModalSeam().QueueFileName(dir.file("letter.doc"));
    Pbook1->OpenFile1->Click();
    EXPECT_EQ(edit().Lines()[0].rfind("{\\rtf", 0), 0u) << edit().Lines()[0];

    // Cancel writes nothing.
    ModalSeam().QueueCancel();
    Pbook1->SaveTextFIle1->Click();
    EXPECT_FALSE(std::filesystem::exists(dir.file("TEMP.RTF")));
}

// With modified text, opening first asks "Ok to clear text?" in a Tmydialog1. b2 keeps the text
// and opens no file dialog. b1 goes on to the file dialog and loads the chosen file.
TEST_F(TextPageTest, OpenAsksBeforeClearingModifiedText) {
    writeFileReplacing(dir.file("other.txt"), std::string("Other"));
    edit().Lines().SetText("Mine");
    edit().SetModified(true);
    std::vector<std::string> asked;
    // No: no dialog opens (none is queued), the text stays.
    ModalSeam().QueueScript<Tmydialog1>([&](Tmydialog1& d) {
        asked.push_back(d.l1->Caption());
        d.b2->Click();
    });
    Pbook1->SpeedButton19->Click();
    EXPECT_EQ(asked, std::vector<std::string>{"Ok to clear text?"});
    EXPECT_EQ(edit().Lines()[0], "Mine");
    // Yes: the file replaces the text.
    ModalSeam().QueueScript<Tmydialog1>([](Tmydialog1& d) { d.b1->Click(); });
    ModalSeam().QueueFileName(dir.file("other.txt"));
    Pbook1->SpeedButton19->Click();
    EXPECT_EQ(edit().Lines()[0], "Other");
}

// Copy with nothing selected shows "No lines selected" and leaves another program's clipboard text
// alone. With a selection, the menu item copies it.
TEST_F(TextPageTest, CopyNeedsASelectionAndPasteInsertsAtTheCaret) {
    board->PutTextFromOtherProgram("kept");
    edit().Lines().SetText("Hello");
    ModalSeam().QueueButton(IDOK);
    Pbook1->BitBtn42->Click();
    EXPECT_EQ(ModalSeam().Log().back().text, "No lines selected");
    std::string text;
    ASSERT_TRUE(board->GetText(text));
    EXPECT_EQ(text, "kept");

    edit().SetSelStart(1);
    edit().SetSelLength(3);
    Pbook1->CopyTexttoClipboard1->Click();
    ASSERT_TRUE(board->GetText(text));
    EXPECT_EQ(text, "ell");
    // Caret 5 is the end of "Hello", so SpeedButton20's paste appends there.
    edit().SetSelStart(5);
    Pbook1->SpeedButton20->Click();
    EXPECT_EQ(edit().Lines()[0], "Helloell");
}

// The wrap box and Wordwrap1 are kept equal and drive the editor's WordWrap. Starting from the
// setup's mismatch, the first menu click ticks both, so a menu click flips the menu's own tick and
// copies it to the box.
TEST_F(TextPageTest, WrapBoxAndMenuTickFollowEachOther) {
    TCheckBox& box = *Pbook1->Checkwrap;
    TMenuItem& menu = *Pbook1->Wordwrap1;
    struct Step {
        bool byMenu;
        bool ticked; // box, menu and word wrap after the click
    } steps[] = {{true, true}, {true, false}, {false, true}, {false, false}, {true, true}};
    EXPECT_TRUE(box.Checked());
    EXPECT_FALSE(menu.Checked());
    for (const Step& s : steps) {
        if (s.byMenu)
            menu.Click();
        else
            box.SetChecked(!box.Checked()); // a click on the box
        EXPECT_EQ(box.Checked(), s.ticked);
        EXPECT_EQ(menu.Checked(), s.ticked);
        EXPECT_EQ(edit().WordWrap(), s.ticked);
    }
}

// Text1 is enabled only while TabSheet4 is active. Each TextPanel1 click flips paneltext's
// visibility, starting from ticked and shown.
TEST_F(TextPageTest, TextMenuOnlyOnTheTextTabAndThePanelFollowsItsItem) {
    struct Case {
        TTabSheet* tab;
        bool enabled;
    } cases[] = {{Pbook1->TabSheet1, false}, {Pbook1->TabSheet4, true}, {Pbook1->TabSheet2, false}};
    for (const Case& c : cases) {
        Pbook1->PageControl1->SetActivePage(c.tab);
        Pbook1->PageControl1Change(Pbook1->PageControl1);
        EXPECT_EQ(Pbook1->Text1->Enabled(), c.enabled) << c.tab->Caption();
    }
    EXPECT_TRUE(Pbook1->TextPanel1->Checked());
    Pbook1->TextPanel1->Click();
    EXPECT_FALSE(Pbook1->paneltext->Visible());
    Pbook1->TextPanel1->Click();
    EXPECT_TRUE(Pbook1->paneltext->Visible());
}

// The font dialog (BitBtn41) and colour dialog (FontColor1) each set the editor's whole font. Text
// already typed takes both, so the attributes at caret 1 read red and 20 points.
TEST_F(TextPageTest, FontAndColourBecomeTheEditorsFont) {
    edit().Lines().SetText("Hi");
    ModalSeam().QueueFont(arial(20));
    Pbook1->BitBtn41->Click();
    ModalSeam().QueueColor(clRed);
    Pbook1->FontColor1->Click();
    EXPECT_EQ(edit().Font().Size, 20);
    EXPECT_EQ(edit().Font().Color, clRed);
    edit().SetSelStart(1);
    EXPECT_EQ(edit().SelAttributes().Color(), clRed);
    EXPECT_EQ(edit().SelAttributes().Size(), 20);
}

// The real font dialog: a user who picks only a size keeps the text's colour.
TEST_F(TextPageTest, ChoosingAFontKeepsTheTextsColour) {
    ModalSeam().QueueColor(clRed);
    Pbook1->FontColor1->Click();
    // The script works the real QFontDialog, which opens on the current font, so only the size
    // changes. Colour has no field in this dialog, so the program itself must keep it.
    ModalSeam().QueueDialog([](QDialog& d) {
        auto& fonts = static_cast<QFontDialog&>(d);
        QFont f = fonts.currentFont();
        f.setPointSize(20);
        fonts.setCurrentFont(f);
        d.accept();
    });
    Pbook1->BitBtn41->Click();
    EXPECT_EQ(edit().Font().Size, 20);
    EXPECT_EQ(edit().Font().Name, "Arial");
    EXPECT_EQ(edit().Font().Color, clRed);
}

// With no floating paste, PrintText1 after SpeedButton15 leaves the page exactly as it was, red
// test pixel included.
TEST_F(TextPageTest, PrintTextWithoutAPasteLeavesThePageAlone) {
    page().SetPixel(5, 5, clRed);
    const TBitmap before = page();
    Pbook1->SpeedButton15->Click();
    Pbook1->PrintText1->Click();
    EXPECT_TRUE(samePixels(page(), before));
}

// BitBtn38 with an empty editor draws nothing. The page, the tab and the cursor stay as they were,
// and the clipboard still holds text.
TEST_F(TextPageTest, EmptyTextChangesNothing) {
    board->PutTextFromOtherProgram("kept");
    const TBitmap before = page();
    Pbook1->BitBtn38->Click();
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(Pbook1->PageControl1->ActivePage(), Pbook1->TabSheet4);
    EXPECT_TRUE(samePixels(page(), before));
    std::string text;
    EXPECT_TRUE(board->GetText(text));
}

// CopytoPaint1 draws the text into a bitmap as wide as the editor and one 10-point pitch high,
// then puts it on the clipboard. It switches to TabSheet1 and floats the bitmap there as a paste.
TEST_F(TextPageTest, OneLineIsAsWideAsTheEditorAndOnePitchHighAndFloatsOnPaint) {
    edit().Lines().SetText("Hi");
    Pbook1->CopytoPaint1->Click();
    const TBitmap drawn = onClipboard();
    EXPECT_EQ(drawn.Width(), edit().Width());
    EXPECT_EQ(drawn.Height(), pitchOf(10));
    // Unsmoothed letters: black on pure white, nothing between.
    EXPECT_GT(countColour(drawn, clBlack), 10);
    EXPECT_EQ(countColour(drawn, clBlack) + countColour(drawn, clWhite), drawn.Width() * drawn.Height());
    EXPECT_EQ(Pbook1->PageControl1->ActivePage(), Pbook1->TabSheet1);
    EXPECT_TRUE(Form3->pasteframe);
    EXPECT_TRUE(Pbook1->pastepanel1->Visible());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_GT(countColour(page(), clBlack), 10) << "the text floats on the page";
}

TEST_F(TextPageTest, ALargerSecondLineSetsThePitchFromThereOn) {
    edit().Lines().SetText("aa\nbb\ncc");
    // Characters 3 and 4 are "bb", the second line.
    format(3, 2, [](TTextAttributes& a) { a.SetSize(20); });
    Pbook1->BitBtn38->Click();
    // Rows at 0, the first pitch, then the first pitch plus the larger; the larger never shrinks.
    EXPECT_EQ(onClipboard().Height(), pitchOf(10) + 2 * pitchOf(20));
}

// Three lines, the middle one and its line end in 20 points, the others in 10: the picture is
// each character drawn in its own size, one after the other, at the rows the pitches give; a line
// after the larger one starts with a small letter again. With word wrap off and on.
TEST_F(TextPageTest, EachCharacterIsDrawnInItsOwnAttributes) {
    edit().Lines().SetText("ab\nCD\nef");
    format(3, 3, [](TTextAttributes& a) { a.SetSize(20); });
    const struct {
        const char* text;
        int points, top;
    } lines[] = {{"ab", 10, 0}, {"CD", 20, pitchOf(10)}, {"ef", 10, pitchOf(10) + pitchOf(20)}};
    // Both rounds must give the same picture, so wrapping short lines changes nothing.
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "word wrap on" : "word wrap off");
        // Each click moves to TabSheet1, so the text tab is made active again before the next
        // round.
        Pbook1->PageControl1->SetActivePage(Pbook1->TabSheet4);
        Pbook1->Checkwrap->SetChecked(wrap);
        Pbook1->BitBtn38->Click();
        const TBitmap drawn = onClipboard();
        ASSERT_EQ(drawn.Height(), pitchOf(10) + 2 * pitchOf(20));
        // The expected picture places each character separately, advancing by its own width, so no
        // pair is kerned. The drawn text must match that placement pixel for pixel.
        TBitmap expected(drawn.Width(), drawn.Height());
        TCanvas& c = expected.Canvas();
        for (const auto& line : lines) {
            c.Font = arial(line.points);
            c.Font.SetHeight(int(std::lround(line.points * 96.0 / 72.0)));
            int x = 0;
            for (const char* ch = line.text; *ch; ++ch) {
                c.TextOut(x, line.top, std::string(1, *ch));
                x += c.TextWidth(std::string(1, *ch));
            }
        }
        EXPECT_TRUE(samePixels(drawn, expected));
        Pbook1->hidePastePanel();
    }
}

// Forty "word " runs, 200 characters with the trailing space, are wider than the editor. Wrapped,
// the height is one 10-point pitch per row the editor displays. Unwrapped, there is one row as
// wide as the whole line.
TEST_F(TextPageTest, LongLinesWidenOrWrap) {
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word ";
    edit().Lines().SetText(words);
    const int full = widthOf(words, 10);
    ASSERT_GT(full, edit().Width());

    // Word wrap on: the paragraph is drawn in the rows the editor shows.
    const size_t rows = edit().displayLines().size();
    // Guards the premise that wrap, switched on by the setup, really breaks the paragraph.
    ASSERT_GE(rows, 2u);
    Pbook1->BitBtn38->Click();
    EXPECT_EQ(onClipboard().Height(), int(rows) * pitchOf(10));
    EXPECT_EQ(onClipboard().Width(), edit().Width());
    Pbook1->hidePastePanel();

    // Word wrap off: one row, the bitmap widened to the line.
    Pbook1->PageControl1->SetActivePage(Pbook1->TabSheet4);
    Pbook1->Checkwrap->SetChecked(false);
    Pbook1->BitBtn38->Click();
    EXPECT_EQ(onClipboard().Height(), pitchOf(10));
    EXPECT_EQ(onClipboard().Width(), full);
}

// When another program holds the clipboard, clpform1 shows the notice. Once the clipboard is
// released it still has that program's text, and the cursor is back to default.
TEST_F(TextPageTest, AHeldClipboardGivesTheNotice) {
    edit().Lines().SetText("Hi");
    board->PutTextFromOtherProgram("theirs");
    board->SetHeldByOtherProgram(true);
    Pbook1->BitBtn38->Click();
    EXPECT_TRUE(clpform1->Visible());
    EXPECT_EQ(clpform1->Label1->Caption(), "Clipboard Not Available or Empty");
    board->SetHeldByOtherProgram(false);
    std::string text;
    EXPECT_TRUE(board->GetText(text));
    EXPECT_EQ(text, "theirs");
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

} // namespace
