/*
 * A stay-on-top window that places and sizes Pbook1's capture-box shape over the page image with
 * four spin edits. It then copies the boxed part of the page to the clipboard or saves it as a
 * numbered BMP. The spins count in page pixels. Their change handlers add the box's one-pixel
 * border and the page image's offset in the scroll box, and grab() takes both back off to read the
 * page's bitmap. Showing the window shows the box on top; closing it hides the box.
 */
#include "capbox.h"

#include "Application.h"
#include "BindMethod.h"
#include "Blit.h"
#include "ClipboardGuard.h"
#include "Dialogs.h"
#include "Pbook.h"
#include "Pbook_save.h"
#include "PictureWriters.h"
#include "TBitBtn.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TSpinEdit.h"
#include "imview.h"

Tcappos1* cappos1 = nullptr;

namespace {

// A square of colour c in a black outline. The two speed buttons differ only in that fill.
TBitmap arrowGlyph(TColor c) {
    TBitmap g(16, 16);
    TCanvas& cv = g.Canvas();
    cv.Brush.Color = c;
    cv.Pen.Color = clBlack;
    cv.Rectangle(2, 2, 14, 14);
    g.SetPixel(0, 15, clOlive); // the transparent colour
    return g;
}

// The copy and save buttons' pictures, drawn as the image browser draws its own: two sheets
// for a copy to the clipboard, a diskette for a frame file. The silver corner is transparent.
TBitmap sheetsOrDisk(bool disk) {
    TBitmap g(18, 18);
    TCanvas& cv = g.Canvas();
    cv.Brush.Color = clSilver;
    cv.FillRect(Rect(0, 0, 18, 18));
    cv.Pen.Color = clBlack;
    auto box = [&](int l, int t, int r, int b, TColor fill) {
        cv.Brush.Color = fill;
        cv.Rectangle(l, t, r, b);
    };
    if (disk) {
        box(2, 2, 16, 16, clNavy);
        box(5, 3, 13, 8, clWhite);
        box(6, 11, 12, 16, clSilver);
    } else {
        box(2, 2, 11, 12, clWhite);
        box(7, 6, 16, 16, clWhite);
        cv.Brush.Color = clNavy; // lines of the copied page
        for (int y = 9; y < 14; y += 2)
            cv.FillRect(Rect(9, y, 14, y + 1));
    }
    return g;
}

} // namespace

Tcappos1::Tcappos1(TComponent* AOwner) : TForm(AOwner) {
    SetName("cappos1");
    SetCaption("Capture Box");
    SetBounds(0, 0, 260, 250);
    SetFormStyle(fsStayOnTop);
    auto label = [this](const char* name, const char* caption, int left, int top) {
        auto* l = new TLabel(this, this);
        l->SetName(name);
        l->SetCaption(caption);
        l->SetBounds(left, top, 44, 16);
        return l;
    };
    // Each spin has its editor disabled and at most five characters, with its own range and
    // starting value.
    auto spin = [this](const char* name, int left, int top, int lo, int hi, int value) {
        auto* e = new TSpinEdit(this, this);
        e->SetName(name);
        e->SetBounds(left, top, 64, 22);
        e->SetMinValue(lo);
        e->SetMaxValue(hi);
        e->SetValue(value);
        e->SetEditorEnabled(false);
        e->SetMaxLength(5);
        return e;
    };
    Label1 = label("Label1", "Left", 8, 12);
    spleft = spin("spleft", 54, 8, -2000, 10000, 0);
    Label2 = label("Label2", "Top", 128, 12);
    sptop = spin("sptop", 174, 8, -2000, 10000, 0);
    Label3 = label("Label3", "Width", 8, 42);
    // Width and height start at 200. Their ranges allow values down to -2000, which sphitChange
    // filters and grab() refuses.
    spwid = spin("spwid", 54, 38, -2000, 2000, 200);
    Label4 = label("Label4", "Height", 128, 42);
    sphit = spin("sphit", 174, 38, -2000, 2000, 200);
    CheckBox1 = new TCheckBox(this, this);
    CheckBox1->SetName("CheckBox1");
    CheckBox1->SetCaption("X 2");
    CheckBox1->SetHint("Increment/Decrement by 2");
    CheckBox1->SetShowHint(true);
    CheckBox1->SetBounds(54, 66, 60, 20);
    CheckBox2 = new TCheckBox(this, this);
    CheckBox2->SetName("CheckBox2");
    CheckBox2->SetCaption("X 10");
    CheckBox2->SetBounds(174, 66, 60, 20);
    Label5 = label("Label5", "Filename Prefix", 8, 96);
    Label5->SetWidth(100);
    Edit1 = new TEdit(this, this);
    Edit1->SetName("Edit1");
    Edit1->SetBounds(112, 92, 126, 22);
    // The file-name prefix and SpinEdit5's counter together form the name the save button
    // suggests.
    Edit1->SetText("clip");
    Label6 = label("Label6", "frame ", 8, 126);
    SpinEdit5 = new TSpinEdit(this, this);
    SpinEdit5->SetName("SpinEdit5");
    SpinEdit5->SetBounds(112, 122, 80, 22);
    Label7 = label("Label7", ".bmp", 196, 126);
    Label7->SetWidth(40);
    BitBtn1 = new TBitBtn(this, this);
    BitBtn1->SetName("BitBtn1");
    BitBtn1->SetBounds(8, 158, 36, 30);
    BitBtn1->SetGlyph(sheetsOrDisk(false));
    BitBtn3 = new TBitBtn(this, this);
    BitBtn3->SetName("BitBtn3");
    BitBtn3->SetBounds(50, 158, 36, 30);
    BitBtn3->SetGlyph(sheetsOrDisk(true));
    SpeedButton1 = new TSpeedButton(this, this);
    SpeedButton1->SetName("SpeedButton1");
    SpeedButton1->SetBounds(92, 158, 30, 30);
    SpeedButton1->SetHint("Browse Images");
    SpeedButton1->SetShowHint(true);
    SpeedButton1->SetGlyph(arrowGlyph(clLime));
    SpeedButton8 = new TSpeedButton(this, this);
    SpeedButton8->SetName("SpeedButton8");
    SpeedButton8->SetBounds(126, 158, 30, 30);
    SpeedButton8->SetHint("Launch your file browser");
    SpeedButton8->SetShowHint(true);
    SpeedButton8->SetGlyph(arrowGlyph(clAqua));
    BitBtn2 = new TBitBtn(this, this);
    BitBtn2->SetName("BitBtn2");
    BitBtn2->SetCaption("Close");
    BitBtn2->SetBounds(164, 158, 74, 30);
    SavePictureDialog1 = new TSaveDialog(this);
    SavePictureDialog1->SetName("SavePictureDialog1");
    SavePictureDialog1->SetFilter("Windows Bitmap (*.BMP)|*.bmp");

    spleft->OnChange = bindMethod(this, &Tcappos1::spleftChange);
    sptop->OnChange = bindMethod(this, &Tcappos1::sptopChange);
    spwid->OnChange = bindMethod(this, &Tcappos1::spwidChange);
    sphit->OnChange = bindMethod(this, &Tcappos1::sphitChange);
    CheckBox1->OnClick = bindMethod(this, &Tcappos1::CheckBox1Click);
    CheckBox2->OnClick = bindMethod(this, &Tcappos1::CheckBox2Click);
    BitBtn1->OnClick = bindMethod(this, &Tcappos1::BitBtn1Click);
    BitBtn3->OnClick = bindMethod(this, &Tcappos1::BitBtn3Click);
    BitBtn2->OnClick = bindMethod(this, &Tcappos1::BitBtn2Click);
    SpeedButton1->OnClick = bindMethod(this, &Tcappos1::SpeedButton1Click);
    SpeedButton8->OnClick = bindMethod(this, &Tcappos1::SpeedButton8Click);
    OnCreate = bindMethod(this, &Tcappos1::FormCreate);
    OnShow = bindMethod(this, &Tcappos1::FormShow);
    OnClose = bindMethod(this, &Tcappos1::FormClose);
}

void Tcappos1::FormCreate(TObject*) {
    CenterOnScreen();
}

// Leaving the zoom view brings the page forward, over the frame: the frame comes back on top.
void Tcappos1::FormShow(TObject*) {
    Pbook1->capbox->Show();
    Pbook1->capbox->BringToFront();
}

void Tcappos1::FormClose(TObject*, TCloseAction&) {
    Pbook1->capbox->Hide();
}

// The spins count in page pixels; the box lives in the scroll box, which moves its children when
// the page is scrolled, so the page's offset goes in between.
void Tcappos1::spleftChange(TObject*) {
    // Values below -1 are ignored. Example: spleft 10 with the page at left 5 puts the box at 14,
    // its inner edge at 15, which is page pixel 10.
    if (spleft->Value() < -1) return;
    Pbook1->capbox->SetLeft(spleft->Value() - 1 + Pbook1->ptbox1->Left());
}

void Tcappos1::sptopChange(TObject*) {
    if (sptop->Value() < -1) return;
    Pbook1->capbox->SetTop(sptop->Value() - 1 + Pbook1->ptbox1->Top());
}

void Tcappos1::spwidChange(TObject*) {
    // The two extra pixels are the box's border: spwid 200 makes a 202-wide box whose inside is
    // 200.
    Pbook1->capbox->SetWidth(spwid->Value() + 2);
}

void Tcappos1::sphitChange(TObject*) {
    const int h = sphit->Value();
    // Only heights from 6 to 1999 reach the box; any other value leaves the box as it was.
    if (h >= 6 && h <= 1999) Pbook1->capbox->SetHeight(h + 2);
}

// Both checks set all four spins, and the last click wins: checking X 10 and then unchecking X 2
// gives steps of 1 with X 10 still checked.
void Tcappos1::setIncrements(int step) {
    for (TSpinEdit* e : {spleft, sptop, spwid, sphit})
        e->SetIncrement(step);
}

void Tcappos1::CheckBox1Click(TObject*) {
    setIncrements(CheckBox1->Checked() ? 2 : 1);
}

void Tcappos1::CheckBox2Click(TObject*) {
    setIncrements(CheckBox2->Checked() ? 10 : 1);
}

// The output takes the spins' size but reads the box's inner area. If they disagree, say sphit is
// 3 while the box is still 202 high, that area is stretched into w x h.
TBitmap Tcappos1::grab() {
    const int w = spwid->Value(), h = sphit->Value();
    // A size below 1 would make an empty picture and a broken frame file.
    if (w < 1 || h < 1) return TBitmap();
    const TShape& box = *Pbook1->capbox;
    const TImage& page = *Pbook1->ptbox1;
    TBitmap grabbed(w, h);
    // The source corner inverts spleftChange: a box at 14 over a page at 5 reads from page x 10.
    StretchBitmap(grabbed.Canvas(), 0, 0, w, h, Pbook1->ptbox1->Picture().Bitmap(),
                  box.Left() + 1 - page.Left(), box.Top() + 1 - page.Top(), box.Width() - 2, box.Height() - 2,
                  SRCCOPY);
    return grabbed;
}

void Tcappos1::BitBtn1Click(TObject*) {
    const TBitmap grabbed = grab();
    // An empty grab writes nothing; the callback given to the guard repaints the page and pumps
    // messages.
    if (grabbed.Empty()) return;
    ClipboardGuardWrite(grabbed, reportBoxUnavailableClipboardError, [] {
        Pbook1->ptbox1->Repaint();
        Application->ProcessMessages();
    });
}

void Tcappos1::BitBtn3Click(TObject*) {
    const TBitmap grabbed = grab();
    if (grabbed.Empty()) return;
    SavePictureDialog1->SetFileName(frameFileName(Edit1->Text(), SpinEdit5->Value()));
    if (!SavePictureDialog1->Execute()) return;
    // The counter moves on as soon as the dialog is accepted and before the write, so a failed
    // write still uses up its number.
    SpinEdit5->SetValue(SpinEdit5->Value() + 1);
    try {
        WriteBmpPicture(grabbed, SavePictureDialog1->FileName());
    } catch (const std::exception& e) {
        // A write failure is reported and the numbering is left advanced.
        reportwritefailure(e);
    }
}

void Tcappos1::BitBtn2Click(TObject*) {
    Close();
}

void Tcappos1::SpeedButton1Click(TObject*) {
    picform1->Show();
}

// Forwards to Pbook1's own handler with the same sender.
void Tcappos1::SpeedButton8Click(TObject* Sender) {
    Pbook1->SpeedButton8Click(Sender);
}
