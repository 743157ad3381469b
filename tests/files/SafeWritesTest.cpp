// Every writer of the programs goes through the safe writer: a disk that fills up keeps the old
// file, and a link is written through. (Before, all but the page save truncated the target first,
// and every save replaced a link with a plain file.)
#include "BmpCodec.h"
#include "FileIO.h"
#include "JpegImage.h"
#include "Menus.h"
#include "MessageBox.h"
#include "OrvantaFixture.h"
#include "PictureFiles.h"
#include "PictureWriters.h"
#include "Printer.h"
#include "TRichEdit.h"
#include "TStrings.h"
#include "animcap.h"
#include "capbox.h"
#include "capboximview.h"
#include "imview.h"
#include "prnfrm.h"

#include <functional>

namespace fs = std::filesystem;

namespace {

// Every test starts with a 30×20 page loaded, which the page's capture-box case checks later, and
// a fresh folder for its files.
class SafeWritesTest : public OrvantaTest {
protected:
    void SetUp() override {
        OrvantaTest::SetUp();
        loadPage(30, 20);
    }
    TestFolder dir; // where the test's files go
    struct Writer {
        const char* what;
        std::function<void(const std::string&)> write; // throws EStreamError on failure
        bool tellsTheUser = false;                     // shows its own message instead of throwing
    };
    static TBitmap picture() {
        TBitmap b(64, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                b.SetPixel(x, y, RGB(x * 4, y * 5, 90));
        return b;
    }
    // Covers the picture, string-list and rich-edit writers and the colour-set save. Only the
    // colour set reports failure through its own message, so the tests answer that message instead
    // of expecting a throw.
    std::vector<Writer> writers() {
        return {
            {"SaveBmpToFile", [](const std::string& f) { SaveBmpToFile(picture(), f); }},
            {"TJPEGImage::SaveToFile",
             [](const std::string& f) {
                 TJPEGImage j;
                 j.Assign(picture());
                 j.SaveToFile(f);
             }},
            {"WriteBmpPicture", [](const std::string& f) { WriteBmpPicture(picture(), f); }},
            {"WriteJpegPicture", [](const std::string& f) { WriteJpegPicture(picture(), f, 75, false); }},
            {"TStrings::SaveToFile",
             [](const std::string& f) {
                 TStringList l;
                 l.Add("one");
                 l.Add("two");
                 l.SaveToFile(f);
             }},
            {"rich edit",
             [](const std::string& f) {
                 TRichEdit r(nullptr, nullptr);
                 r.Lines().SetText("some text");
                 r.Lines().SaveToFile(f);
             }},
            {"colour set", [](const std::string& f) { Pbook1->savecolors(f); }, true},
        };
    }
};

// Each writer first finds "old contents" (12 bytes) in the target. While writes fail past the
// fault's threshold of 5, it must keep that file whole and leave no temporary file. Afterwards,
// with no fault, it must write something other than those 12 bytes.
TEST_F(SafeWritesTest, AFullDiskKeepsTheOldFile) {
    const fs::path target = dir.path() / "old.file";
    for (const Writer& w : writers()) {
        writeFileReplacing(target.string(), std::string("old contents"));
        {
            ScopedWriteFaults full({.failWriteAfter = 5});
            if (w.tellsTheUser) {
                // Queues the OK for the writer's own message; nothing may remain queued
                // afterwards, which shows the message was shown.
                ModalSeam().QueueResult(mrOk);
                w.write(target.string());
                EXPECT_EQ(ModalSeam().Pending(), 0u) << w.what;
            } else {
                EXPECT_THROW(w.write(target.string()), EStreamError) << w.what;
            }
        }
        const auto bytes = fileBytes(target);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old contents") << w.what;
        EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"old.file"}) << w.what;
        w.write(target.string()); // and without the fault it writes
        EXPECT_NE(fileBytes(target).size(), 12u) << w.what;
    }
}

// The link holds the relative path real/target. After each writer the link must still be a link,
// the real file must no longer be 12 bytes, and the real folder must hold only that file, so the
// write went through the link.
TEST_F(SafeWritesTest, ALinkIsWrittenThrough) {
    fs::create_directory(dir.path() / "real");
    const fs::path file = dir.path() / "real" / "target";
    const fs::path link = dir.path() / "link";
    fs::create_symlink("real/target", link);
    for (const Writer& w : writers()) {
        writeFileReplacing(file.string(), std::string("old contents"));
        w.write(link.string());
        EXPECT_TRUE(fs::is_symlink(link)) << w.what;
        EXPECT_NE(fileBytes(file).size(), 12u) << w.what;
        EXPECT_EQ(folderEntries(dir.path() / "real"), std::vector<std::string>{"target"}) << w.what;
    }
}

// A failed save used to show the raw write error ("Stream write error ... No space left on
// device"); now each says so in the program's words and leaves its document as it was.
TEST_F(SafeWritesTest, AFailedSaveShowsTheProgramsMessageAndKeepsTheDocument) {
    TBitmap shot = picture();
    SaveBmpToFile(shot, dir.file("shot.bmp"));
    struct Handler {
        const char* what;
        const char* file;
        std::function<void()> save;           // queues its dialogs' answers and runs the command
        std::function<bool()> documentIsKept; // what the save must leave as it was
        bool asksJpegOptions = false;
    };
    // The handlers run in order and share form state: the JPEG browser save reuses the picture
    // that the BMP browser case opened, so its picname must still name shot.bmp.
    const Handler handlers[] = {
        {"text page", "t.rtf",
         [] {
             Pbook1->RichEdit2->Lines().SetText("kept text");
             Pbook1->SaveTextFIle1->Click();
         },
         [] { return Pbook1->RichEdit2->Lines().Text() == "kept text\r\n"; }},
        {"play list", "p.lst",
         [] {
             AnimCap1->ListBox1->Items().Clear();
             AnimCap1->ListBox1->Items().Add("a.bmp");
             AnimCap1->chksaved->SetChecked(false);
             AnimCap1->BitBtn6->Click();
         },
         [] { return !AnimCap1->chksaved->Checked() && AnimCap1->ListBox1->Items().Count() == 1; }},
        {"browser as BMP", "b.bmp",
         [this] {
             ASSERT_TRUE(picform1->openthefile(dir.file("shot.bmp")));
             picform1->butsave->Click();
         },
         [this] {
             return picform1->picname == dir.file("shot.bmp") &&
                    picform1->Caption() == dir.file("shot.bmp") &&
                    picform1->Image1->Picture().Bitmap().Width() == 64;
         }},
        {"browser as JPEG", "b.jpg", [] { picform1->butsave->Click(); },
         [this] { return picform1->picname == dir.file("shot.bmp"); }, true},
        {"browser's capture box", "clip000.bmp",
         [] {
             cappos2->Show();
             cappos2->BitBtn3->Click();
             cappos2->Close();
         },
         [] { return picform1->Image1->Picture().Bitmap().Width() == 64; }},
        {"page's capture box", "clip001.bmp", [] { cappos1->BitBtn3->Click(); },
         [] { return page().Width() == 30; }},
        {"print to file", "print.pdf",
         [] {
             Prinfrm->fillFrom(picture());
             Prinfrm->BitBtn4->Click();
         },
         [] { return !Prinfrm->Visible(); }},
    };
    // Each save is answered with the file name, the JPEG options when asked, and the OK of the
    // error message. With every write failing from the start, all answers must be used, the newest
    // message must read "Unable to write to disk", no file may appear, and the document must be
    // unchanged.
    for (const Handler& h : handlers) {
        const size_t shownBefore = ModalSeam().Log().size();
        ModalSeam().QueueFileName(dir.file(h.file));
        if (h.asksJpegOptions) ModalSeam().QueueResult(mrOk);
        ModalSeam().QueueButton(IDOK); // the message
        {
            ScopedWriteFaults full({.failWriteAfter = 0});
            h.save();
        }
        EXPECT_EQ(ModalSeam().Pending(), 0u) << h.what;
        ASSERT_GT(ModalSeam().Log().size(), shownBefore) << h.what;
        EXPECT_EQ(ModalSeam().Log().back().text, "Unable to write to disk") << h.what;
        EXPECT_FALSE(fs::exists(dir.file(h.file))) << h.what;
        EXPECT_TRUE(h.documentIsKept()) << h.what;
    }
    // Restores the printer's output file and the play list's saved state that the handlers
    // changed, because these forms outlive the test.
    Printer()->SetPdfFile("");
    AnimCap1->ListBox1->Items().Clear();
    AnimCap1->chksaved->SetChecked(true);
}

} // namespace
