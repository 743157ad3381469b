/*
 * Shows the colours of a picture as a 256x256 map in a fixed-size form. Clicking the map sets the
 * left or right drawing colour, and the map can be copied, saved or opened from a file. cocount
 * redraws the map from the current picture, writes the colour count into SpinEdit1 and enables
 * Create Palette. butpalmakeClick then builds a palette sheet of that many colours, shows it on
 * Pbook1's Image6 and saves it. Both long passes report on Pbook1's progress bar, which BarAway
 * puts back when a pass ends.
 */
#include "palettecolorsfrm1.h"

#include "Application.h"
#include "BindMethod.h"
#include "ClipboardGuard.h"
#include "Dialogs.h"
#include "Pbook.h"
#include "PictureLoader.h"
#include "PictureWriters.h"
#include "Screen.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"
#include "TSpeedButton.h"
#include "TSpinEdit.h"
#include "Toolpal.h"
#include "colormap.h"

TPaletteColorsfrm* PaletteColorsfrm = nullptr;

namespace {
// Pairs of description and pattern, separated by bars, shared by the open and save dialogs.
const char* const kFilter =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
    "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

// The main window's bar, put back and hidden however a pass ends.
struct BarAway {
    TProgress& bar;
    ~BarAway() {
        bar.SetPosition(1);
        bar.Hide();
    }
};
} // namespace

TPaletteColorsfrm::TPaletteColorsfrm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PaletteColorsfrm");
    SetCaption("Selected Colors");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetClientWidth(272);
    SetClientHeight(352);

    Label1 = new TLabel(this, this);
    Label1->SetName("Label1");
    // A fixed note of two lines: sized once its size no longer follows its text.
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetCaption("Created palette may not be large enough to hold all colors");
    Label1->SetBounds(8, 4, 256, 28);
    Panel1 = new TPanel(this, this);
    Panel1->SetName("Panel1");
    Panel1->SetCaption("");
    Panel1->SetBounds(6, 34, 260, 260);
    Panel1->SetBevelOuter(bvLowered);
    Image1 = new TImage(this, Panel1);
    Image1->SetName("Image1");
    Image1->SetBounds(2, 2, 256, 256);
    Image1->SetCursor(crCross);
    Image1->SetHint("Right or Left click to select color");
    Image1->SetShowHint(true);
    Image1->OnMouseMove = bindMethod(this, &TPaletteColorsfrm::Image1MouseMove);
    Image1->OnMouseUp = bindMethod(this, &TPaletteColorsfrm::Image1MouseUp);
    SpinEdit1 = new TSpinEdit(this, this);
    SpinEdit1->SetName("SpinEdit1");
    SpinEdit1->SetBounds(8, 300, 70, 22);
    SpinEdit1->SetMinValue(0);
    SpinEdit1->SetMaxValue(0);
    SpinEdit1->SetHint("Number of colors");
    SpinEdit1->SetShowHint(true);
    Shape1 = new TShape(this, this);
    Shape1->SetName("Shape1");
    Shape1->SetBounds(84, 298, 25, 25);
    // The swatch shares the map's move handler, so moving over the swatch samples Image1's bitmap
    // at the swatch's own coordinates.
    Shape1->OnMouseMove = bindMethod(this, &TPaletteColorsfrm::Image1MouseMove);
    // Makes a 24x24 speed button on the row at y = 299, at the given column and with the given
    // click handler.
    auto glyphButton = [this](const char* name, const char* caption, int x, TNotifyEvent click) {
        TSpeedButton* b = new TSpeedButton(this, this);
        b->SetName(name);
        b->SetCaption(caption);
        b->SetBounds(x, 299, 24, 24);
        b->OnClick = std::move(click);
        return b;
    };
    SpeedButton1 =
        glyphButton("SpeedButton1", "C", 116, bindMethod(this, &TPaletteColorsfrm::SpeedButton1Click));
    SpeedButton1->SetHint("Copy");
    SpeedButton2 =
        glyphButton("SpeedButton2", "S", 142, bindMethod(this, &TPaletteColorsfrm::SpeedButton2Click));
    SpeedButton2->SetHint("Save");
    SpeedButton3 =
        glyphButton("SpeedButton3", "O", 168, bindMethod(this, &TPaletteColorsfrm::SpeedButton3Click));
    SpeedButton3->SetHint("Open");
    butpalmake = new TBitBtn(this, this);
    butpalmake->SetName("butpalmake");
    butpalmake->SetCaption("Create Palette");
    butpalmake->SetBounds(8, 326, 120, 24);
    butpalmake->SetHint("Save then load new palette");
    butpalmake->SetShowHint(true);
    // Stays off until cocount has filled the map and the count; BitBtn2Click turns it off again.
    butpalmake->SetEnabled(false);
    butpalmake->OnClick = bindMethod(this, &TPaletteColorsfrm::butpalmakeClick);
    BitBtn2 = new TBitBtn(this, this);
    BitBtn2->SetName("BitBtn2");
    BitBtn2->SetCaption("Close");
    BitBtn2->SetBounds(196, 326, 70, 24);
    BitBtn2->OnClick = bindMethod(this, &TPaletteColorsfrm::BitBtn2Click);
    SavePictureDialog1 = new TSaveDialog(this);
    SavePictureDialog1->SetName("SavePictureDialog1");
    SavePictureDialog1->SetFilter(kFilter);
    OpenPictureDialog1 = new TOpenDialog(this);
    OpenPictureDialog1->SetName("OpenPictureDialog1");
    OpenPictureDialog1->SetFilter(kFilter);

    OnCreate = [this](TObject*) { CenterOnScreen(); };
    OnShow = bindMethod(this, &TPaletteColorsfrm::FormShow);
    OnClose = bindMethod(this, &TPaletteColorsfrm::FormClose);
}

// Forces both the image control and its bitmap back to 256x256. It runs on show, on close, after a
// map is plotted and before a sheet is built.
void TPaletteColorsfrm::sizeMap() {
    Image1->SetBounds(Image1->Left(), Image1->Top(), 256, 256);
    Image1->Picture().Bitmap().SetSize(256, 256);
}

void TPaletteColorsfrm::cocount() {
    // The picture is copied before it is cleared, because the map is drawn into that same bitmap.
    const TBitmap copy(Image1->Picture().Bitmap());
    // Gives the event loop 500 turns before the picture is cleared.
    for (int i = 0; i < 500; ++i)
        Application->ProcessMessages();
    Image1->Picture().Clear();
    TProgress& bar = Pbook1->progress();
    int count = 0;
    {
        // The scope closes before sizeMap, so the bar is back at 1 and hidden by the time the
        // count appears.
        BarAway away{bar};
        bar.SetPosition(1);
        bar.Show();
        // The map is plotted from the copy; the colours are then counted on the plotted map, not
        // on the source picture.
        plotColourMap(copy, Image1->Picture().Bitmap(), bar);
        bar.SetPosition(1);
        count = countMapColours(Image1->Picture().Bitmap(), bar);
    }
    sizeMap();
    SpinEdit1->SetValue(count);
    butpalmake->SetEnabled(true);
    Show();
    Screen->SetCursor(crDefault);
}

void TPaletteColorsfrm::butpalmakeClick(TObject*) {
    sizeMap();
    const int N = SpinEdit1->Value();
    // Goes on only when the count is at least 1. A count of 0 or below returns before any dialog
    // opens.
    if (std::min(N, 1280) < 1) return;
    SavePictureDialog1->SetFileName("palette2.bmp");
    if (!SavePictureDialog1->Execute()) return;
    TProgress& bar = Pbook1->progress();
    BarAway away{bar};
    bar.SetPosition(1);
    bar.Show();
    // The sheet is built from the map and N, shown in Image6 sized to the sheet, and then written
    // to the chosen file.
    TBitmap sheet = paletteSheet(Image1->Picture().Bitmap(), N, bar);
    Pbook1->Image6->Picture().Assign(sheet);
    Pbook1->Image6->SetBounds(0, 0, sheet.Width(), sheet.Height());
    WriteBmpPicture(sheet, SavePictureDialog1->FileName());
}

void TPaletteColorsfrm::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
    // X and Y are in the sender's coordinates and are read from Image1's bitmap.
    Shape1->BrushRef().Color = Image1->Picture().Bitmap().GetPixel(X, Y);
    Shape1->Changed();
}

void TPaletteColorsfrm::Image1MouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
    const TColor c = Image1->Picture().Bitmap().GetPixel(X, Y);
    // A right click sets rightcolor and a left click sets leftcolor. Any other button only updates
    // the swatch and calls showcfcb.
    if (Button == mbRight)
        Form3->rightcolor = c;
    else if (Button == mbLeft)
        Form3->leftcolor = c;
    Shape1->BrushRef().Color = c;
    Shape1->Changed();
    Form3->showcfcb();
}

void TPaletteColorsfrm::SpeedButton1Click(TObject*) {
    TBitmap& map = Image1->Picture().Bitmap();
    ClipboardGuardWrite(map, reportBoxUnavailableClipboardError, [&map] {
        SelectPalette(map.Canvas(), map.Palette(), false);
        RealizePalette(map.Canvas());
        Application->ProcessMessages();
    });
}

void TPaletteColorsfrm::SpeedButton2Click(TObject*) {
    SavePictureDialog1->SetFileName("colors.bmp");
    if (SavePictureDialog1->Execute())
        WriteBmpPicture(Image1->Picture().Bitmap(), SavePictureDialog1->FileName());
}

void TPaletteColorsfrm::SpeedButton3Click(TObject*) {
    OpenPictureDialog1->SetFileName("colors.bmp");
    // A cancelled dialog still falls through to cocount, which then remaps the picture already
    // shown.
    if (OpenPictureDialog1->Execute()) {
        // A file that is no picture goes to the default error report and maps nothing.
        TLoadedPicture loaded = LoadPictureFile(OpenPictureDialog1->FileName());
        if (loaded.IsJpeg())
            Image1->Picture().Assign(loaded.jpeg->Bitmap());
        else
            Image1->Picture().Assign(loaded.bitmap);
    }
    // The hourglass covers the whole pass. cocount sets the default cursor itself, and the line
    // after it sets it again.
    Screen->SetCursor(crHourGlass);
    cocount();
    Screen->SetCursor(crDefault);
}

void TPaletteColorsfrm::BitBtn2Click(TObject*) {
    // Clearing the map and disabling the button means the next use has to go through cocount
    // first.
    Image1->Picture().Clear();
    butpalmake->SetEnabled(false);
    Close();
}

void TPaletteColorsfrm::FormClose(TObject*, TCloseAction&) {
    sizeMap();
    Screen->SetCursor(crDefault);
}

void TPaletteColorsfrm::FormShow(TObject*) {
    // Pbook1 may be null; the map is resized either way.
    if (Pbook1) Pbook1->butpfrm->Show();
    sizeMap();
}
