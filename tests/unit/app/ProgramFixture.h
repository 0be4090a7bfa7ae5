#pragma once
// Starts the program as main.cpp does (title, overlay window, about window),
// on Qt's offscreen platform, and runs a QtTest object against it.
#include "Version.h"
#include "apropos.h"
#include "f80.h"
#include "platform/application/Application.h"

#include <QtTest/QTest>

// The program's windows, created as main.cpp creates them once the
// application object is there.
inline void CreateProgramWindows() {
    Application->SetTitle(QString::fromUtf8(Version::ProductTitle));
    Application->CreateForm(fmDe);
    Application->CreateForm(FormPropos);
}

template <class TTestObject> int RunAgainstProgram(int Argc, char **Argv) {
    TApplication Program(Argc, Argv);
    CreateProgramWindows();
    TTestObject Test;
    return QTest::qExec(&Test, Argc, Argv);
}

// A control of the overlay by name, on whichever panel it is: the panels are
// windows of their own, owned by the form but not its children.
template <class TWidget = QWidget> TWidget *OverlayControl(const QString &Name) {
    for (TControl *Panel : fmDe->PanelWindows()) {
        if (Panel->objectName() == Name)
            return qobject_cast<TWidget *>(Panel);
        if (auto *Found = Panel->findChild<TWidget *>(Name))
            return Found;
    }
    return fmDe->findChild<TWidget *>(Name);
}

// Qt joins two presses close in time and place into a double click, and
// QtTest's clock hardly moves between taps: each tap lands 7 pixels from the
// one before, so taps stay single.
inline void Tap(QWidget *Widget) {
    static int Taps = 0;
    const QPoint Centre = Widget->rect().center();
    QTest::mouseClick(Widget, Qt::LeftButton, {}, Centre + QPoint((Taps++ % 3 - 1) * 7, 0));
}
