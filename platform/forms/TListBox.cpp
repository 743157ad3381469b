/*
 * Backs a list-box control with a Qt list widget. Its items are reached through a TStrings adaptor
 * that stores each string's bytes beside the text it shows. Item changes made by code run with the
 * widget's signals blocked, so Click comes only from the user: a pointer click through
 * itemClicked, or a key through currentRowChanged. A sorted list places each inserted string with
 * a case-insensitive search, and SetSorted re-sorts the items already there. The selection calls
 * keep the single-select rule themselves: at most one marked item, the current one.
 */
#include "TListBox.h"

#include "Application.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <stdexcept>

namespace {
// An item keeps the bytes it was given, so a name that is not UTF-8 (a file name from another
// system) comes back unchanged; it shows as UTF-8, with U+FFFD for the bytes that are not.
QListWidgetItem* makeItem(const std::string& s) {
    auto* item = new QListWidgetItem(QString::fromUtf8(s.data(), qsizetype(s.size())));
    item->setData(Qt::UserRole, QByteArray(s.data(), qsizetype(s.size())));
    return item;
}

// The list widget, with its viewport's own event handling open to the control, which gives it
// the pointer's events it has seen.
class ListWidget : public QListWidget {
public:
    using QListWidget::viewportEvent;
};

// Items added in this file carry their bytes under Qt::UserRole. An item without them returns its
// shown text as UTF-8.
std::string itemBytes(const QListWidgetItem* item) {
    QVariant v = item->data(Qt::UserRole);
    if (!v.isValid()) return FromQString(item->text());
    QByteArray b = v.toByteArray();
    return std::string(b.constData(), size_t(b.size()));
}
} // namespace

class ListItems : public TStrings {
public:
    explicit ListItems(TListBox* l) : box_(l) {}
    QListWidget* w() const { return box_->List(); }
    int Count() const override { return w()->count(); }
    std::string Get(int i) const override {
        checkIndex(i, Count());
        // Get reads through itemBytes, so a string given with bytes that are not UTF-8 comes back
        // byte for byte.
        return itemBytes(w()->item(i));
    }
    void Put(int i, const std::string& s) override {
        checkIndex(i, Count());
        QListWidgetItem* item = w()->item(i);
        // Text and bytes are replaced together; changing only one would make Get and the shown
        // text disagree.
        item->setText(QString::fromUtf8(s.data(), qsizetype(s.size())));
        item->setData(Qt::UserRole, QByteArray(s.data(), qsizetype(s.size())));
    }
    void Insert(int i, const std::string& s) override {
        // While the item goes in, no widget signal reaches the control, so an insert that shifts
        // the current row raises no Click.
        QSignalBlocker block(w());
        // In a sorted list `i` is ignored. The string goes after every item that compares lower or
        // equal without case, so equal strings stay in the order they were added: with "b","d",
        // inserting "C" lands at 1.
        if (box_->sorted_) {
            int pos = 0;
            while (pos < Count() && CompareTextNoCase(Get(pos), s) <= 0)
                ++pos;
            w()->insertItem(pos, makeItem(s));
            return;
        }
        // Unsorted, `i` may equal Count, which appends.
        if (i < 0 || i > Count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
        w()->insertItem(i, makeItem(s));
    }
    void Delete(int i) override {
        checkIndex(i, Count());
        QSignalBlocker block(w());
        // takeItem hands the item over without deleting it, so it is deleted here.
        delete w()->takeItem(i);
    }
    void Clear() override {
        QSignalBlocker block(w());
        w()->clear();
    }

private:
    TListBox* box_;
};

TListBox::TListBox(TComponent* owner, TWinControl* parent)
    : TWinControl(owner, parent, new ListWidget), items_(std::make_unique<ListItems>(this)) {
    clickOnMouseUp_ = false;
    dblClickOnMouse_ = false;
    SetTabStop(true);
    SetColor(clWindow);
    SetDesignSize(121, 97);
    List()->setUniformItemSizes(true);
    // The pointer's events land on the viewport, whose area is the list's client area.
    SetMouseWidget(List()->viewport(),
                   [this](QEvent* e) { static_cast<ListWidget*>(List())->viewportEvent(e); });
    QObject::connect(List(), &QListWidget::itemClicked,
                     [this](QListWidgetItem*) { Application->Guard([this] { Click(); }); });
    // A double click is the list's on an item only.
    QObject::connect(List(), &QListWidget::itemDoubleClicked,
                     [this](QListWidgetItem*) { Application->Guard([this] { DblClick(); }); });
    // Row changes made with the pointer are left to itemClicked, so one click raises Click once.
    // Row changes made by this file's code run under a signal blocker and raise none.
    QObject::connect(List(), &QListWidget::currentRowChanged, [this](int) {
        // Keys move the current item: that is a click for the program as well.
        if (List()->hasFocus() && !List()->underMouse()) Application->Guard([this] { Click(); });
    });
}

TListBox::~TListBox() = default;

QListWidget* TListBox::List() const {
    return static_cast<QListWidget*>(widget_);
}

int TListBox::ItemIndex() const {
    return List()->currentRow();
}

void TListBox::SetItemIndex(int i) {
    // -1 is allowed: it clears the current item and, in a single-select list, every mark.
    if (i < -1 || i >= items_->Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    if (i == ItemIndex()) return;
    QSignalBlocker block(List());
    // In a multi-select list the current item is only the caret: the marks stay.
    if (multiSelect_) {
        List()->setCurrentRow(i, QItemSelectionModel::NoUpdate);
        return;
    }
    // The current row is set first, then every mark is cleared and the new item is marked. This
    // leaves exactly one item selected, or none for -1, whatever the list held before.
    List()->setCurrentRow(i);
    List()->clearSelection();
    if (i >= 0) List()->item(i)->setSelected(true);
}

void TListBox::SetMultiSelect(bool m) {
    multiSelect_ = m;
    // Multi-select picks one of the two Qt modes by extendedSelect_. SetExtendedSelect runs this
    // again, so the two flags can be set in either order.
    List()->setSelectionMode(
        m ? (extendedSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::MultiSelection)
          : QAbstractItemView::SingleSelection);
}

void TListBox::SetExtendedSelect(bool e) {
    extendedSelect_ = e;
    SetMultiSelect(multiSelect_);
}

bool TListBox::Selected(int i) const {
    if (i < 0 || i >= items_->Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return List()->item(i)->isSelected();
}

void TListBox::SetSelected(int i, bool s) {
    if (i < 0 || i >= items_->Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    QSignalBlocker block(List());
    // In a single-select list, marking an item clears the others first; unmarking one leaves the
    // rest alone.
    if (!multiSelect_ && s) List()->clearSelection();
    List()->item(i)->setSelected(s);
}

int TListBox::SelCount() const {
    // A single-select list reports -1, not 0 or 1.
    return multiSelect_ ? int(List()->selectedItems().size()) : -1;
}

void TListBox::sortItems() {
    // The sort is stable, so strings equal without case keep their order. sorted_ is cleared while
    // the sorted strings are written back, so Insert's own search cannot reorder them.
    auto v = items_->ToVector();
    std::stable_sort(v.begin(), v.end(),
                     [](const std::string& a, const std::string& b) { return CompareTextNoCase(a, b) < 0; });
    bool was = sorted_;
    sorted_ = false;
    items_->SetStrings(v);
    sorted_ = was;
}

void TListBox::SetSorted(bool s) {
    sorted_ = s;
    if (s) sortItems();
}

int TListBox::TopIndex() const {
    // The item two pixels into the viewport counts as the top one. An empty list, or a point on no
    // item, gives 0.
    QListWidgetItem* it = List()->itemAt(2, 2);
    return it ? List()->row(it) : 0;
}

void TListBox::SetTopIndex(int i) {
    if (i >= 0 && i < items_->Count())
        List()->scrollToItem(List()->item(i), QAbstractItemView::PositionAtTop);
}

int TListBox::ItemHeight() const {
    return List()->fontMetrics().height() + 2;
}

int TListBox::ItemAtPos(TPoint p, bool existing) const {
    QListWidgetItem* it = List()->itemAt(p.x, p.y);
    if (it) return List()->row(it);
    // A point past the items gives -1 when `existing` asks for a real item. Otherwise it gives
    // Count, the index a new item would take there: 3 items give 3.
    return existing ? -1 : items_->Count();
}

void TListBox::ColorChanged() {
    QPalette pal = List()->palette();
    // The list paints its background in the Base role, so that is the colour changed.
    pal.setColor(QPalette::Base, ToQColor(Color()));
    List()->setPalette(pal);
}
