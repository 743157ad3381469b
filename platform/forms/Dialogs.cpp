/*
 * Implements the common file, colour, font, print and print-setup dialogs. Each Execute first
 * takes a queued answer of its kind from ModalSeam(). A direct answer (a file name, colour, font
 * or result) is applied without showing anything, and only an answer that ShowsRealDialog opens a
 * Qt dialog, through execAbove, which is handed the same answer so a dialog script can drive it.
 * Bar-separated filters such as "Text|*.txt|All|*.*" are split once by filterParts and turned into
 * Qt's ";;"-joined filters and into their display names. TOpenDialog and TSaveDialog share
 * realFileDialog, withDefaultExt and placeIn.
 */
#include "Dialogs.h"

#include "DialogAbove.h"
#include "Forms.h"
#include "MessageBox.h"
#include "ModalSeam.h"
#include "Printer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

// A dot counts only after the last slash, backslash or colon, and the extension keeps it:
// "a/b.txt" gives ".txt", "dir.d/file" gives "", and a name without a dot gives "".
std::string ExtractFileExt(const std::string& name) {
    size_t slash = name.find_last_of("/\\:");
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return name.substr(dot);
}

// Each description is shown as written ("All Files (*.*)"); the patterns follow in Qt's own
// parentheses, which the dialog is told to keep out of sight (see realFileDialog).
namespace {
// The filter's pieces between its bars: description, patterns, description, patterns, ...
std::vector<std::string> filterParts(const std::string& filter) {
    // Every bar splits and empty pieces are kept, so "A|*.a|" gives "A", "*.a" and "". A string
    // without a bar, even an empty one, gives a single part.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}
} // namespace

std::string QtFilterFrom(const std::string& filter) {
    const std::vector<std::string> parts = filterParts(filter);
    std::string out;
    // Only whole description/pattern pairs are used, and an odd trailing piece is dropped. For
    // example, "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)".
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string pats = parts[i + 1];
        for (char& c : pats)
            if (c == ';') c = ' ';
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + pats + ")";
    }
    // A bare pattern with no bars, such as "*.bmp", becomes "*.bmp (*.bmp)".
    if (out.empty() && parts.size() == 1 && !parts[0].empty()) out = parts[0] + " (" + parts[0] + ")";
    return out;
}

std::vector<std::string> FilterNames(const std::string& filter) {
    const std::vector<std::string> parts = filterParts(filter);
    if (parts.size() == 1) // a bare pattern names itself
        return parts[0].empty() ? std::vector<std::string>{} : parts;
    std::vector<std::string> names;
    // The descriptions are taken in the same order QtFilterFrom emits them, so name i matches the
    // dialog's filter entry i.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        names.push_back(parts[i]);
    return names;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

std::string TOpenDialog::withDefaultExt(const std::string& name) const {
    // The name is left unchanged when there is no default extension, the name is empty, or it
    // already has an extension. Otherwise "report" with ".txt" or "txt" gives "report.txt".
    if (defaultExt_.empty() || name.empty() || !ExtractFileExt(name).empty()) return name;
    std::string ext = defaultExt_;
    if (ext.front() == '.') ext.erase(ext.begin());
    return name + "." + ext;
}

namespace {
std::string placeIn(const std::string& dir, const std::string& name) {
    // A name starting with "/" or containing a colon is taken as already placed and is returned as
    // is.
    if (dir.empty() || name.empty() || name.front() == '/' || name.find(':') != std::string::npos)
        return name;
    return (fs::path(dir) / name).string();
}

bool isPattern(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

bool realFileDialog(TOpenDialog& d, bool save, std::vector<std::string>& out, const TModalAnswer& a) {
    QFileDialog dlg(nullptr, ToQString(d.Title().empty() ? (save ? "Save As" : "Open") : d.Title()),
                    ToQString(d.InitialDir()));
    // The Qt-drawn dialog is required so that the child widgets looked up by object name below
    // exist. Overwrite confirmation is left to TSaveDialog, which asks only under
    // ofOverwritePrompt.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    dlg.setNameFilter(ToQString(QtFilterFrom(d.Filter())));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dlg.setFileMode(QFileDialog::AnyFile);
    else
        dlg.setFileMode((d.Options() & ofAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                           : QFileDialog::ExistingFile);
    QStringList filters = dlg.nameFilters();
    // FilterIndex is 1-based; a value outside the list leaves Qt's default filter selected.
    if (d.FilterIndex() >= 1 && d.FilterIndex() <= filters.size())
        dlg.selectNameFilter(filters[d.FilterIndex() - 1]);
    const QString given = ToQString(d.FileName());
    // nameBox may be null, and every use of it checks for that.
    auto* nameBox = dlg.findChild<QLineEdit*>("fileNameEdit");
    if (isPattern(given)) {
        // A name with wildcards stands in the name box as given, for the user to type over.
        if (nameBox) nameBox->setText(given);
    } else if (!given.isEmpty()) {
        dlg.selectFile(given);
    }
    // The dialog shows the descriptions with their runs of spaces folded; the user sees them
    // exactly as written.
    QComboBox* types = dlg.findChild<QComboBox*>("fileTypeCombo");
    if (types) {
        const std::vector<std::string> names = FilterNames(d.Filter());
        for (int i = 0; i < types->count() && i < int(names.size()); ++i)
            types->setItemText(i, ToQString(names[size_t(i)]));
    }
    QStringList picked;
    for (;;) {
        if (execAbove(dlg, &a) != QDialog::Accepted) return false;
        picked = dlg.selectedFiles();
        // A name with wildcards, accepted, lists the folder by it instead of naming a file.
        if (picked.size() != 1 || !isPattern(QFileInfo(picked.front()).fileName())) break;
        const QFileInfo pattern(picked.front());
        dlg.setDirectory(pattern.absolutePath());
        if (auto* listing = dlg.findChild<QFileSystemModel*>()) listing->setNameFilters({pattern.fileName()});
        if (nameBox) nameBox->setText(pattern.fileName());
    }
    for (const QString& f : picked)
        out.push_back(FromQString(f));
    // The shown names are no longer the dialog's filter strings: the entry's place counts.
    d.SetFilterIndex(types ? types->currentIndex() + 1 : int(filters.indexOf(dlg.selectedNameFilter())) + 1);
    // The dialog reports success only when at least one file came back.
    return !out.empty();
}
} // namespace

bool TOpenDialog::Execute() {
    // The queued answer is requested by kind, with the shown title and the current file name.
    TModalAnswer a = ModalSeam().Take(TModalKind::OpenDialog, title_.empty() ? "Open" : title_, fileName_);
    std::vector<std::string> chosen;
    if (a.ShowsRealDialog()) {
        if (!realFileDialog(*this, false, chosen, a)) return false;
    } else if (a.kind == TModalAnswer::FileName) {
        // A scripted name is placed in InitialDir unless it is already absolute.
        chosen.push_back(placeIn(initialDir_, a.fileName));
    } else {
        return false;
    }
    // The default extension is added to each chosen name, whichever way the names arrived.
    for (auto& c : chosen)
        c = withDefaultExt(c);
    files_ = chosen;
    // chosen is never empty here, because realFileDialog succeeds only with at least one file and
    // the FileName branch pushes one.
    fileName_ = chosen.front();
    return true;
}

bool TSaveDialog::Execute() {
    // Refusing to replace an existing file goes round again, taking a fresh answer each time.
    for (;;) {
        TModalAnswer a =
            ModalSeam().Take(TModalKind::SaveDialog, title_.empty() ? "Save As" : title_, fileName_);
        std::string chosen;
        if (a.ShowsRealDialog()) {
            std::vector<std::string> v;
            if (!realFileDialog(*this, true, v, a)) return false;
            chosen = v.front();
        } else if (a.kind == TModalAnswer::FileName) {
            chosen = placeIn(initialDir_, a.fileName);
        } else {
            return false;
        }
        // An empty name counts as a cancel.
        if (chosen.empty()) return false;
        chosen = withDefaultExt(chosen);
        std::error_code ec;
        // The error_code form keeps exists from throwing; on an error it reports false, so no
        // prompt is shown.
        if ((options_ & ofOverwritePrompt) && fs::exists(chosen, ec)) {
            std::string name = fs::path(chosen).filename().string();
            int r = MessageBox(name + " already exists.\nDo you want to replace it?",
                               title_.empty() ? "Save As" : title_, MB_YESNO | MB_ICONWARNING);
            // Any reply but Yes returns to the dialog rather than cancelling it.
            if (r != IDYES) continue;
        }
        fileName_ = chosen;
        files_ = {chosen};
        return true;
    }
}

bool TColorDialog::Execute() {
    TModalAnswer a = ModalSeam().Take(TModalKind::ColorDialog, "Color");
    // A scripted colour is stored without showing the dialog; any other answer that does not show
    // a real dialog cancels.
    if (a.kind == TModalAnswer::Color) {
        color_ = a.color;
        return true;
    }
    if (!a.ShowsRealDialog()) return false;
    QColorDialog dlg(ToQColor(color_));
    dlg.setWindowTitle("Color");
    if (execAbove(dlg, &a) != QDialog::Accepted) return false;
    const QColor c = dlg.selectedColor();
    // An invalid colour from the dialog counts as a cancel.
    if (!c.isValid()) return false;
    color_ = FromQColor(c);
    return true;
}

namespace {
// The font's colour among the dialog's effects, as the platform's font dialog offers it: its
// sixteen colours by name, and "Custom" for the colour the font came with when it is none of
// them. Null when the dialog has no effects box to hold it (the colour is then kept as given).
QComboBox* addColourEffect(QFontDialog& dlg, TColor current) {
    QGroupBox* effects = nullptr;
    // The last group box holding both a check box and a layout is taken as the effects box.
    for (QGroupBox* g : dlg.findChildren<QGroupBox*>())
        if (g->findChild<QCheckBox*>() && g->layout()) effects = g;
    if (!effects) return nullptr;
    static const struct {
        const char* name;
        TColor color;
    } kColours[] = {{"Black", clBlack},   {"Maroon", clMaroon},   {"Green", clGreen}, {"Olive", clOlive},
                    {"Navy", clNavy},     {"Purple", clPurple},   {"Teal", clTeal},   {"Gray", clGray},
                    {"Silver", clSilver}, {"Red", clRed},         {"Lime", clLime},   {"Yellow", clYellow},
                    {"Blue", clBlue},     {"Fuchsia", clFuchsia}, {"Aqua", clAqua},   {"White", clWhite}};
    auto* box = new QComboBox(effects);
    box->setObjectName("fontColor");
    auto swatch = [](TColor c) {
        QPixmap p(12, 12);
        p.fill(ToQColor(c));
        return QIcon(p);
    };
    // When the current colour matches none of the sixteen, a "Custom" entry is appended, so the
    // colour can still be selected and kept.
    int chosen = -1;
    for (const auto& c : kColours) {
        if (c.color == current) chosen = box->count();
        // The colour is stored in the item data as a uint and read back from there after the
        // dialog closes.
        box->addItem(swatch(c.color), c.name, QVariant(uint(c.color)));
    }
    if (chosen < 0) {
        box->addItem(swatch(current), "Custom", QVariant(uint(current)));
        chosen = box->count() - 1;
    }
    box->setCurrentIndex(chosen);
    auto* label = new QLabel("&Color:", effects);
    label->setBuddy(box);
    effects->layout()->addWidget(label);
    effects->layout()->addWidget(box);
    return box;
}
} // namespace

bool TFontDialog::Execute() {
    TModalAnswer a = ModalSeam().Take(TModalKind::FontDialog, "Font");
    if (a.kind == TModalAnswer::Font) {
        font_ = a.font;
        return true;
    }
    if (!a.ShowsRealDialog()) return false;
    QFontDialog dlg(ToQFont(font_));
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    dlg.setWindowTitle("Font");
    QComboBox* colour = addColourEffect(dlg, font_.Color);
    if (execAbove(dlg, &a) != QDialog::Accepted) return false;
    // The colour changes only when the combo was added; otherwise font_.Color stays as it was.
    if (colour) font_.Color = TColor(colour->currentData().toUInt());
    const QFont f = dlg.selectedFont();
    // A face left as it was keeps its designed name, not the installed face that stands for it.
    if (f.family() != ToQFont(font_).family()) font_.Name = FromQString(f.family());
    // A pixel-sized font is stored as a negative height. Otherwise the point size is rounded to
    // the nearest whole number, for example 10.5 becomes 11.
    if (f.pixelSize() > 0)
        font_.SetHeight(-f.pixelSize());
    else
        font_.SetSize(int(f.pointSizeF() + 0.5));
    // The style is rebuilt from the four flags alone, replacing whatever was set before.
    TFontStyles st = 0;
    if (f.bold()) st |= fsBold;
    if (f.italic()) st |= fsItalic;
    if (f.underline()) st |= fsUnderline;
    if (f.strikeOut()) st |= fsStrikeOut;
    font_.Style = st;
    return true;
}

namespace {
// A queued answer for a print or set-up dialog: true when it confirms.
bool printAnswer(const TModalAnswer& a) {
    switch (a.kind) {
    case TModalAnswer::Result:
        // A Result answer confirms only on IDOK or IDYES.
        return a.result == IDOK || a.result == IDYES;
    case TModalAnswer::FileName:
        // A FileName answer sends printing to that PDF file and confirms.
        Printer()->SetPdfFile(a.fileName);
        return true;
    case TModalAnswer::PrinterScript:
        if (a.printer) a.printer(*Printer());
        return true;
    // Any other kind of answer cancels.
    default:
        return false;
    }
}
} // namespace

bool TPrintDialog::Execute() {
    TModalAnswer a = ModalSeam().Take(TModalKind::PrintDialog, "Print");
    QPrinter& printer = Printer()->QtPrinter();
    if (!a.ShowsRealDialog()) {
        if (!printAnswer(a)) return false;
        // A scripted confirmation still keeps the range ordered. With minPage 1, fromPage 0 and
        // toPage 0, both pages become 1.
        fromPage_ = std::max(fromPage_, minPage_);
        toPage_ = std::max(toPage_, fromPage_);
        return true;
    }
    // The dialog edits the shared printer directly, so copies are written before it opens and read
    // back after it closes.
    printer.setCopyCount(copies_);
    QPrintDialog dlg(&printer);
    // Printing to a PDF file is always offered, as every desktop program here does: on a machine
    // with no printer it is the one way to print at all.
    QAbstractPrintDialog::PrintDialogOptions o =
        QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile;
    if (options_ & poPageNums) o |= QAbstractPrintDialog::PrintPageRange;
    if (options_ & poSelection) o |= QAbstractPrintDialog::PrintSelection;
    dlg.setOptions(o);
    // The page limits are passed only when either limit is set, with both clamped to at least 1
    // and max kept at or above min. For example, min 0 and max 5 give 1..5.
    if (minPage_ > 0 || maxPage_ > 0) {
        dlg.setMinMax(std::max(minPage_, 1), std::max(maxPage_, std::max(minPage_, 1)));
        printer.setFromTo(std::max(fromPage_, 1), std::max(toPage_, std::max(fromPage_, 1)));
    }
    if (execAbove(dlg, &a) != QDialog::Accepted) return false;
    copies_ = printer.copyCount();
    range_ = dlg.printRange() == QAbstractPrintDialog::Selection   ? prSelection
             : dlg.printRange() == QAbstractPrintDialog::PageRange ? prPageNums
                                                                   : prAllPages;
    // From and to are read back only for a page range; for all pages or a selection the previous
    // values stay.
    if (range_ == prPageNums) {
        fromPage_ = printer.fromPage();
        toPage_ = printer.toPage();
    }
    return true;
}

bool TPrinterSetupDialog::Execute() {
    // This uses the PrintDialog answer kind, told apart from printing only by its "Print Setup"
    // title.
    TModalAnswer a = ModalSeam().Take(TModalKind::PrintDialog, "Print Setup");
    if (!a.ShowsRealDialog()) return printAnswer(a);
    // The set-up dialog edits the shared printer in place; only accepting it counts as success.
    QPageSetupDialog dlg(&Printer()->QtPrinter());
    return execAbove(dlg, &a) == QDialog::Accepted;
}
