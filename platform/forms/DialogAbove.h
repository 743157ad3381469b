#pragma once

#include "ModalSeam.h"

#include <QDialog>
#include <QTimer>

// The program's stay-on-top windows (the tool palette, the capture boxes, Drag n' Save) would
// otherwise cover a system dialog opened from them, leaving its buttons out of reach.
// A test's dialog script (ModalSeam::QueueDialog) answers the dialog once it is shown; one left
// open would block the run, so it is cancelled and the failure recorded.
inline int execAbove(QDialog& dlg, const TModalAnswer* answer = nullptr) {
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (answer && answer->kind == TModalAnswer::DialogScript && answer->dialog) {
        auto script = answer->dialog;
        QTimer::singleShot(0, &dlg, [&dlg, script] {
            script(dlg);
            if (dlg.isVisible()) {
                ModalSeam().Fail("a dialog script left \"" + dlg.windowTitle().toStdString() + "\" open");
                dlg.reject();
            }
        });
    }
    return dlg.exec();
}
