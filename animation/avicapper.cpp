/*
 * Plays a film in a player inside a panel, lets the user step, seek or time it frame by frame, and
 * copies frames off the screen into a thumbnail, to the clipboard or into numbered files. Every
 * capture reads the screen where the player sits. So the frame is drawn first, and in Normal and
 * Double modes the player is set to the film's own size at the panel's corner. A dump reopens the
 * film and, for each frame of a chosen range, seeks, captures and queues a file. The hidden "stop"
 * check, set by Abort or by closing the form, is the flag that ends that loop.
 */
#include "avicapper.h"

#include "Application.h"
#include "AviPlay.h"
#include "BindMethod.h"
#include "ClipboardGuard.h"
#include "FormKit.h"
#include "FrameFileQueue.h"
#include "MessageBox.h"
#include "ModalSeam.h"
#include "Pbook.h"
#include "PictureWriters.h"
#include "Screen.h"
#include "dirpathdlg.h"

#include <algorithm>
#include <charconv>

TAVICAP* AVICAP = nullptr;

namespace {
// The capture button's camera and the go-to button's arrow, drawn here.
TBitmap cameraGlyph() {
    TBitmap g(16, 16);
    TCanvas& c = g.Canvas();
    c.Brush.Color = clGray;
    c.FillRect(Rect(1, 4, 15, 14));
    c.FillRect(Rect(4, 2, 9, 4));
    c.Brush.Color = clBlack;
    c.Ellipse(5, 6, 12, 13);
    return g;
}

TBitmap arrowGlyph() {
    TBitmap g(16, 16);
    TCanvas& c = g.Canvas();
    c.Brush.Color = clNavy;
    c.Pen.Color = clNavy;
    c.Polygon({{3, 3}, {12, 8}, {3, 13}});
    return g;
}

// The whole text as a 32-bit integer; nothing for any other text.
bool parseInt(const std::string& text, int& out) {
    // from_chars accepts no leading space or plus sign. On a partial match such as "12x" it still
    // stores 12 in out before the end check returns false, so callers may use out only on true. A
    // value outside int fails and leaves out unchanged.
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}
} // namespace

// Places each control at fixed client coordinates, then binds the handlers. Nothing plays until a
// button or the timer check acts.
TAVICAP::TAVICAP(TComponent* AOwner) : TForm(AOwner) {
    SetName("AVICAP");
    SetCaption("AVI Capture");
    SetFormStyle(fsStayOnTop);
    SetClientWidth(480);
    SetClientHeight(376);

    Panel2 = kit::panel(this, "Panel2", 8, 8, 352, 288, bvLowered);
    // The player fills Panel2 through alClient until ComboBox1Click or oneToOne takes it out of
    // alignment.
    AVI = new TQuillAVIPlay(this, Panel2);
    AVI->SetName("AVI");
    AVI->SetAlign(alClient);

    Image2 = kit::picture(this, "Image2", 372, 8, 89, 97);
    Image2->SetStretch(true);
    BitBtn1 = kit::bitBtn(this, "BitBtn1", "", 372, 110, 89, 26, cameraGlyph(), blGlyphTop);
    kit::hint(BitBtn1, "Capture frame to the clipboard");
    ComboBox1 =
        kit::combo(this, "ComboBox1", {"Normal", "Double", "1/2", "1/4", "Stretch"}, 0, 372, 142, 100);
    ComboBox1->SetText("Normal");
    CheckSound = kit::check(this, "CheckSound", "Sound", 372, 172, 100, true);
    CheckTransparent = kit::check(this, "CheckTransparent", "Transparent", 372, 192, 100, true);
    CheckCenter = kit::check(this, "CheckCenter", "Center", 372, 212, 100, true);
    tim = kit::check(this, "tim", "On Timer", 372, 236, 100);
    fbut = kit::bitBtn(this, "fbut", "Faster", 372, 258, 50, 25, TBitmap());
    fbut->SetVisible(false);
    sbut = kit::bitBtn(this, "sbut", "Slower", 424, 258, 50, 25, TBitmap());

    BitBtn2 = kit::bitBtn(this, "BitBtn2", "Play", 8, 304, 70, 25, TBitmap());
    BitBtn3 = kit::bitBtn(this, "BitBtn3", "Stop", 82, 304, 70, 25, TBitmap());
    BitBtn5 = kit::bitBtn(this, "BitBtn5", ">>", 156, 304, 40, 25, TBitmap());
    BitBtn4 = kit::bitBtn(this, "BitBtn4", "", 200, 304, 30, 25, arrowGlyph());
    kit::hint(BitBtn4, "Go to frame");
    Edit1 = kit::edit(this, "Edit1", "0", 234, 306, 50);
    BitBtn6 = kit::bitBtn(this, "BitBtn6", "Dump", 290, 304, 70, 25, TBitmap());
    stopbut = kit::bitBtn(this, "stopbut", "Abort", 372, 304, 89, 25, TBitmap());
    stopbut->SetVisible(false);
    // Placed past the client width and hidden, this check is only a flag. Abort sets it and the
    // dump loop reads it before each frame.
    stop = kit::check(this, "stop", "stop", 600, 8, 60);
    stop->SetVisible(false);

    tb = new TTrackBar(this, this);
    tb->SetName("tb");
    tb->SetBounds(8, 336, 352, 32);
    tb->SetPosition(0);
    tb->SetVisible(false);
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    // Ticks every 10 ms once "On Timer" enables it; Faster and Slower move the interval in 100 ms
    // steps.
    Timer1->SetInterval(10);
    Timer1->SetEnabled(false);

    CheckSound->OnClick = bindMethod(this, &TAVICAP::CheckSoundClick);
    CheckTransparent->OnClick = bindMethod(this, &TAVICAP::CheckTransparentClick);
    CheckCenter->OnClick = bindMethod(this, &TAVICAP::CheckCenterClick);
    BitBtn2->OnClick = bindMethod(this, &TAVICAP::BitBtn2Click);
    BitBtn3->OnClick = bindMethod(this, &TAVICAP::BitBtn3Click);
    BitBtn5->OnClick = bindMethod(this, &TAVICAP::BitBtn5Click);
    BitBtn4->OnClick = bindMethod(this, &TAVICAP::BitBtn4Click);
    tb->OnChange = bindMethod(this, &TAVICAP::tbChange);
    tim->OnClick = bindMethod(this, &TAVICAP::timClick);
    Timer1->OnTimer = bindMethod(this, &TAVICAP::Timer1Timer);
    fbut->OnClick = bindMethod(this, &TAVICAP::fbutClick);
    sbut->OnClick = bindMethod(this, &TAVICAP::sbutClick);
    ComboBox1->OnClick = bindMethod(this, &TAVICAP::ComboBox1Click);
    BitBtn1->OnClick = bindMethod(this, &TAVICAP::BitBtn1Click);
    BitBtn6->OnClick = bindMethod(this, &TAVICAP::BitBtn6Click);
    stopbut->OnClick = bindMethod(this, &TAVICAP::stopbutClick);
    Image2->OnDragOver = bindMethod(this, &TAVICAP::Image2DragOver);
    Image2->OnDragDrop = bindMethod(this, &TAVICAP::Image2DragDrop);
    OnClose = bindMethod(this, &TAVICAP::FormClose);
    OnCreate = [this](TObject*) { CenterOnScreen(); };
}

void TAVICAP::CheckSoundClick(TObject*) {
    AVI->SetPlaySound(CheckSound->Checked());
}

void TAVICAP::CheckTransparentClick(TObject*) {
    AVI->SetTransparent(CheckTransparent->Checked());
}

void TAVICAP::CheckCenterClick(TObject*) {
    AVI->SetCenter(CheckCenter->Checked());
}

void TAVICAP::BitBtn2Click(TObject*) {
    AVI->Play(0, AVI->FFrameCount() - 1, 0);
}

void TAVICAP::BitBtn3Click(TObject*) {
    AVI->Stop();
    Timer1->SetEnabled(false);
}

void TAVICAP::BitBtn5Click(TObject*) {
    if (AVI->FCurrentFrame() < AVI->FFrameCount()) AVI->Seek(AVI->FCurrentFrame() + 1);
}

void TAVICAP::showSlider() {
    // The slider spans frames 0 to the count, with a tick every hundredth of it truncated: 250
    // frames give a tick every 2, and fewer than 100 frames give 0.
    tb->SetMax(AVI->FFrameCount());
    tb->SetFrequency(int(Trunc(AVI->FFrameCount() * 0.01)));
    tb->SetVisible(true);
}

void TAVICAP::BitBtn4Click(TObject*) {
    showSlider();
    int frame = 0;
    // Text that is not a whole integer, such as "abc", leaves the frame as it was, but the slider
    // is still shown.
    if (parseInt(Edit1->Text(), frame)) AVI->Seek(frame);
}

void TAVICAP::tbChange(TObject*) {
    AVI->Seek(tb->Position());
}

void TAVICAP::timClick(TObject*) {
    // Timer mode replaces playback: the film is stopped and each tick advances it one frame.
    // Turning the mode off restarts play from frame 0 with sound checked again.
    if (tim->Checked()) {
        AVI->Stop();
        showSlider();
        Timer1->SetEnabled(true);
        CheckSound->SetChecked(false);
        fbut->SetVisible(true);
        sbut->SetVisible(true);
    } else {
        tb->SetVisible(false);
        Timer1->SetEnabled(false);
        BitBtn2Click(this);
        CheckSound->SetChecked(true);
        fbut->SetVisible(false);
        sbut->SetVisible(false);
    }
}

void TAVICAP::Timer1Timer(TObject*) {
    // At or past the last frame the film is reopened rather than seeked, so the timer loops. The
    // slider keeps its last position until the next step.
    if (AVI->FCurrentFrame() >= AVI->FFrameCount() - 1) {
        AVI->Reopen();
    } else {
        AVI->Seek(AVI->FCurrentFrame() + 1);
        tb->SetPosition(AVI->FCurrentFrame());
    }
}

void TAVICAP::fbutClick(TObject*) {
    // Floored at 0. From the initial 10 ms, one click gives 0, while Slower gives 110, then 210.
    Timer1->SetInterval(std::max(Timer1->Interval() - 100, 0));
}

void TAVICAP::sbutClick(TObject*) {
    Timer1->SetInterval(Timer1->Interval() + 100);
}

void TAVICAP::ComboBox1Click(TObject*) {
    const std::string mode = ComboBox1->Text();
    // Stretch and Normal both fill the panel and differ only in stretching. The three sized modes
    // first let the player take the film's own size.
    if (mode == "Stretch") {
        AVI->SetAlign(alClient);
        AVI->SetStretch(true);
    } else if (mode == "Normal") {
        AVI->SetStretch(false);
        AVI->SetAlign(alClient);
    } else if (mode == "Double" || mode == "1/2" || mode == "1/4") {
        AVI->SetAlign(alNone);
        // Auto-size is on only across the repaint, to pick up the film's size, and off again
        // before the explicit bounds below.
        AVI->SetBounds(0, 0, AVI->Width(), AVI->Height());
        AVI->SetAutoSize(true);
        AVI->Repaint();
        AVI->SetAutoSize(false);
        if (mode == "Double") {
            AVI->SetBounds(0, 0, AVI->Width() * 2, AVI->Height() * 2);
        } else {
            // A film that reports no size leaves the layout unchanged and skips the form's
            // repaint.
            if (AVI->Width() < 1 || AVI->Height() < 1) return;
            const int shift = mode == "1/2" ? 1 : 2;
            // The shift halves or quarters both sides: a 320 x 240 film in "1/4" (shift 2) becomes
            // 80 x 60.
            AVI->SetBounds(0, 0, AVI->Width() >> shift, AVI->Height() / (1 << shift));
        }
        AVI->SetStretch(true);
    }
    Repaint();
}

// Out of any alignment at the film's own size, at the top left of its panel.
void TAVICAP::oneToOne() {
    const std::string mode = ComboBox1->Text();
    // In Double this undoes the doubling, so captures come at the film's own size. Stretch, 1/2
    // and 1/4 are captured as shown.
    if (mode != "Normal" && mode != "Double") return;
    AVI->SetAlign(alNone);
    AVI->SetStretch(false);
    AVI->SetAutoSize(true);
    AVI->SetBounds(0, 0, AVI->Width(), AVI->Height());
}

// The capture is whatever the player shows on screen at its current size and place, so callers set
// the layout before calling this.
void TAVICAP::capit() {
    // A seek only marks the player for drawing: draw the frame now, so the screen holds it.
    AVI->DrawFrame();
    AVI->Repaint();
    TBitmap& bmp = Image2->Picture().Bitmap();
    const TPoint at = AVI->ClientToScreen(TPoint{0, 0});
    // Only the player's rectangle is read, in one grab. Wholly on the screen, the grab is the
    // capture (unless the thumbnail holds a picture of another kind, a dropped one, which keeps
    // its kind); otherwise it comes cut to the screen, its corner moved into it, so pixels off
    // the screen stay off the copy as with the whole screen.
    TBitmap screen = Screen->Capture(Bounds(at.x, at.y, AVI->Width(), AVI->Height()));
    if (screen.Width() == AVI->Width() && screen.Height() == AVI->Height() &&
        screen.PixelFormat() == bmp.PixelFormat()) {
        bmp = std::move(screen);
    } else {
        bmp.SetSize(AVI->Width(), AVI->Height());
        // Example: a 320-pixel-wide player whose left edge is at x = -30 gives left 0. The source
        // then starts at -30, so the grab's column 0 lands in the copy's column 30.
        const int left = std::clamp(at.x, 0, Screen->Width()), top = std::clamp(at.y, 0, Screen->Height());
        bmp.Canvas().CopyRect(Rect(0, 0, AVI->Width(), AVI->Height()), screen.Canvas(),
                              Bounds(at.x - left, at.y - top, AVI->Width(), AVI->Height()));
    }
    bmp.Canvas().MoveTo(0, 0);
    bmp.Canvas().LineTo(1, 0);
    Image2->Invalidate();
    // Lets the invalidated thumbnail paint before returning, so each frame shows as it is
    // captured, also inside the dump loop.
    Application->ProcessMessages();
}

void TAVICAP::BitBtn1Click(TObject*) {
    oneToOne();
    capit();
    // Any clipboard failure is reported through the given error callback rather than thrown here.
    ClipboardGuardWrite(Image2->Picture().Bitmap(), reportBoxUnavailableClipboardError);
}

void TAVICAP::BitBtn6Click(TObject*) {
    oneToOne();
    // The dialog's range panel is shown only for this call and preset to the whole film, frames 1
    // to the count.
    folderdlg1->Panel5->SetVisible(true);
    folderdlg1->SpinEdit1->SetValue(1);
    folderdlg1->SpinEdit2->SetValue(AVI->FFrameCount());
    folderdlg1->ShowModal();
    folderdlg1->Panel5->SetVisible(false);
    const std::string folder = folderdlg1->Label1->Caption();
    // An empty folder caption ends the dump before any question is asked.
    if (folder.empty()) return;
    if (MessageDlg("OK to dump all the fames to files?", mtInformation, mbYesNoCancel) != mrYes) return;
    const std::string prefix = ChosenFramePrefix(*folderdlg1->Edit1);
    const std::string base = frameFileBase(folder, prefix);
    // The range is clamped to the film: 0..500 on a 300-frame film becomes 1..300, written as
    // player frames and file numbers 0..299. A first above last writes nothing.
    const int first = std::max(folderdlg1->SpinEdit1->Value(), 1);
    const int last = std::min(folderdlg1->SpinEdit2->Value(), AVI->FFrameCount());

    AVI->Reopen();
    Repaint();
    Application->ProcessMessages();
    stopbut->SetVisible(true);
    stop->SetChecked(false);
    // Read by FormClose to decide whether closing must abort a running dump.
    dumping_ = true;
    {
        // Each file is written (and synced) on the queue's thread while the next frame is drawn
        // and captured; the first that cannot be written ends the dump.
        FrameFileQueue files;
        // Frame k of the range is the player's frame k - 1, and its file carries that number.
        for (int k = first; k <= last; ++k) {
            // Checked before each frame: Abort or close, application shutdown, or a write that
            // failed on the queue's thread.
            if (stop->Checked() || Application->Terminated() || files.failed()) break;
            AVI->Seek(k - 1);
            capit();
            if (!files.push(frameFileName(base, k - 1), Image2->Picture().Bitmap())) break;
            // Messages are pumped only while not stopped, so an Abort click is handled here and
            // the next pass breaks.
            if (!stop->Checked()) Application->ProcessMessages();
        }
        try {
            files.finish();
        } catch (const std::exception& e) {
            // A cut dump must not look finished: say why it ended; the files written so far stay.
            Application->HandleException(e);
        }
    }
    dumping_ = false;
    stop->SetChecked(false);
    stopbut->SetVisible(false);
}

// Only raises the flag; the dump loop stops at its next check, after the frame in hand is queued.
void TAVICAP::stopbutClick(TObject*) {
    stop->SetChecked(true);
    stopbut->SetVisible(false);
}

void TAVICAP::Image2DragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
    // Accepts drags from any TImage, whatever its picture.
    Accept = dynamic_cast<TImage*>(Source) != nullptr;
}

void TAVICAP::Image2DragDrop(TObject*, TObject* Source, int, int) {
    // Copies the source image's bitmap into the thumbnail; any other source changes nothing but
    // the repaint.
    if (auto* src = dynamic_cast<TImage*>(Source)) Image2->Picture().Bitmap().Assign(src->Picture().Bitmap());
    Image2->Invalidate();
}

// Closing ends a dump as "Abort" does and stops the film as "Stop" does, so nothing goes on
// capturing or playing out of sight.
void TAVICAP::FormClose(TObject*, TCloseAction&) {
    if (dumping_) stopbutClick(this);
    BitBtn3Click(this);
    Pbook1->donil(Image2);
}
