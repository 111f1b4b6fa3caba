#pragma once
// What pressing OK in an operation dialog gives: accepted, or the warning shown and the
// field the focus went to.

#include "mainwindow/dialogs/operationdialog.h"
#include "settings/tappinfo.h"

#include <QWidget>
#include <gtest/gtest.h>

// Warnings are recorded, not shown: in embedded mode the message box returns at once.
inline TAppInfo quietAppInfo()
{
    TAppInfo info;
    info.PluginMode = true;
    return info;
}

// The component the focus is on (a combo box for its own line edit).
inline QString focusedName(const QWidget& dialog)
{
    const QWidget* f = dialog.focusWidget();
    while (f && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

// Outcome of pressing OK: accepted, or the warning entry shown and the focused field.
struct Outcome {
    bool accepted;
    int warning = -1;
    const char* focus = "";
};

inline void expectOutcome(OperationDialog& dialog, const Outcome& expected)
{
    dialog.Button1Click();
    EXPECT_EQ(dialog.result() == QDialog::Accepted && !dialog.isVisible(), expected.accepted);
    if (!expected.accepted) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.LastWarning(), expected.warning);
        if (*expected.focus) {
            EXPECT_EQ(focusedName(dialog), QString::fromUtf8(expected.focus));
        }
    }
}
