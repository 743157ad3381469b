/*
 * Checks form behaviour through the Application and Screen globals: how often show and activate
 * events run, CreateForm and the main form, closing and the run loop, centring, screen capture,
 * alignment, resize and paint events, and which button takes a key. The fixture resets Application
 * before and after each test. It also clears any screen size a test set, so forms made by
 * CreateForm and sizes from SetSize do not carry over. Modal runs are driven by
 * ModalSeam().QueueScript, whose callback sends the keys that end ShowModal.
 */
#include "Application.h"
#include "Forms.h"
#include "Keys.h"
#include "ModalTesting.h"
#include "Screen.h"
#include "TButton.h"
#include "TEdit.h"
#include "TPanel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FormTest : public TModalTest {
protected:
    void SetUp() override {
        TModalTest::SetUp();
        // Resetting first lets the first CreateForm in a test become the main form.
        Application->Reset();
    }
    void TearDown() override {
        Application->Reset();
        // ClearSize undoes the Screen->SetSize calls made by the centring and capture tests.
        Screen->ClearSize();
        TModalTest::TearDown();
    }
};

TEST_F(FormTest, ShowingAVisibleFormDoesNotRunOnShowAgain) {
    TForm f;
    int shows = 0, activations = 0;
    f.OnShow = [&](TObject*) { ++shows; };
    f.OnActivate = [&](TObject*) { ++activations; };
    f.Show();
    // A second Show, or SetVisible(true), on a visible form runs neither OnShow nor OnActivate
    // again.
    f.Show();
    f.SetVisible(true);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(activations, 1);
    f.Hide();
    // Only after Hide does Show run OnShow again, which brings the count to 2.
    f.Show();
    EXPECT_EQ(shows, 2);
}

// The global is declared before TFirst is complete, so the constructor's handler can compare it
// with this.
struct TFirst;
TFirst* First = nullptr;
struct TFirst : TForm {
    TFirst() {
        // OnCreate records whether the global already points at this form, which holds only if
        // CreateForm assigns the pointer before OnCreate runs.
        OnCreate = [this](TObject*) { sawSelf = (First == this); };
    }
    bool sawSelf = false;
};

TEST_F(FormTest, CreateFormSetsTheGlobalBeforeOnCreateAndFirstIsMain) {
    TForm* second = nullptr;
    // CreateForm makes a form of the pointer's own type, stores it in that pointer, and makes the
    // first form created the main form.
    Application->CreateForm(First);
    Application->CreateForm(second);
    EXPECT_TRUE(First->sawSelf);
    EXPECT_EQ(Application->MainForm(), First);
    // Deleting the main form clears MainForm() to null.
    delete second;
    delete First;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormTest, ClosingASecondaryFormHidesItUnlessItsHandlerRefuses) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    other->Show();
    bool refuse = true;
    // Setting can to false in OnCloseQuery stops Close, so the form stays visible.
    other->OnCloseQuery = [&](TObject*, bool& can) { can = !refuse; };
    other->Close();
    EXPECT_TRUE(other->Visible());
    refuse = false;
    // Once accepted, closing a secondary form only hides it, and the application is not
    // terminated.
    other->Close();
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(Application->Terminated());
    delete other;
    delete main;
}

TEST_F(FormTest, ClosingTheMainFormEndsTheLoopUnlessRefused) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    int closes = 0;
    bool refuse = true;
    main->OnClose = [&](TObject*, TCloseAction& a) {
        ++closes;
        // caNone in OnClose cancels closing the main form, so the loop keeps running.
        if (refuse) a = caNone;
    };
    // The first close is refused and the loop goes on; the second ends it.
    QTimer::singleShot(0, [&] {
        main->Close();
        EXPECT_FALSE(Application->Terminated());
        refuse = false;
        // The second Close is posted on a new timer, so it runs on a later pass of the loop, after
        // the refused close has returned.
        QTimer::singleShot(0, [&] { main->Close(); });
    });
    // The guard ends Run after five seconds if closing the main form does not.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { Application->Terminate(); });
    guard.start(5000);
    Application->Run();
    // The guard is still active, so it never fired and Run ended through the second Close.
    EXPECT_TRUE(guard.isActive()) << "the loop ended only through the guard";
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(Application->Terminated());
    delete main;
}

TEST_F(FormTest, CentringUsesTheScreenSizeAndTruncatingHalves) {
    // Halves are truncated. The screen 801x481 halves to 400 and 240 and the form 467x307 to 233
    // and 153, which gives Left 167 and Top 87.
    Screen->SetSize(801, 481);
    TForm f;
    f.SetBounds(0, 0, 467, 307);
    f.CenterOnScreen();
    EXPECT_EQ(f.Left(), 400 - 233);
    EXPECT_EQ(f.Top(), 240 - 153);
}

// A capture of part of the screen is that part of the whole screen's picture, cut to the screen
// with its corner moved into it.
TEST_F(FormTest, ScreenCaptureOfAnAreaIsThatPartOfTheWholeScreen) {
    Screen->SetSize(400, 300);
    TForm f;
    f.SetBounds(40, 30, 100, 80);
    f.SetColor(clRed);
    TPanel p(&f, &f);
    p.SetBounds(10, 10, 30, 20);
    p.SetColor(clBlue);
    f.Show();
    // Lets the form paint before the screen is captured.
    Application->ProcessMessages();
    TBitmap whole = Screen->Capture();
    ASSERT_EQ(whole.Width(), 400);
    ASSERT_EQ(whole.Height(), 300);
    struct Case {
        // area is the rectangle asked for in screen coordinates; part is what it should hold once
        // cut to the 400x300 screen. For example, -10,-5 sized 70x60 spans -10..60 and -5..55 and
        // is cut to 0,0..60,55.
        TRect area, part;
    } cases[] = {
        {Bounds(45, 35, 60, 50), Bounds(45, 35, 60, 50)},     // inside, over the form and its panel
        {Bounds(-10, -5, 70, 60), Rect(0, 0, 60, 55)},        // off the top left
        {Bounds(380, 280, 50, 50), Rect(380, 280, 400, 300)}, // off the bottom right
        {Bounds(500, 500, 10, 10), Rect(400, 300, 400, 300)}, // off the screen: nothing
    };
    for (const Case& c : cases) {
        TBitmap part = Screen->Capture(c.area);
        ASSERT_EQ(part.Width(), c.part.Width());
        ASSERT_EQ(part.Height(), c.part.Height());
        int differing = 0;
        // Compares every captured pixel with the whole picture, offset by part's corner, and
        // counts the pixels that differ.
        for (int y = 0; y < part.Height(); ++y)
            for (int x = 0; x < part.Width(); ++x)
                differing += part.GetPixel(x, y) != whole.GetPixel(c.part.Left + x, c.part.Top + y);
        EXPECT_EQ(differing, 0) << c.area.Left << "," << c.area.Top;
    }
    // The corner of the first area lands on the red form, and 55,45 lands on the blue panel.
    EXPECT_EQ(Screen->Capture(Bounds(45, 35, 60, 50)).GetPixel(0, 0), clRed);
    EXPECT_EQ(Screen->Capture(Bounds(55, 45, 5, 5)).GetPixel(0, 0), clBlue);
}

TEST_F(FormTest, ClientAreaFollowsFrameAndAlignedChildrenFillIt) {
    TForm f;
    f.SetBorderStyle(bsSizeable);
    f.SetBounds(10, 10, 400, 300);
    auto* top = new TPanel(&f, &f);
    top->SetHeight(40);
    top->SetAlign(alTop);
    auto* bottom = new TPanel(&f, &f);
    bottom->SetHeight(20);
    bottom->SetAlign(alBottom);
    auto* client = new TPanel(&f, &f);
    client->SetAlign(alClient);
    // The sizeable frame takes room from the 400x300 outer size, so the client area is smaller in
    // both directions.
    int cw = f.ClientWidth(), ch = f.ClientHeight();
    EXPECT_LT(cw, 400);
    EXPECT_LT(ch, 300);
    // The top panel takes the first 40 rows and the bottom panel the last 20; the client panel
    // fills the rest, which is 60 rows fewer than the client height.
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, cw, 40));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, ch - 20, cw, 20));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 40, cw, ch - 60));
    // Setting the client size gives that client area; the aligned children follow.
    f.SetClientWidth(128);
    f.SetClientHeight(386);
    EXPECT_EQ(f.ClientWidth(), 128);
    EXPECT_EQ(f.ClientHeight(), 386);
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 40, 128, 386 - 60));
    // Hiding an aligned panel gives its room to the others.
    top->Hide();
    // With the top panel hidden, the client panel moves up to row 0.
    EXPECT_EQ(client->Top(), 0);
}

TEST_F(FormTest, OnResizeRunsOnceForACodeResize) {
    TForm f;
    int resizes = 0;
    f.OnResize = [&](TObject*) { ++resizes; };
    // Only the first SetBounds changes the size; repeating the same bounds or moving with SetLeft
    // does not, so the count stays at 1.
    f.SetBounds(0, 0, 640, 480);
    f.SetBounds(0, 0, 640, 480);
    f.SetLeft(5);
    EXPECT_EQ(resizes, 1);
}

TEST_F(FormTest, OnPaintRunsAfterAnInvalidationAndItsOwnDrawingDoesNotRepaintForever) {
    TForm f;
    f.SetBounds(0, 0, 200, 150);
    int paints = 0;
    f.OnPaint = [&](TObject*) {
        ++paints;
        // Drawing on the canvas inside OnPaint must not schedule another paint, or the count would
        // keep rising while settling.
        f.Canvas().SetPixels(5, 5, clRed);
    };
    // Runs the event loop for 60 ms so that pending paint events are delivered before counting.
    auto settle = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60)
            Application->ProcessMessages();
    };
    f.Show();
    settle();
    EXPECT_EQ(paints, 1);
    // Invalidate leads to exactly one more paint.
    f.Invalidate();
    settle();
    EXPECT_EQ(paints, 2);
    // Drawing outside OnPaint shows without running it again.
    f.Canvas().SetPixels(6, 6, clBlue);
    settle();
    EXPECT_EQ(paints, 2);
    f.Hide();
}

TEST_F(FormTest, EnterAndEscapePressTheDefaultAndCancelButtonsAfterThePreview) {
    TForm f;
    auto* edit = new TEdit(&f, &f);
    auto* ok = new TButton(&f, &f);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    auto* cancel = new TButton(&f, &f);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    // With KeyPreview on, the form's OnKeyDown sees each key before the focused edit handles it.
    f.SetKeyPreview(true);
    std::vector<unsigned short> previewed;
    f.OnKeyDown = [&](TObject*, unsigned short& key, TShiftState) { previewed.push_back(key); };
    // Keys go to the edit's widget rather than to a button, so only the default and cancel
    // handling can end the modal run.
    auto press = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->Widget(), &e);
    };
    // Escape ends ShowModal with the cancel button's mrCancel, and Return with the default
    // button's mrOk. Both keys were previewed first, as VK codes.
    ModalSeam().QueueScript([&](TCustomForm&) { press(Qt::Key_Escape); });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    ModalSeam().QueueScript([&](TCustomForm&) { press(Qt::Key_Return); });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(previewed, (std::vector<unsigned short>{VK_ESCAPE, VK_RETURN}));
}

// The button with the focus takes Enter and Space, whichever button is the default; Escape still
// goes to the cancel button.
TEST_F(FormTest, AFocusedButtonTakesEnterAndSpace) {
    TForm f;
    auto* ok = new TButton(&f, &f);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    auto* retry = new TButton(&f, &f);
    retry->SetModalResult(mrRetry);
    auto* cancel = new TButton(&f, &f);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    // Sends a press and a release carrying the key's text to the button's widget, the way the
    // focused button would receive them.
    auto type = [](TButton* b, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(b->Widget(), &press);
        QCoreApplication::sendEvent(b->Widget(), &release);
    };
    struct Case {
        int key;
        const char* text;
        TModalResult expected;
    } cases[] = {{Qt::Key_Return, "\r", mrRetry},
                 {Qt::Key_Enter, "\r", mrRetry},
                 {Qt::Key_Space, " ", mrRetry},
                 {Qt::Key_Escape, "\x1b", mrCancel}};
    for (const Case& c : cases) {
        ModalSeam().QueueScript([&](TCustomForm&) { type(retry, c.key, QString::fromLatin1(c.text)); });
        EXPECT_EQ(f.ShowModal(), c.expected) << c.key;
    }
}

} // namespace
