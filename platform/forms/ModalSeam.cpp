/*
 * Builds a first-in, first-out queue of scripted answers for modals and hands them out one at a
 * time. Each Queue method fills one TModalAnswer and appends it to answers_. Take is called once
 * per modal shown: it logs the modal, pops the front answer, and checks that answer's expected
 * name and its kind against the modal, turning any mismatch into a failure and a Cancel answer.
 * Fail records every failure and also passes it to OnFailure. Headless decides whether an empty
 * queue means showing the real dialog or failing. Reset clears the queue, the failures and the log
 * together.
 */
#include "ModalSeam.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace {
// Readable names used only in failure messages; the final return covers a value outside the listed
// enumerators.
const char* kindName(TModalKind k) {
    switch (k) {
    case TModalKind::Form:
        return "form";
    case TModalKind::MessageBox:
        return "message box";
    case TModalKind::OpenDialog:
        return "open dialog";
    case TModalKind::SaveDialog:
        return "save dialog";
    case TModalKind::ColorDialog:
        return "colour dialog";
    case TModalKind::FontDialog:
        return "font dialog";
    case TModalKind::PrintDialog:
        return "print dialog";
    }
    return "modal";
}

// Cancel fits every modal, and DialogScript fits every common dialog but not a form or a message
// box. For example, FileName fits open, save and print dialogs, and Result fits forms, message
// boxes and print dialogs.
bool fits(TModalKind k, TModalAnswer::Kind a) {
    if (a == TModalAnswer::Cancel) return true;
    if (a == TModalAnswer::DialogScript) return k != TModalKind::Form && k != TModalKind::MessageBox;
    switch (k) {
    case TModalKind::Form:
        return a == TModalAnswer::Script || a == TModalAnswer::Result;
    case TModalKind::MessageBox:
        return a == TModalAnswer::Result;
    case TModalKind::PrintDialog:
        return a == TModalAnswer::Result || a == TModalAnswer::FileName || a == TModalAnswer::PrinterScript;
    case TModalKind::OpenDialog:
    case TModalKind::SaveDialog:
        return a == TModalAnswer::FileName;
    case TModalKind::ColorDialog:
        return a == TModalAnswer::Color;
    case TModalKind::FontDialog:
        return a == TModalAnswer::Font;
    }
    return false;
}
} // namespace

void TModalSeam::QueueScript(std::function<void(TCustomForm&)> script, const std::string& expect) {
    TModalAnswer a;
    a.kind = TModalAnswer::Script;
    a.script = std::move(script);
    a.expect = expect;
    answers_.push_back(std::move(a));
}

void TModalSeam::QueueResult(int result, const std::string& expect) {
    TModalAnswer a;
    a.kind = TModalAnswer::Result;
    a.result = result;
    a.expect = expect;
    answers_.push_back(std::move(a));
}

void TModalSeam::QueueFileName(const std::string& name) {
    TModalAnswer a;
    a.kind = TModalAnswer::FileName;
    a.fileName = name;
    answers_.push_back(std::move(a));
}

// A default TModalAnswer already has kind Cancel, so no field needs setting.
void TModalSeam::QueueCancel() {
    answers_.push_back(TModalAnswer{});
}

void TModalSeam::QueueColor(TColor c) {
    TModalAnswer a;
    a.kind = TModalAnswer::Color;
    a.color = c;
    answers_.push_back(std::move(a));
}

void TModalSeam::QueueFont(const TFont& f) {
    TModalAnswer a;
    a.kind = TModalAnswer::Font;
    a.font = f;
    answers_.push_back(std::move(a));
}

void TModalSeam::QueuePrinter(std::function<void(TPrinter&)> edit, const std::string& expect) {
    TModalAnswer a;
    a.kind = TModalAnswer::PrinterScript;
    a.printer = std::move(edit);
    a.expect = expect;
    answers_.push_back(std::move(a));
}

void TModalSeam::QueueDialog(std::function<void(QDialog&)> script) {
    TModalAnswer a;
    a.kind = TModalAnswer::DialogScript;
    a.dialog = std::move(script);
    answers_.push_back(std::move(a));
}

// A value from SetHeadless (headless_ 0 or 1) wins. Otherwise -1 falls back to the running
// platform, or to the environment variable before any application exists.
bool TModalSeam::Headless() const {
    if (headless_ >= 0) return headless_ == 1;
    if (QGuiApplication::instance() && QGuiApplication::platformName() == "offscreen") return true;
    const char* p = std::getenv("QT_QPA_PLATFORM");
    return p && std::strcmp(p, "offscreen") == 0;
}

// The failure is stored before the callback runs, so Failures() holds it even if OnFailure throws.
void TModalSeam::Fail(const std::string& what) {
    failures_.push_back(what);
    if (OnFailure) OnFailure(what);
}

void TModalSeam::Reset() {
    answers_.clear();
    failures_.clear();
    log_.clear();
}

// The modal is logged before any check, so Log() lists it even when its answer fails.
TModalAnswer TModalSeam::Take(TModalKind kind, const std::string& name, const std::string& text) {
    log_.push_back({kind, name, text});
    if (answers_.empty()) {
        if (!Headless()) {
            TModalAnswer real;
            real.kind = TModalAnswer::Real;
            return real;
        }
        std::string what = std::string(kindName(kind)) + " \"" + name + "\"";
        if (!text.empty()) what += " (" + text + ")";
        Fail(what + " shown with no queued answer");
        return TModalAnswer{};
    }
    TModalAnswer a = std::move(answers_.front());
    answers_.pop_front();
    // An empty expect matches any name. A mismatched answer has already been popped, so the next
    // modal takes the answer after it.
    if (!a.expect.empty() && a.expect != name) {
        Fail("queued answer for \"" + a.expect + "\" given to " + kindName(kind) + " \"" + name + "\"");
        return TModalAnswer{};
    }
    if (!fits(kind, a.kind)) {
        Fail(std::string("queued answer does not fit the ") + kindName(kind) + " \"" + name + "\"");
        return TModalAnswer{};
    }
    return a;
}

// One seam for the whole program, created on first use.
TModalSeam& ModalSeam() {
    static TModalSeam seam;
    return seam;
}
