// Tarnwick's real start-up sequence, headless.
#include "Application.h"
#include "LayoutCheck.h"
#include "Menus.h"
#include "ModalTesting.h"
#include "ProgramFolder.h"
#include "Screen.h"
#include "TarnwickProgram.h"
#include "TestFolder.h"
#include "mn1.h"
#include "velmorafrm.h"

#include <QTimer>

namespace {

// Starts the program once for the whole suite, not per test, so each test looks at the same
// started program; the test that runs the loop comes last, as it ends that program.
class TarnwickStartup : public TModalTest {
protected:
    static void SetUpTestSuite() {
        // Static, so the folder outlives every test in the suite and the program's root stays
        // valid throughout.
        static TestFolder folder;
        ProgramFolder::SetRoot(folder.path());
        // Set before the start, because the start window is centred on the screen and the first
        // test checks its bounds against this size.
        Screen->SetSize(1024, 768);
        quickview::StartTarnwick();
    }
};

TEST_F(TarnwickStartup, CreatesTheStartWindowFirstAndTheScreensInOrder) {
    const char* order[] = {"mn",       "Mainfrm",     "Aboutform",        "AnimCap1",     "Helpfrm",
                           "listcpy2", "prepforproj", "Screengrabberfrm", "MainForm",     "picform1",
                           "Soundfrm", "wizfrm",      "seriesfrm2",       "preference1",  "Soundfrm2",
                           "bkgfrm",   "sprform",     "framecomposerfrm", "editframefrm", "newtargetfrm",
                           "jpop1",    "mydialog1"};
    const auto& forms = Application->Forms();
    // The counts must match first, so the loop below never reads past the end of `order`.
    ASSERT_EQ(forms.size(), std::size(order));
    for (size_t i = 0; i < forms.size(); ++i)
        EXPECT_EQ(forms[i]->Name(), order[i]) << "window " << i + 1;
    EXPECT_EQ(Application->Title(), "Velmora");
    EXPECT_EQ(Application->MainForm(), quickview::mn);
    // The window at index 1 is the same object as the global, not just a window with the same
    // name.
    EXPECT_EQ(forms[1], quickview::Mainfrm);
    EXPECT_EQ(quickview::mn->Caption(), "Velmora Quick View");
    // The trailing space is part of the caption and is compared exactly.
    EXPECT_EQ(quickview::Mainfrm->Caption(), "Velmora ");
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(quickview::mn->BoundsRect(), Bounds(279, 231, 466, 307));
}

// Gathers the faults of every window into one string, so a failure lists all of them at once;
// "panlbut" may run past its parent at the first size.
TEST_F(TarnwickStartup, NoCaptionOfAnyWindowIsCutOrCovered) {
    std::string faults;
    for (TCustomForm* f : Application->Forms())
        for (const std::string& fault : layoutcheck::Faults(f, {"panlbut"})) // slides under its arrows
            faults += fault + "\n";
    EXPECT_EQ(faults, "");
}

TEST_F(TarnwickStartup, MainWindowShowsAllNineMenusOnTwoRows) {
    auto* form = quickview::Mainfrm;
    TMenuBarHost* bar = form->MainMenu1->MenuBar();
    // The width fixes the client width, and with it how many menu rows the nine items need.
    ASSERT_EQ(form->Width(), 404);
    ASSERT_EQ(form->MainMenu1->Items()->Count(), 9);
    int rows = bar->RowsFor(form->ClientWidth());
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(form->MenuHeight(), rows * TMenuBarHost::kRowHeight);
    int shown = 0;
    // An item counts only if its row can be seen in the window and its whole geometry lies inside
    // the row, so an item clipped at the row's edge is not counted.
    for (QMenuBar* row : bar->Rows())
        if (row->isVisibleTo(form->Window()))
            for (QAction* a : row->actions())
                if (row->rect().contains(row->actionGeometry(a))) ++shown;
    EXPECT_EQ(shown, 9);
}

TEST_F(TarnwickStartup, ZClosingTheStartWindowEndsTheLoop) {
    bool shown = false;
    // A zero-delay timer fires only once Run has started the loop, so the window states are read
    // from the running program.
    QTimer::singleShot(0, [&] {
        shown = quickview::mn->Visible() && !quickview::Mainfrm->Visible();
        quickview::mn->Close();
    });
    bool stuck = false;
    // Guard: if closing the start window does not end the loop, this ends it after ten seconds and
    // sets `stuck`, so the test fails instead of hanging.
    QTimer::singleShot(10000, [&] {
        stuck = true;
        Application->Terminate();
    });
    Application->Run();
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
