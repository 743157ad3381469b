/*
 * Tests the message box's mbox call through its shown window. Each test first queues a script with
 * the modal seam, then calls mbox; while the box is shown modally the script checks its labels,
 * buttons and placement and presses a button, closes it or types keys, and the test compares
 * mbox's result. SetUp builds one dialog per test, and the looped cases reuse it, so each call
 * starts from what the previous one left.
 */
#include "ModalTesting.h"
#include "WindowAlone.h"
#include "mydialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

namespace {

class MboxTest : public TModalTest {
protected:
    void SetUp() override {
        TModalTest::SetUp();
        // Every mbox call and every queued script in a test works on this one dialog.
        box = makeDialog(mydialog1);
    }
    // Answers the next box by running `press` against the shown window.
    void answer(std::function<void(Tmydialog1&)> press) { ModalSeam().QueueScript<Tmydialog1>(press); }
    Tmydialog1* box = nullptr;
};

// The expected results: b1 gives 0, b2 gives 2, b3 and the close box give 3, and a modal result no
// button sets gives -1.
TEST_F(MboxTest, ResultOfEveryButtonAndTheCloseBox) {
    struct Case {
        int buttons;
        const char* press; // "b1", "b2", "b3", "close", or "other" (a modal result no button gives)
        int expected;
    };
    // For example {2, "close", 3}: closing a two-button box still returns 3, the same as b3 on a
    // three-button box.
    const Case cases[] = {
        {1, "b1", 0}, {1, "close", 3}, {2, "b1", 0},    {2, "b2", 2},     {2, "close", 3},  {3, "b1", 0},
        {3, "b2", 2}, {3, "b3", 3},    {3, "close", 3}, {3, "other", -1}, {1, "other", -1},
    };
    for (const Case& c : cases) {
        // Copied into a std::string so the comparisons in the script test the text, not the
        // address of a literal.
        std::string press = c.press;
        answer([press](Tmydialog1& d) {
            if (press == "b1")
                d.b1->Click();
            else if (press == "b2")
                d.b2->Click();
            else if (press == "b3")
                d.b3->Click();
            else if (press == "close")
                d.Close();
            else
                d.SetModalResult(mrAbort);
        });
        EXPECT_EQ(box->mbox("Line", "", "", "", "", c.buttons), c.expected)
            << "buttons " << c.buttons << ", " << c.press;
        // The box is hidden again after every answer, whichever way it was closed.
        EXPECT_FALSE(box->Visible());
    }
}

TEST_F(MboxTest, HiddenLinesKeepTheirGapAndOneButtonSaysOK) {
    answer([](Tmydialog1& d) {
        EXPECT_TRUE(d.l1->Visible());
        EXPECT_EQ(d.l1->Caption(), "First");
        EXPECT_FALSE(d.l2->Visible());
        EXPECT_TRUE(d.l3->Visible());
        EXPECT_EQ(d.l3->Caption(), "Third");
        EXPECT_FALSE(d.l4->Visible());
        EXPECT_FALSE(d.l5->Visible());
        const int tops[] = {16, 32, 48, 64, 80};
        TLabel* lines[] = {d.l1, d.l2, d.l3, d.l4, d.l5};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[i]->Left(), 62);
            EXPECT_EQ(lines[i]->Top(), tops[i]);
        }
        EXPECT_TRUE(d.b1->Visible());
        EXPECT_EQ(d.b1->Caption(), "OK");
        EXPECT_FALSE(d.b2->Visible());
        EXPECT_FALSE(d.b3->Visible());
        d.b1->Click();
    });
    EXPECT_EQ(box->mbox("First", "", "Third", "", "", 1), 0);
}

TEST_F(MboxTest, ButtonSetsAndAnUnknownCountKeepsThePreviousOnes) {
    struct Case {
        int buttons;
        bool b1, b2, b3;
        const char* c1;
    };
    // Rows run in order: 0 and 7 follow the three-button call, 5 follows the one-button call.
    const Case cases[] = {
        {2, true, true, false, "Yes"}, {3, true, true, true, "Yes"},  {0, true, true, true, "Yes"},
        {7, true, true, true, "Yes"},  {1, true, false, false, "OK"}, {5, true, false, false, "OK"},
    };
    for (const Case& c : cases) {
        // b1 is always pressed, so every call closes; its result is not checked here.
        answer([c](Tmydialog1& d) {
            EXPECT_EQ(d.b1->Visible(), c.b1) << "buttons " << c.buttons;
            EXPECT_EQ(d.b2->Visible(), c.b2) << "buttons " << c.buttons;
            EXPECT_EQ(d.b3->Visible(), c.b3) << "buttons " << c.buttons;
            EXPECT_EQ(d.b1->Caption(), c.c1) << "buttons " << c.buttons;
            if (c.b2) {
                EXPECT_EQ(d.b2->Caption(), "No");
            }
            if (c.b3) {
                EXPECT_EQ(d.b3->Caption(), "Cancel");
            }
            d.b1->Click();
        });
        box->mbox("Question", "", "", "", "", c.buttons);
    }
}

// Keys typed at the shown box: no control of it takes the focus, so they reach its window, as a
// user's keys do.
TEST_F(MboxTest, TheKeysOfAPlatformMessageBox) {
    struct Case {
        int buttons;
        std::vector<int> keys; // typed in order; the box is closed by the last at the latest
        int expected;
    };
    // Escape closes a one-button box with 0 and a three-button box with 3, but leaves a two-button
    // box open, so the following N answers 2.
    const Case cases[] = {
        {1, {Qt::Key_Return}, 0},
        {1, {Qt::Key_Enter}, 0},
        {1, {Qt::Key_Space}, 0},
        {1, {Qt::Key_Escape}, 0},
        {1, {Qt::Key_N, Qt::Key_Return}, 0}, // no No to answer
        {2, {Qt::Key_Return}, 0},
        {2, {Qt::Key_Y}, 0},
        {2, {Qt::Key_N}, 2},
        {2, {Qt::Key_Escape, Qt::Key_N}, 2}, // no Cancel: Escape leaves the box open
        {3, {Qt::Key_Escape}, 3},
        {3, {Qt::Key_Space}, 0},
        {3, {Qt::Key_N}, 2},
    };
    for (const Case& c : cases) {
        int typed = 0;
        answer([&](Tmydialog1& d) {
            for (int key : c.keys) {
                // Typing stops once a key has set a modal result, so typed counts only the keys
                // sent while the box was still open.
                if (d.ModalResult() != mrNone) break;
                // Space carries " " and a letter key carries its lower-case letter, since Qt's
                // letter key codes equal the upper-case character codes; other keys carry no text.
                const QString text = key == Qt::Key_Space                   ? " "
                                     : key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower()
                                                                            : QString();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
                QCoreApplication::sendEvent(d.Window(), &press);
                QCoreApplication::sendEvent(d.Window(), &release);
                ++typed;
            }
        });
        EXPECT_EQ(box->mbox("Keys", "", "", "", "", c.buttons), c.expected) << "buttons " << c.buttons;
        // Equal counts mean no case closed the box before its last key.
        EXPECT_EQ(typed, int(c.keys.size())) << "buttons " << c.buttons << ": closed before its last key";
    }
}

TEST_F(MboxTest, LongLinesAreCutAtTheLabelEdgeAndTheCheckBoxStartsUnchecked) {
    // Checked before the call, so the script seeing it unchecked shows mbox clears it.
    box->CheckBox1->SetChecked(true);
    answer([](Tmydialog1& d) {
        EXPECT_FALSE(d.CheckBox1->Checked());
        EXPECT_FALSE(d.CheckBox1->Visible());
        EXPECT_EQ(d.l5->Width(), 250);
        EXPECT_EQ(d.l5->Height(), 16);
        d.b1->Click();
    });
    // A 200-character fifth line leaves l5 at 250 by 16.
    box->mbox("", "", "", "", std::string(200, 'W'), 1);
}

TEST_F(MboxTest, CentredOnTheScreenWhenShown) {
    // With an 800 by 600 screen the box's left is 400 minus half its width, its top 300 minus half
    // its height.
    Screen->SetSize(800, 600);
    answer([](Tmydialog1& d) {
        EXPECT_EQ(d.Left(), 800 / 2 - d.Width() / 2);
        EXPECT_EQ(d.Top(), 600 / 2 - d.Height() / 2);
        EXPECT_EQ(d.ClientWidth(), 389);
        EXPECT_EQ(d.ClientHeight(), 167);
        EXPECT_EQ(d.Caption(), "INFORMATION");
        d.b1->Click();
    });
    box->mbox("Centred", "", "", "", "", 1);
    // Put back to 1024 by 768 so later tests see that screen size.
    Screen->SetSize(1024, 768);
}

} // namespace
