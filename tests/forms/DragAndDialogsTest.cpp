/*
 * Exercises drag and drop, the common dialogs, the file and folder lists and the menus on one form
 * that each test gets fresh. Drags go through DragDrop in two ways: direct calls (BeginDrag,
 * MoveTo, Finish), or real Qt mouse events sent to a list's viewport. Dialogs and message boxes
 * take their answers from ModalSeam() queues, and these must be filled before Execute runs, in the
 * order the dialog asks for them. Controls are created with new on the form as owner and parent,
 * and no test deletes them.
 */
#include "Dialogs.h"
#include "DragDrop.h"
#include "FileControls.h"
#include "Forms.h"
#include "Menus.h"
#include "MessageBox.h"
#include "ModalTesting.h"
#include "RealEvents.h"
#include "TImage.h"
#include "TPanel.h"
#include "TestFolder.h"

#include <QListWidget>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Gives each test a new TForm to serve as owner and parent for every control it creates.
class DragAndDialogsTest : public TModalTest {
protected:
    TForm form;
};

TEST_F(DragAndDialogsTest, DragFromImageToAcceptingDropSite) {
    auto* source = new TImage(&form, &form);
    auto* site = new TPanel(&form, &form);
    auto* refuser = new TPanel(&form, &form);
    std::vector<std::string> log;
    source->OnStartDrag = [&](TObject*) { log.push_back("start"); };
    source->OnEndDrag = [&](TObject*, TObject* target, int x, int y) {
        log.push_back(std::string("end ") + (target == site ? "site " : "none ") + std::to_string(x) + "," +
                      std::to_string(y));
    };
    site->OnDragOver = [&](TObject*, TObject* src, int, int, TDragState st, bool& accept) {
        if (st == dsDragEnter) log.push_back("enter");
        accept = dynamic_cast<TImage*>(src) != nullptr;
    };
    site->OnDragDrop = [&](TObject*, TObject* src, int x, int y) {
        log.push_back("drop " + std::to_string(src == source) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    };
    refuser->OnDragOver = [&](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; };

    // BeginDrag(true) starts the drag at once, so OnStartDrag is logged here. The next test shows
    // that BeginDrag(false) waits for movement instead.
    source->BeginDrag(true);
    EXPECT_TRUE(source->Dragging());
    // MoveTo returns the answer of the control's OnDragOver. The refuser answers false and logs
    // nothing, because only the site logs dsDragEnter.
    EXPECT_FALSE(DragDrop::MoveTo(refuser, 1, 1));
    // The two moves over the same site log a single "enter", so the second move reports a state
    // other than dsDragEnter. The drop uses the last point, 7,8.
    EXPECT_TRUE(DragDrop::MoveTo(site, 5, 6));
    EXPECT_TRUE(DragDrop::MoveTo(site, 7, 8));
    // Finish(true) drops on the last accepting site and then tells the source; the expected log
    // has the drop before the end, both at 7,8.
    DragDrop::Finish(true);
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "enter", "drop 1 7,8", "end site 7,8"}));

    // Released over a control that refuses: no drop, the source hears of no target.
    log.clear();
    source->BeginDrag(true);
    // Only the last position counts: the site that accepted during the first drag does not carry
    // over, and the log has neither enter nor drop.
    DragDrop::MoveTo(refuser, 2, 2);
    DragDrop::Finish(true);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end none 2,2"}));
}

TEST_F(DragAndDialogsTest, AutomaticDragModeStartsOnlyAfterTheMouseMoves) {
    auto* source = new TImage(&form, &form);
    source->SetDragMode(dmAutomatic);
    int starts = 0;
    source->OnStartDrag = [&](TObject*) { ++starts; };
    // BeginDrag(false) with dmAutomatic only arms the drag: Pending() is true, but OnStartDrag has
    // not run.
    source->BeginDrag(false);
    EXPECT_TRUE(DragDrop::Pending());
    EXPECT_EQ(starts, 0);
    DragDrop::MouseReleasedAt(QPoint(0, 0)); // a plain click: no drag at all
    // A release with no movement in between leaves nothing dragging and the start count at 0.
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(starts, 0);
}

TEST_F(DragAndDialogsTest, FormsReceiveDroppedFilesOnlyWhenAccepting) {
    std::vector<std::string> got;
    form.OnDropFiles = [&](TObject*, const std::vector<std::string>& files) { got = files; };
    // While AcceptFiles is off, a drop does not reach OnDropFiles, so got stays empty.
    form.DropFiles({"/tmp/a.bmp"});
    EXPECT_TRUE(got.empty());
    form.SetAcceptFiles(true);
    // Once accepting, the handler gets the whole list in one call, three names here.
    form.DropFiles({"/tmp/a.bmp", "/tmp/b.jpg", "/tmp/c.gif"});
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(DragAndDialogsTest, SaveDialogAddsTheDefaultExtensionOnlyWhenNoneWasTyped) {
    TestFolder dir;
    TSaveDialog save(nullptr);
    save.SetDefaultExt("BMP");
    save.SetInitialDir(dir.path().string());
    struct Case {
        const char* typed;
        const char* result;
    } cases[] = {{"holder", "holder.BMP"}, {"holder.jpg", "holder.jpg"}, {"holder.gif", "holder.gif"}};
    for (auto c : cases) {
        // QueueFileName answers the next Execute as if that name were typed; a bare name lands in
        // InitialDir, as dir.file(result) expects.
        ModalSeam().QueueFileName(c.typed);
        ASSERT_TRUE(save.Execute());
        EXPECT_EQ(save.FileName(), dir.file(c.result));
    }
    // A cancelled Execute returns false and leaves FileName at the last success, which is
    // holder.gif from the final case.
    ModalSeam().QueueCancel();
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), dir.file("holder.gif")) << "cancel keeps the last name";
}

TEST_F(DragAndDialogsTest, OverwritePromptAsksAndNoGoesBackToTheDialog) {
    TestFolder dir;
    // Writes one byte to old.bmp so that the overwrite prompt has an existing file to ask about.
    std::ofstream(dir.file("old.bmp")) << "x";
    TSaveDialog save(nullptr);
    save.SetOptions(ofOverwritePrompt);
    // One Execute takes three queued answers in order. The existing name brings up the prompt; No
    // returns to the dialog; the new name needs no prompt.
    ModalSeam().QueueFileName(dir.file("old.bmp"));
    ModalSeam().QueueButton(IDNO);
    ModalSeam().QueueFileName(dir.file("new.bmp"));
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), dir.file("new.bmp"));
    // Answering Yes accepts the existing file as the result.
    ModalSeam().QueueFileName(dir.file("old.bmp"));
    ModalSeam().QueueButton(IDYES);
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), dir.file("old.bmp"));
}

TEST_F(DragAndDialogsTest, ColourAndFontDialogsTakeTheirAnswersAndCancelKeepsTheValue) {
    TColorDialog colour(nullptr);
    colour.SetColor(clWhite);
    // Cancel keeps the colour that was set before Execute, clWhite.
    ModalSeam().QueueCancel();
    EXPECT_FALSE(colour.Execute());
    EXPECT_EQ(colour.Color(), clWhite);
    // QueueColor answers with clRed, and a successful Execute stores it in Color().
    ModalSeam().QueueColor(clRed);
    EXPECT_TRUE(colour.Execute());
    EXPECT_EQ(colour.Color(), clRed);
    TFontDialog font(nullptr);
    TFont f;
    f.Name = "Arial";
    f.SetSize(10);
    // The queued font is what Execute hands back through Font().
    ModalSeam().QueueFont(f);
    EXPECT_TRUE(font.Execute());
    EXPECT_EQ(font.Font().Name, "Arial");
    TPrintDialog print(nullptr);
    // The print dialog is answered with a button; with IDOK, Execute returns true.
    ModalSeam().QueueButton(IDOK);
    EXPECT_TRUE(print.Execute());
}

TEST_F(DragAndDialogsTest, FileListMasksAndSortsCaseInsensitively) {
    TestFolder dir;
    // Five files in mixed case, of which three match the mask below.
    for (const char* n : {"b.JPG", "A.bmp", "c.txt", "d.Jpeg", "e.ico"})
        std::ofstream(dir.file(n)) << "x";
    auto* files = new TFileListBox(&form, &form);
    // The mask holds patterns separated by semicolons, and matching ignores case. b.JPG and d.Jpeg
    // pass, and c.txt and e.ico drop out.
    files->SetMask("*.jpeg;*.jpg;*.bmp");
    files->SetDirectory(dir.path().string());
    EXPECT_EQ(files->Items().ToVector(), (std::vector<std::string>{"A.bmp", "b.JPG", "d.Jpeg"}));
    // FileName joins the directory with the item at ItemIndex; index 1 is b.JPG.
    files->SetItemIndex(1);
    EXPECT_EQ(files->FileName(), dir.file("b.JPG"));
    // MatchesMask ignores case and matches the extension at the end, so "movie.avi.txt" fails
    // "*.avi".
    EXPECT_TRUE(MatchesMask("MOVIE.AVI", "*.avi"));
    EXPECT_FALSE(MatchesMask("movie.avi.txt", "*.avi"));

    auto* drives = new TDriveComboBox(&form, &form);
    // The drive box holds a single entry, the root "/".
    EXPECT_EQ(drives->Items().Count(), 1);
    EXPECT_EQ(drives->Items()[0], "/");
    auto* folders = new TDirectoryListBox(&form, &form);
    // Linked this way, the folder list refreshes the file list whenever its own directory changes.
    folders->SetFileList(files);
    // Sub is made before the folder list reads dir, so it is listed and is expected as the last
    // item.
    std::filesystem::create_directory(dir.path() / "Sub");
    folders->SetDirectory(dir.path().string());
    EXPECT_EQ(folders->Items()[folders->Items().Count() - 1], "Sub");
    // Entering the empty Sub leaves the linked file list with 0 items.
    folders->SetDirectory((dir.path() / "Sub").string());
    EXPECT_EQ(files->Items().Count(), 0);
}

// The user's double click lands on the list's viewport, not on the list widget itself.
TEST_F(DragAndDialogsTest, DoubleClickOnAListItemWithRealEvents) {
    TestFolder dir;
    std::filesystem::create_directory(dir.path() / "Sub");
    std::ofstream(dir.file("a.bmp")) << "x";
    form.SetBounds(0, 0, 300, 300);
    form.Show();
    auto* folders = new TDirectoryListBox(&form, &form);
    folders->SetBounds(0, 0, 200, 120);
    folders->SetDirectory(dir.path().string());
    auto* files = new TFileListBox(&form, &form);
    files->SetBounds(0, 130, 200, 120);
    files->SetDirectory(dir.path().string());
    int opened = 0;
    files->OnDblClick = [&](TObject*) { ++opened; };

    // Sends a click, then a double-click event and a release, all at the row's centre on the
    // viewport. This is the sequence Qt delivers for a real double click.
    auto doubleClick = [](TListBox* list, int row) {
        QWidget* view = list->List()->viewport();
        QPoint at = list->List()->visualItemRect(list->List()->item(row)).center();
        realevents::click(view, at);
        realevents::send(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        realevents::send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    };
    // Row 0 of the file list is a.bmp, the only file there, and its double click runs OnDblClick
    // once.
    doubleClick(files, 0);
    EXPECT_EQ(opened, 1);
    // The folder list's own double-click handling is left in place, so double clicking the last
    // row, Sub, enters that folder.
    doubleClick(folders, folders->Items().Count() - 1);
    EXPECT_EQ(folders->Directory(), (dir.path() / "Sub").string());
}

// Every kind of list hears the pointer over its items as the platform's lists do: press, move and
// release in client coordinates (the press after the list chose the item under it), one click and
// one double click, and drags started from it and dropped on it.
TEST_F(DragAndDialogsTest, ListsHearThePointerOnTheirItems) {
    TestFolder dir;
    for (const char* sub : {"a", "b", "c"})
        std::filesystem::create_directory(dir.path() / sub);
    for (const char* f : {"a.bmp", "b.bmp", "c.bmp"})
        std::ofstream(dir.file(f)) << "x";
    form.SetBounds(0, 0, 400, 300);
    form.Show();
    auto* plain = new TListBox(&form, &form);
    plain->Items().SetStrings({"one", "two", "three"});
    auto* files = new TFileListBox(&form, &form);
    files->SetDirectory(dir.path().string());
    auto* folders = new TDirectoryListBox(&form, &form);
    folders->SetDirectory(dir.path().string());
    folders->OnDblClick = nullptr; // the double click is counted here, not followed
    auto* site = new TListBox(&form, &form);
    site->SetBounds(260, 0, 120, 200);

    // The same script runs over three kinds of list. The site list at x 260 serves only as the
    // drop target.
    TListBox* lists[] = {plain, files, folders};
    for (TListBox* list : lists) {
        // Each list gets the same bounds and is brought to the front, so the events reach it and
        // not the list laid over it before.
        list->SetBounds(0, 0, 200, 200);
        list->BringToFront();
        QWidget* view = list->List()->viewport();
        const int row = 1;
        // The centre of row 1 in viewport coordinates. The handlers must report this same point,
        // so the list's client coordinates equal the viewport's.
        const QPoint at = list->List()->visualItemRect(list->List()->item(row)).center();
        std::vector<std::string> log;
        auto point = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
        list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState sh, int x, int y) {
            // ssDouble marks the press that belongs to a double click. ItemIndex is read inside
            // OnMouseDown to check that the item was already chosen by then.
            log.push_back((sh & ssDouble ? "down2 " : "down ") + point(x, y) + " item " +
                          std::to_string(list->ItemIndex()));
        };
        list->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
            log.push_back("move " + point(x, y));
        };
        list->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
            log.push_back("up " + point(x, y));
        };
        list->OnClick = [&](TObject*) { log.push_back("click"); };
        list->OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
        list->OnStartDrag = [&](TObject*) { log.push_back("start drag"); };
        const std::string p = point(at.x(), at.y());
        realevents::click(view, at);
        realevents::send(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        realevents::send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        const std::string what = list == plain ? "list box" : list == files ? "file list" : "folder list";
        // Expected order: move, a press with item 1 chosen, click, release, then OnDblClick before
        // its own press (tagged down2) and its release. There is no second click.
        EXPECT_EQ(log, (std::vector<std::string>{"move " + p, "down " + p + " item 1", "click", "up " + p,
                                                 "dblclick", "down2 " + p + " item 1", "up " + p}))
            << what;

        log.clear();
        // In automatic mode, pressing and moving over the list starts a drag with no BeginDrag
        // call.
        list->SetDragMode(dmAutomatic);
        std::string dropped;
        site->OnDragOver = [&](TObject*, TObject* src, int, int, TDragState, bool& accept) {
            // Only the list under test is accepted; the site's handlers are replaced on each pass.
            accept = src == list;
        };
        site->OnDragDrop = [&](TObject*, TObject* src, int x, int y) {
            // The cast relies on OnDragOver accepting only list, which is a TListBox.
            auto* from = static_cast<TListBox*>(src);
            dropped = from->Items().Get(from->ItemIndex()) + " at " + point(x, y);
        };
        // Drags from row 1 to 30,40 on the site's viewport. The drop reports that point in the
        // site's coordinates and the item still chosen in the source.
        realevents::drag(view, at, site->List()->viewport(), QPoint(30, 40));
        EXPECT_EQ(dropped, list->Items().Get(row) + " at 30,40") << what;
        // Exactly one "start drag" per drag, and no source remains after the drop.
        EXPECT_EQ(std::count(log.begin(), log.end(), "start drag"), 1) << what;
        EXPECT_FALSE(DragDrop::Source()) << what;
        // Puts the list back in manual mode, so the script's later clicks on it do not start a
        // drag.
        list->SetDragMode(dmManual);
    }
}

TEST_F(DragAndDialogsTest, MenuItemsClickCheckAndNest) {
    TMainMenu menu(&form);
    auto* file = new TMenuItem(&menu);
    file->SetCaption("&File");
    auto* exit = new TMenuItem(&menu);
    exit->SetCaption("E&xit");
    int clicks = 0;
    exit->OnClick = [&](TObject*) { ++clicks; };
    menu.Items()->Add(file);
    file->Add(exit);
    form.SetMenu(&menu);
    // Triggering the QAction is the path a user's choice takes, and it runs OnClick once.
    exit->Action()->trigger(); // as the user chooses it
    EXPECT_EQ(clicks, 1);
    // Choosing an unchecked item leaves it unchecked, so any tick has to come from the handler.
    exit->SetChecked(false);
    exit->Action()->trigger();
    EXPECT_FALSE(exit->Checked()) << "choosing never ticks by itself";
    // StripHotkey removes a single & and turns && into one &; the double space stays.
    EXPECT_EQ(StripHotkey("Screen  &Capture to disk"), "Screen  Capture to disk");
    EXPECT_EQ(StripHotkey("Save && Close"), "Save & Close");
    // cw holds the client height with the menu in place; removing the menu gives its rows back to
    // the client area.
    int cw = form.ClientHeight();
    form.SetMenu(nullptr);
    EXPECT_GT(form.ClientHeight(), cw);
}

} // namespace
