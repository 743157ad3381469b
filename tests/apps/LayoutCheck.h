#pragma once
// Walks every control of a window, at the fonts this machine has, and reports each caption that
// does not fit its control (labels that size themselves grow instead), each caption that runs
// past the window's edge or is cut off by a panel it lies in, and each caption that lies under
// a sibling drawn above it. Controls inside a hidden panel are checked as the panel shows them.
#include "Forms.h"
#include "Menus.h"
#include "TBitBtn.h"
#include "TBitmap.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TRadioButton.h"
#include "TRadioGroup.h"
#include "TScrollBox.h"
#include "TSpeedButton.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace layoutcheck {

// Room the platform's controls take besides their text: a check box's or radio button's box
// and gap, a button's frame, a group box's caption inset.
constexpr int kBoxAndGap = 17;
constexpr int kButtonFrame = 4;
constexpr int kSpeedFrame = 4;
constexpr int kGroupInset = 10;

struct TextSize {
    int width = 0, height = 0;
};

inline TextSize measure(const QFont& font, const std::string& caption) {
    QFontMetrics fm(font);
    QString text = QString::fromStdString(StripHotkey(caption));
    TextSize s;
    for (const QString& line : text.split('\n')) {
        s.width = std::max(s.width, fm.horizontalAdvance(line));
        s.height += fm.height();
    }
    return s;
}

// The text's rectangle in the parent's client coordinates, and the width the text needs.
struct Placed {
    TRect text;
    int needed = 0, has = 0;
    bool checkHeight = false;
    int neededHeight = 0;
};

inline bool placeText(TControl* c, Placed& p) {
    const std::string& caption = c->Caption();
    if (caption.empty()) return false;
    TextSize t = measure(c->Widget()->font(), caption);
    int l = c->Left(), top = c->Top(), w = c->Width(), h = c->Height();
    auto centred = [&](int extra) {
        int x = l + (w - t.width - extra) / 2 + extra, y = top + (h - t.height) / 2;
        return Bounds(x, y, t.width, t.height);
    };
    if (auto* label = dynamic_cast<TLabel*>(c)) {
        if (label->WordWrap()) {
            // Its lines as the label breaks them, all of which must show.
            const QRect lines = QFontMetrics(c->Widget()->font())
                                    .boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap,
                                                  QString::fromStdString(StripHotkey(caption)));
            p = {Bounds(l, top, std::min(w, lines.width()), lines.height()), 0, w, true, lines.height()};
            return true;
        }
        // 3D labels paint their text through the canvas, whose hinted, unkerned metrics differ
        // from the widget's by a pixel or two: measure them as they are drawn.
        if (std::string_view(typeid(*label).name()).find("TLabel3d") != std::string_view::npos) {
            TBitmap probe(1, 1, pf32bit);
            probe.Canvas().Font = label->Font();
            t.width = probe.Canvas().TextWidth(StripHotkey(caption));
        }
        int x = label->Alignment() == taLeftJustify    ? l
                : label->Alignment() == taRightJustify ? l + w - t.width
                                                       : l + (w - t.width) / 2;
        int y = label->Layout() == tlTop      ? top
                : label->Layout() == tlCenter ? top + (h - t.height) / 2
                                              : top + h - t.height;
        p = {Bounds(x, y, t.width, t.height), t.width, w, true, t.height};
        return true;
    }
    if (auto* bit = dynamic_cast<TBitBtn*>(c)) {
        bool beside = bit->Layout() == blGlyphLeft || bit->Layout() == blGlyphRight;
        int glyph =
            bit->Glyph().Empty() || !beside ? 0 : bit->Glyph().Width() / std::max(bit->NumGlyphs(), 1) + 4;
        p = {centred(glyph), t.width + glyph + kButtonFrame, w};
        return true;
    }
    if (dynamic_cast<TButton*>(c)) {
        p = {centred(0), t.width + kButtonFrame, w};
        return true;
    }
    if (auto* sb = dynamic_cast<TSpeedButton*>(c)) {
        bool beside = sb->Layout() == blGlyphLeft || sb->Layout() == blGlyphRight;
        int glyph =
            sb->Glyph().Empty() || !beside ? 0 : sb->Glyph().Width() / std::max(sb->NumGlyphs(), 1) + 4;
        p = {centred(glyph), t.width + glyph + kSpeedFrame, w};
        return true;
    }
    if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c)) {
        // What the widget itself needs for its box, gap and text, where that is more than the
        // platform's box and gap would take.
        const int needed = std::max(t.width + kBoxAndGap, c->Widget()->sizeHint().width());
        p = {Bounds(l + needed - t.width, top + (h - t.height) / 2, t.width, t.height), needed, w};
        return true;
    }
    if (dynamic_cast<TGroupBox*>(c) || dynamic_cast<TRadioGroup*>(c)) {
        p = {Bounds(l + 8, top, t.width, t.height), t.width + kGroupInset + 8, w};
        return true;
    }
    return false;
}

// Siblings drawn above a control: later in its parent widget's stacking order.
inline bool above(TControl* upper, TControl* lower) {
    QWidget* parent = lower->Widget()->parentWidget();
    if (!parent || upper->Widget()->parentWidget() != parent) return false;
    const QObjectList& kids = parent->children();
    return kids.indexOf(upper->Widget()) > kids.indexOf(lower->Widget());
}

// Names of controls designed to run past their parent at the window's first size (a strip that
// slides under its arrows, a panel whose designed bounds reach beyond its parent's): what lies
// in them is checked against them, not against what they run past.
using Allowed = std::set<std::string>;

// The panel, outside any scroll box (whose content the user scrolls to), that cuts off part of
// `r`, given in `parent`'s client coordinates; null when all of it can be seen.
inline TWinControl* cutBy(TWinControl* parent, TRect r, const Allowed& allowed) {
    for (TWinControl* p = parent; p; p = p->Parent()) {
        if (dynamic_cast<TScrollBox*>(p)) return nullptr;
        if (IntersectRect(r, p->ClientRect()) != r) return p;
        if (dynamic_cast<TCustomForm*>(p) || allowed.count(p->Name())) return nullptr;
        // Into the next parent's client coordinates.
        r = Bounds(r.Left + p->Left(), r.Top + p->Top(), r.Width(), r.Height());
    }
    return nullptr;
}

// A panel parked wholly outside its parent's client area, to be moved in when it is wanted.
inline bool parkedOutside(TControl* c) {
    return IntersectRect(c->BoundsRect(), c->Parent()->ClientRect()).IsEmpty();
}

// `parked`: the controls lie in a panel parked out of sight; only whether each caption fits its
// own control is checked.
inline void walk(const std::string& form, TWinControl* parent, std::vector<std::string>& faults,
                 const Allowed& allowed, bool parked = false) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible()) {
            // A hidden panel's controls show with it.
            if (auto* inner = dynamic_cast<TWinControl*>(c))
                walk(form, inner, faults, allowed, parked || parkedOutside(c));
            continue;
        }
        std::string where = form + "." + c->Name() + " \"" + StripHotkey(c->Caption()) + "\"";
        Placed p;
        const bool placed = placeText(c, p);
        if (placed) {
            if (p.needed > p.has)
                faults.push_back(where + " needs " + std::to_string(p.needed) + " pixels, has " +
                                 std::to_string(p.has));
            if (p.checkHeight && p.neededHeight > c->Height())
                faults.push_back(where + " needs " + std::to_string(p.neededHeight) +
                                 " pixels of height, has " + std::to_string(c->Height()));
        }
        if (placed && !parked) {
            TRect inside = IntersectRect(p.text, parent->ClientRect());
            if (dynamic_cast<TCustomForm*>(parent) && inside != p.text)
                faults.push_back(where + " runs past the window's edge");
            else if (TWinControl* cut = allowed.count(c->Name()) ? nullptr : cutBy(parent, p.text, allowed))
                faults.push_back(where + " is cut off by " + cut->Name());
            for (int j = 0; j < parent->ControlCount(); ++j) {
                TControl* s = parent->Controls(j);
                if (s == c || !s->Visible() || !above(s, c)) continue;
                if (!IntersectRect(p.text, s->BoundsRect()).IsEmpty())
                    faults.push_back(where + " lies under " + s->Name());
            }
        }
        // Radio groups' own buttons.
        if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
            for (QRadioButton* b : group->Box()->findChildren<QRadioButton*>()) {
                int need =
                    std::max(QFontMetrics(b->font()).horizontalAdvance(b->text().remove('&')) + kBoxAndGap,
                             b->sizeHint().width());
                if (need > b->width())
                    faults.push_back(where + " item \"" + b->text().toStdString() + "\" needs " +
                                     std::to_string(need) + " pixels, has " + std::to_string(b->width()));
            }
        }
        if (auto* inner = dynamic_cast<TWinControl*>(c))
            walk(form, inner, faults, allowed, parked || parkedOutside(c));
    }
}

inline std::vector<std::string> Faults(TCustomForm* form, const Allowed& allowed = {}) {
    std::vector<std::string> faults;
    walk(form->Name(), form, faults, allowed);
    return faults;
}

} // namespace layoutcheck
