// The common dialogs as the user meets them: the real Qt dialogs, answered by a queued script.
#include "Dialogs.h"
#include "ModalTesting.h"
#include "TestFolder.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class CommonDialogsTest : public TModalTest {};

// Filters are name|patterns pairs, and only the names should reach the file-type list, unchanged
// even with doubled spaces; a filter with no bar shows its whole text. The script reads the list
// and rejects, so Execute returns false for both Open and Save.
TEST_F(CommonDialogsTest, FileDialogsShowEachFilterNameAsWritten) {
    const struct {
        const char* filter;
        std::vector<std::string> shown;
    } cases[] = {
        {"All Files (*.*)|*.*", {"All Files (*.*)"}},
        {"Bitmap or JPG|*.bmp;*.jpg", {"Bitmap or JPG"}},
        {"List File (*.LST)|*.LST|All Files  (List of FileNames  OK )|*.*",
         {"List File (*.LST)", "All Files  (List of FileNames  OK )"}},
        {"*.jpg", {"*.jpg"}},
    };
    for (const auto& c : cases) {
        for (bool save : {false, true}) {
            std::vector<std::string> shown;
            ModalSeam().QueueDialog([&](QDialog& d) {
                if (auto* types = d.findChild<QComboBox*>("fileTypeCombo"))
                    for (int i = 0; i < types->count(); ++i)
                        shown.push_back(types->itemText(i).toStdString());
                d.reject();
            });
            TSaveDialog saving(nullptr);
            TOpenDialog opening(nullptr);
            // Both dialogs are built on every pass so that the reference can pick either one.
            TOpenDialog& dialog = save ? saving : opening;
            dialog.SetFilter(c.filter);
            EXPECT_FALSE(dialog.Execute());
            EXPECT_EQ(shown, c.shown) << c.filter;
        }
    }
}

// FilterIndex counts from 1, so index 2 shows as combo entry 1. The semicolon pattern list becomes
// "(*.bmp *.jpg)", and choosing the first filter reports FilterIndex 1.
TEST_F(CommonDialogsTest, FileDialogFiltersByThePatternsAndReportsTheChosenIndex) {
    TestFolder dir;
    std::ofstream(dir.file("a.bmp")) << "x";
    TOpenDialog open(nullptr);
    open.SetInitialDir(dir.path().string());
    open.SetFilter("Pictures (*.bmp)|*.bmp;*.jpg|All Files (*.*)|*.*");
    open.SetFilterIndex(2);
    QStringList patterns;
    int shownFirst = -1;
    ModalSeam().QueueDialog([&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        if (auto* types = d.findChild<QComboBox*>("fileTypeCombo")) shownFirst = types->currentIndex();
        patterns = files.nameFilters();
        files.selectNameFilter(patterns.value(0));
        files.selectFile(QString::fromStdString(dir.file("a.bmp")));
        d.accept();
    });
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(shownFirst, 1);
    ASSERT_EQ(patterns.size(), 2);
    EXPECT_TRUE(patterns[0].endsWith("(*.bmp *.jpg)")) << patterns[0].toStdString();
    EXPECT_EQ(open.FilterIndex(), 1);
    EXPECT_EQ(open.FileName(), dir.file("a.bmp"));
}

// The font dialog carries the colour of the font it is given, and offers it among its effects.
TEST_F(CommonDialogsTest, FontDialogKeepsTheColourOrTakesTheOneChosen) {
    // A named colour shows by its name and any other colour as "Custom". Choosing Navy changes
    // only the colour, and the size stays 12.
    const struct {
        TColor given;
        const char* shown;
        const char* chosen; // nullptr: left alone
        TColor result;
    } cases[] = {
        {clRed, "Red", nullptr, clRed},
        {RGB(1, 2, 3), "Custom", nullptr, RGB(1, 2, 3)},
        {clRed, "Red", "Navy", clNavy},
    };
    for (const auto& c : cases) {
        TFontDialog dialog(nullptr);
        TFont f;
        f.Name = "Arial";
        f.SetSize(12);
        f.Color = c.given;
        dialog.SetFont(f);
        std::string shown;
        ModalSeam().QueueDialog([&](QDialog& d) {
            auto* colour = d.findChild<QComboBox*>("fontColor");
            // Without the colour combo the script rejects, so Execute returns false and the ASSERT
            // reports the case.
            if (!colour) return d.reject();
            shown = colour->currentText().toStdString();
            if (c.chosen) colour->setCurrentIndex(colour->findText(c.chosen));
            d.accept();
        });
        ASSERT_TRUE(dialog.Execute()) << c.shown;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dialog.Font().Color, c.result) << c.shown;
        EXPECT_EQ(dialog.Font().Size, 12);
    }
}

// Without the fixture's failure hook: the failure is the point.
TEST(CommonDialogsFailures, AScriptThatLeavesTheDialogOpenFailsAndCancelsInsteadOfBlocking) {
    // Reset on both sides so earlier queued scripts, and the failure this test records, don't
    // reach other tests.
    ModalSeam().Reset();
    TColorDialog colour(nullptr);
    colour.SetColor(clWhite);
    // The script returns without closing the dialog. The seam records a failure naming the dialog
    // and cancels it, so Execute returns false and the colour stays white.
    ModalSeam().QueueDialog([](QDialog&) {});
    EXPECT_FALSE(colour.Execute());
    EXPECT_EQ(colour.Color(), clWhite);
    ASSERT_EQ(ModalSeam().Failures().size(), 1u);
    EXPECT_NE(ModalSeam().Failures()[0].find("left \"Color\" open"), std::string::npos);
    ModalSeam().Reset();
}

} // namespace
