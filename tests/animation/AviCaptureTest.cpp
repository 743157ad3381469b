// AVI Capture over a real film: the dump, the captures, stepping and the timer.
#include "AviFixtures.h"
#include "AviPlay.h"
#include "BmpCodec.h"
#include "Clipboard.h"
#include "ClipboardGuard.h"
#include "CodedFilms.h"
#include "FileIO.h"
#include "FilmBuilder.h"
#include "MessageBox.h"
#include "OrvantaFixture.h"
#include "TestClipboardSystem.h"
#include "WaveOutRecorder.h"
#include "avicapper.h"
#include "dirpathdlg.h"

#include <QTimer>
#include <algorithm>
#include <filesystem>

namespace {
namespace fs = std::filesystem;

class AviCaptureTest : public OrvantaTest {
protected:
    void SetUp() override {
        OrvantaTest::SetUp();
        FixtureSpec spec;
        // The film's frames each have one colour, so a capture's pixels can be checked against
        // FrameColour of its frame number; six frames also gives the folder dialog its default
        // range of 1 to 6.
        spec.width = 21; // odd: "1/2" and "1/4" cut it
        spec.height = 14;
        spec.frames = 6;
        spec.audio = FixtureAudio{};
        WriteBytes(dir.file("film.avi"), MakeAvi(spec));
        out = dir.path() / "out";
        fs::create_directory(out);
        // Setting the text alone is not relied on: the click handler is called directly so the
        // mode is applied, as every test does when it changes mode.
        AVICAP->ComboBox1->SetItemIndex(0);
        AVICAP->ComboBox1->SetText("Normal");
        AVICAP->ComboBox1Click(nullptr);
        AVICAP->AVI->SetFileName(dir.file("film.avi"));
        // One-colour frames would all be key colour: drawn opaque, the frame itself is captured.
        AVICAP->CheckTransparent->SetChecked(false);
        AVICAP->Show();
        // Pending messages are handled here so the shown form and the loaded film are settled
        // before a test acts.
        Application->ProcessMessages();
    }
    // AVICAP is one shared form across tests, so closing it, clearing the film and re-checking the
    // transparent box return it to the state the next SetUp expects.
    void TearDown() override {
        AVICAP->Close();
        AVICAP->AVI->SetFileName("");
        AVICAP->CheckTransparent->SetChecked(true);
        OrvantaTest::TearDown();
    }
    // The folder dialog answers with this folder, prefix and range; then the question is answered.
    void dump(const std::string& folder, const std::string& prefix, int first, int last, int answer = IDYES) {
        // Both answers are queued before the click because BitBtn6 runs the folder dialog and then
        // the question modally. The script is used for the dialog and the queued button for the
        // question after it. The dialog's range is one-based while files are numbered from zero:
        // first=3, last=5 gives f002 to f004.
        ModalSeam().QueueScript<Tfolderdlg1>([=](Tfolderdlg1& d) {
            EXPECT_TRUE(d.Panel5->Visible());
            EXPECT_EQ(d.SpinEdit1->Value(), 1);
            EXPECT_EQ(d.SpinEdit2->Value(), 6);
            d.SpinEdit1->SetValue(first);
            d.SpinEdit2->SetValue(last);
            d.Edit1->SetText(prefix);
            d.Label1->SetCaption(folder);
            d.Close(); // the close box leaves the folder shown
        });
        ModalSeam().QueueButton(answer);
        AVICAP->BitBtn6->Click();
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        // Only regular files are listed, so a folder standing under a frame's name is not counted.
        // Names are sorted so that whole vectors can be compared.
        for (const auto& e : fs::recursive_directory_iterator(out))
            if (e.is_regular_file()) names.push_back(fs::relative(e.path(), out).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TColor colourOf(const std::string& name) const {
        TBitmap b = ReadBmpFile((out / name).string());
        // Frames are one colour, so the centre pixel identifies the frame; it stays inside the
        // bitmap even at the smallest sizes.
        return b.GetPixel(b.Width() / 2, b.Height() / 2);
    }
    TestFolder dir;
    fs::path out;
};

TEST_F(AviCaptureTest, DumpWritesEachFrameUnderItsOwnNumber) {
    // Frames 1 to 6 of the dialog become f000 to f005, each holding the colour of frame k for file
    // k.
    dump(out.string(), "f", 1, 6);
    ASSERT_EQ(files(), (std::vector<std::string>{"f000.bmp", "f001.bmp", "f002.bmp", "f003.bmp", "f004.bmp",
                                                 "f005.bmp"}));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(colourOf("f00" + std::to_string(k) + ".bmp"), FrameColour(k)) << k;
    // After a finished dump the stop button is hidden again and the dialog's panel is not left
    // visible.
    EXPECT_FALSE(AVICAP->stopbut->Visible());
    EXPECT_FALSE(folderdlg1->Panel5->Visible());
}

TEST_F(AviCaptureTest, DumpOfAPartOfTheFilm) {
    // The trailing slash on the folder must not change the names written.
    dump(out.string() + "/", "f", 3, 5);
    EXPECT_EQ(files(), (std::vector<std::string>{"f002.bmp", "f003.bmp", "f004.bmp"}));
    EXPECT_EQ(colourOf("f004.bmp"), FrameColour(4));
}

TEST_F(AviCaptureTest, DumpPrefixes) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.b", "a000.bmp"}, {"", "temp000.bmp"}, {"*.bmp", "temp000.bmp"}, {"/x", "x000.bmp"}};
    for (auto [prefix, first] : cases) {
        // Each case starts from an empty folder so that only its own single file is compared.
        for (const auto& f : files())
            fs::remove(out / f);
        dump(out.string(), prefix, 1, 1);
        EXPECT_EQ(files(), std::vector<std::string>{first}) << prefix;
        if (std::string(first).starts_with("temp")) {
            EXPECT_EQ(folderdlg1->Edit1->Text(), "temp"); // written back
        }
    }
}

TEST_F(AviCaptureTest, CancelOrNoWritesNothing) {
    // First the dialog itself is cancelled with BitBtn2, so no question follows and none is
    // queued; then the question is answered No and Cancel.
    ModalSeam().QueueScript<Tfolderdlg1>([](Tfolderdlg1& d) { d.BitBtn2->Click(); });
    AVICAP->BitBtn6->Click();
    for (int answer : {IDNO, IDCANCEL})
        dump(out.string(), "f", 1, 6, answer);
    EXPECT_TRUE(files().empty());
}

TEST_F(AviCaptureTest, AbortOrClosingAfterSomeFramesKeepsThem) {
    for (bool closing : {false, true}) {
        for (const auto& f : files())
            fs::remove(out / f);
        // The window is shown again because the closing round before it closed the form.
        AVICAP->Show();
        // The files are written beside the next captures, so the count of captures decides.
        QTimer watch;
        // A zero-interval timer fires whenever the dump processes messages. As soon as the player
        // reaches frame 1 with the stop button showing, it stops or closes. Per the comment above,
        // two files result.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (AVICAP->AVI->FCurrentFrame() >= 1 && AVICAP->stopbut->Visible()) {
                if (closing)
                    AVICAP->Close();
                else
                    AVICAP->stopbut->Click();
            }
        });
        watch.start(0);
        dump(out.string(), "f", 1, 6);
        EXPECT_EQ(files().size(), 2u) << closing;
        EXPECT_FALSE(AVICAP->stopbut->Visible());
    }
}

// The files are written beside the next captures: a failed one still ends the dump with its
// report, no file after it is written and no temporary file is left.
TEST_F(AviCaptureTest, AFrameThatCannotBeWrittenEndsTheDumpWithAReport) {
    std::string report;
    // The handler takes the report instead of a message box, so the dump's error text can be
    // checked.
    Application->OnException = [&](const std::exception& e) { report = e.what(); };
    // The third file cannot replace what stands under its name (a folder).
    fs::create_directory(out / "f002.bmp");
    dump(out.string(), "f", 1, 6);
    Application->OnException = nullptr;
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"f000.bmp", "f001.bmp"}));
    // Nothing was written inside the blocking folder, so no temporary file was left behind.
    EXPECT_TRUE(fs::is_empty(out / "f002.bmp"));
    // And the disk filling up on the first file.
    fs::remove(out / "f002.bmp");
    for (const auto& f : files())
        fs::remove(out / f);
    report.clear();
    Application->OnException = [&](const std::exception& e) { report = e.what(); };
    {
        WriteFaults full;
        // With zero writes allowed, the first file's write fails.
        full.failWriteAfter = 0;
        // The faults end with this block, before the folder is listed.
        ScopedWriteFaults faults(full);
        dump(out.string(), "f", 1, 6);
    }
    Application->OnException = nullptr;
    EXPECT_FALSE(report.empty());
    EXPECT_TRUE(files().empty());
}

TEST_F(AviCaptureTest, CapturesTakeThePlayersPixels) {
    TQuillAVIPlay& avi = *AVICAP->AVI;
    // Every mode below is captured at frame 2.
    AVICAP->AVI->Seek(2);
    struct Case {
        const char* mode;
        int w, h;
    } cases[] = {{"Stretch", -1, -1},
                 {"Normal", 21, 14},
                 {"Double", 21, 14} /* a capture leaves "Double" at 1:1 */,
                 {"1/2", 10, 7},
                 {"1/4", 5, 3}};
    for (const Case& c : cases) {
        AVICAP->ComboBox1->SetText(c.mode);
        AVICAP->ComboBox1Click(nullptr);
        AVICAP->BitBtn1->Click();
        const TBitmap& shot = AVICAP->Image2->Picture().Bitmap();
        // Exactly the player's size ("Stretch": whatever the player has).
        EXPECT_EQ(shot.Width(), avi.Width()) << c.mode;
        EXPECT_EQ(shot.Height(), avi.Height()) << c.mode;
        if (c.w >= 0) {
            EXPECT_EQ(shot.Width(), c.w) << c.mode;
            EXPECT_EQ(shot.Height(), c.h) << c.mode;
        }
        // Every pixel is the frame's (the first is the mark line's).
        int other = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                other += (x > 1 || y > 0) && shot.GetPixel(x, y) != FrameColour(2);
        EXPECT_EQ(other, 0) << c.mode;
        EXPECT_EQ(shot.GetPixel(0, 0), clBlack) << c.mode;
    }
}

TEST_F(AviCaptureTest, AHeldClipboardIsReportedAndTheImageKeepsTheCapture) {
    auto board = std::make_shared<TestClipboardSystem>();
    SetClipboardSystem(board);
    // A clipboard held by another program makes the capture show "Clipboard Unavailable.", which
    // the queued IDOK answers.
    board->SetHeldByOtherProgram(true);
    ModalSeam().QueueButton(IDOK);
    AVICAP->AVI->Seek(1);
    AVICAP->BitBtn1->Click();
    EXPECT_TRUE(shown("Clipboard Unavailable."));
    // The failed copy does not undo the capture in Image2.
    EXPECT_EQ(AVICAP->Image2->Picture().Bitmap().GetPixel(5, 5), FrameColour(1));
    board->SetHeldByOtherProgram(false);
    AVICAP->BitBtn1->Click(); // a free clipboard takes it
    TBitmap got;
    EXPECT_TRUE(board->GetBitmap(got));
    EXPECT_EQ(got.GetPixel(5, 5), FrameColour(1));
    // The clipboard system is reset so later tests do not use this test's board.
    SetClipboardSystem(nullptr);
}

TEST_F(AviCaptureTest, SteppingAndGoingToAFrame) {
    TQuillAVIPlay& avi = *AVICAP->AVI;
    avi.Seek(5);
    // BitBtn5 steps forward one frame, but not past the last, which is frame 5.
    AVICAP->BitBtn5->Click(); // ">>" at the last frame: held there
    EXPECT_EQ(avi.FCurrentFrame(), 5);
    const std::pair<const char*, int> cases[] = {
        {"3", 3}, {"abc", 3}, {"-5", 0}, {"99999999999", 0}, {"400", 5}};
    for (auto [text, frame] : cases) {
        AVICAP->Edit1->SetText(text);
        AVICAP->BitBtn4->Click();
        EXPECT_EQ(avi.FCurrentFrame(), frame) << text;
    }
    EXPECT_TRUE(AVICAP->tb->Visible());
    // The slider's maximum is 6 for this six-frame film.
    EXPECT_EQ(AVICAP->tb->Max(), 6);
    EXPECT_EQ(AVICAP->tb->Frequency(), 0);
}

TEST_F(AviCaptureTest, TimerSteppingWrapsAndItsPace) {
    TQuillAVIPlay& avi = *AVICAP->AVI;
    TWaveOutRecorder rec;
    // Checking the timer box turns the film's sound off, enables Timer1 and shows the fast button.
    AVICAP->tim->SetChecked(true);
    EXPECT_FALSE(avi.PlaySound());
    EXPECT_TRUE(AVICAP->Timer1->Enabled());
    EXPECT_TRUE(AVICAP->fbut->Visible());
    avi.Seek(4);
    // Each tick moves one frame and keeps the slider in step.
    AVICAP->Timer1Timer(nullptr);
    EXPECT_EQ(avi.FCurrentFrame(), 5);
    EXPECT_EQ(AVICAP->tb->Position(), 5);
    AVICAP->Timer1Timer(nullptr); // past the end: the first frame again
    EXPECT_EQ(avi.FCurrentFrame(), 0);

    // The interval starts at 10; the fast button sets it to 0 and the slow button to 100.
    EXPECT_EQ(AVICAP->Timer1->Interval(), 10);
    AVICAP->fbut->Click();
    EXPECT_EQ(AVICAP->Timer1->Interval(), 0);
    AVICAP->sbut->Click();
    EXPECT_EQ(AVICAP->Timer1->Interval(), 100);

    // Unchecking the box starts playing with sound, which the recorder sees as one live wave-out;
    // closing the form must bring it back to none and disable the timer.
    AVICAP->tim->SetChecked(false); // plays from 0 with sound
    EXPECT_TRUE(avi.Active());
    EXPECT_TRUE(avi.PlaySound());
    EXPECT_EQ(rec.Live(), 1);
    EXPECT_FALSE(AVICAP->fbut->Visible());
    AVICAP->Close(); // closing stops the film and its sound
    EXPECT_FALSE(avi.Active());
    EXPECT_EQ(rec.Live(), 0);
    EXPECT_FALSE(AVICAP->Timer1->Enabled());
}

// Films whose codec decodes frames out of their display order, with groups of pictures left
// open: every frame, reached by go-to, ">>", the slider or the dump, is shown and grabbed as
// the reference decode's frame of that number.
TEST_F(AviCaptureTest, FilmsWithBFramesShowAndGrabEveryFrameByItsNumber) {
    const CodedVideo films[] = {{.encoder = "mpeg4",
                                 .fourcc = mmioFOURCC('X', 'V', 'I', 'D'),
                                 .frames = 40,
                                 .bFrames = 2,
                                 .openGop = true},
                                {.encoder = "libx264",
                                 .fourcc = mmioFOURCC('H', '2', '6', '4'),
                                 .frames = 40,
                                 .bFrames = 2,
                                 .openGop = true}};
    TQuillAVIPlay& avi = *AVICAP->AVI;
    for (const CodedVideo& v : films) {
        SCOPED_TRACE(v.encoder);
        // A film whose encoder is not available is skipped rather than failed.
        if (!HaveEncoder(v.encoder)) continue;
        const CodedFilm film = MakeCodedFilm(v, std::nullopt);
        WriteBytes(dir.file("coded.avi"), film.avi);
        // The name is cleared before it is set, since both films are written under the same file
        // name.
        avi.SetFileName("");
        avi.SetFileName(dir.file("coded.avi"));
        ASSERT_EQ(avi.FFrameCount(), v.frames);
        // A capture at any size other than the film's own counts as no frame (-1). Otherwise
        // NearestFrame picks the reference frame closest to the capture.
        auto grabbed = [&] {
            AVICAP->BitBtn1->Click(); // the capture, at the film's own size
            const TBitmap& shot = AVICAP->Image2->Picture().Bitmap();
            if (shot.Width() != v.width || shot.Height() != v.height) return -1;
            return NearestFrame(film, v.width, v.height, [&](int x, int y) { return shot.GetPixel(x, y); });
        };
        const std::vector<int> order = ShuffledFrames(v.frames, 3);
        for (std::size_t n = 0; n < order.size(); ++n) {
            const int k = order[n];
            // Odd steps type the number and press go-to. Even steps press go-to to show the slider
            // and then move the slider, so both routes reach shuffled frames.
            if (n % 2) {
                AVICAP->Edit1->SetText(std::to_string(k));
                AVICAP->BitBtn4->Click();
            } else {
                AVICAP->BitBtn4->Click(); // shows the slider
                AVICAP->tb->SetPosition(k);
            }
            ASSERT_EQ(avi.FCurrentFrame(), k);
            EXPECT_EQ(grabbed(), k) << (n % 2 ? "go-to " : "slider ") << k;
            // The step forward is tried after every frame except the last one.
            if (k + 1 < v.frames) {
                AVICAP->BitBtn5->Click();
                EXPECT_EQ(grabbed(), k + 1) << ">> after " << k;
            }
        }
        // The range is left at the dialog's default, so the whole film is dumped, f000 to f039 for
        // 40 frames.
        ModalSeam().QueueScript<Tfolderdlg1>([&](Tfolderdlg1& d) {
            d.Edit1->SetText("f");
            d.Label1->SetCaption(out.string());
            d.Close();
        });
        ModalSeam().QueueButton(IDYES);
        AVICAP->BitBtn6->Click();
        ASSERT_EQ(files().size(), std::size_t(v.frames));
        for (int k = 0; k < v.frames; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "f%03d.bmp", k);
            const TBitmap b = ReadBmpFile((out / name).string());
            ASSERT_EQ(b.Width(), v.width) << name;
            EXPECT_EQ(NearestFrame(film, v.width, v.height, [&](int x, int y) { return b.GetPixel(x, y); }),
                      k)
                << name;
        }
        // The folder is emptied so the next film's dump is counted alone.
        for (const auto& f : files())
            fs::remove(out / f);
    }
}

TEST_F(AviCaptureTest, ADroppedImageBecomesTheThumbnail) {
    TImage src(Pbook1, Pbook1);
    src.Picture().Assign(TBitmap(7, 9));
    bool accept = false;
    // An image being dragged is accepted; an edit box is not.
    AVICAP->Image2DragOver(AVICAP->Image2, &src, 1, 1, dsDragMove, accept);
    EXPECT_TRUE(accept);
    AVICAP->Image2DragOver(AVICAP->Image2, AVICAP->Edit1, 1, 1, dsDragMove, accept);
    EXPECT_FALSE(accept);
    AVICAP->Image2DragDrop(AVICAP->Image2, &src, 1, 1);
    EXPECT_EQ(AVICAP->Image2->Picture().Bitmap().Width(), 7);
    AVICAP->Close();
    // The dropped 7-wide bitmap does not survive closing: the form leaves a 10-wide thumbnail.
    EXPECT_EQ(AVICAP->Image2->Picture().Bitmap().Width(), 10); // shrunk on closing
}

} // namespace
