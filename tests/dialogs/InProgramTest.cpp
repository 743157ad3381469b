// The dialogs as the started program has them: made in the program's order, reading the main
// window's page.
#include "OrvantaFixture.h"
#include "Pbook.h"
#include "ProgramFolder.h"
#include "RealEvents.h"
#include "Screen.h"
#include "TImage.h"
#include "TRichEdit.h"
#include "TSpeedButton.h"
#include "TestFolder.h"
#include "help1.h"
#include "imview.h"
#include "resizefrm.h"

#include <filesystem>

namespace {

class InProgramTest : public OrvantaTest {
protected:
    static void setPage(int w, int h) { Pbook1->ptbox1->Picture().Bitmap().SetSize(w, h); }
    static TPoint shownSize() {
        TPoint shown;
        ModalSeam().QueueScript<TResizeForm>([&](TResizeForm& d) {
            shown = {d.SpinEdit1->Value(), d.SpinEdit2->Value()};
            d.BitBtn2->Click();
        });
        ResizeForm->ShowModal();
        return shown;
    }
};

TEST_F(InProgramTest, ResizeDialogShowsThePageSizeUnlessPreset) {
    setPage(300, 200);
    EXPECT_EQ(shownSize(), (TPoint{300, 200}));
    ResizeForm->PresetSize(64, 48);
    EXPECT_EQ(shownSize(), (TPoint{64, 48}));
    setPage(120, 90);
    EXPECT_EQ(shownSize(), (TPoint{120, 90}));
}

TEST_F(InProgramTest, HelpWindowsManualButtonIsAvailableAfterStartUp) {
    EXPECT_TRUE(Helpfrm->bmm->Enabled());
    EXPECT_FALSE(Helpfrm->Visible());
}

// The browser names its help text as the program always has, "bin\Data\h1.rtf"; the text the
// program folder ships must reach the help window, whatever case the folder is written in on disk.
TEST_F(InProgramTest, BrowsersHelpButtonShowsTheShippedHelpText) {
    const std::filesystem::path data = program().path() / "bin" / "data";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(PROGRAM_TEXTS "/bin/Data/h1.rtf", data / "h1.rtf",
                               std::filesystem::copy_options::overwrite_existing);
    Helpfrm->RichEdit1->Clear();
    picform1->Show();
    realevents::click(picform1->SpeedButton8);
    EXPECT_TRUE(Helpfrm->Visible());
    ASSERT_GT(Helpfrm->RichEdit1->Lines().Count(), 1);
    EXPECT_EQ(Helpfrm->RichEdit1->Lines()[0].find("Image Browser"), 0u) << Helpfrm->RichEdit1->Lines()[0];
    Helpfrm->Hide();
    picform1->Hide();
    std::filesystem::remove_all(data);
}

} // namespace
