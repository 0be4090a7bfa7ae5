#include "StartAsAsked.h"

#include "Version.h"
#include "f80.h"
#include "platform/kernel/ExceptionGuard.h"
#include "platform/windows/PanelWindow.h"
#include "platform/windows/ScreenFit.h"

#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <algorithm>
#include <cstdio>

namespace {
// The screens as a shortcut numbers them: the primary is 1, the others
// follow from left to right (then top to bottom), as the teacher sees them.
QList<QScreen *> NumberedScreens() {
    QList<QScreen *> Screens = QGuiApplication::screens();
    QScreen *Primary = QGuiApplication::primaryScreen();
    std::stable_sort(Screens.begin(), Screens.end(), [Primary](QScreen *A, QScreen *B) {
        if ((A == Primary) != (B == Primary))
            return A == Primary;
        const QPoint At = A->geometry().topLeft(), Bt = B->geometry().topLeft();
        return At.x() != Bt.x() ? At.x() < Bt.x() : At.y() < Bt.y();
    });
    return Screens;
}

QString ScreenList(const QList<QScreen *> &Screens) {
    QStringList Names;
    for (qsizetype Index = 0; Index < Screens.size(); ++Index)
        Names << QStringLiteral("%1 \"%2\"%3")
                     .arg(Index + 1)
                     .arg(Screens[Index]->name(),
                          Index == 0 ? QStringLiteral(" (primary)") : QString());
    return Names.join(QStringLiteral(", "));
}

// The screen asked for; when there is none of that name or number, a
// warning lists those there are, and the start is the primary's.
QScreen *AskedScreen(const TStartOptions &Options) {
    const QList<QScreen *> Screens = NumberedScreens();
    if (Screens.isEmpty())
        return nullptr;
    if (Options.ScreenNumber > 0 && Options.ScreenNumber <= Screens.size())
        return Screens[Options.ScreenNumber - 1];
    if (!Options.ScreenName.isEmpty())
        for (QScreen *Screen : Screens)
            if (Screen->name().compare(Options.ScreenName, Qt::CaseInsensitive) == 0)
                return Screen;
    if (Options.ScreenAsked()) {
        const QString Asked = Options.ScreenName.isEmpty() ? QString::number(Options.ScreenNumber)
                                                           : Options.ScreenName;
        std::fprintf(stderr,
                     "%s: there is no screen \"%s\"; the screens are %s: starting "
                     "on the primary screen.\n",
                     Version::ProgramName, qUtf8Printable(Asked),
                     qUtf8Printable(ScreenList(Screens)));
    }
    return Screens.front();
}

// A panel keeps its distance from the top of the screen, and from the side
// it starts against, as the stored layout places it on the primary screen.
void StartPanel(TControl &Panel, QRect Screen, QRect Primary, bool AtRight, int Zoom) {
    TPanelWindow *Window = Panel.PanelWindow();
    if (!Window)
        return;
    const QRect Stored = Panel.geometry();
    const int Width = Stored.width() * Zoom;
    const int Top = Screen.top() + Stored.top() - Primary.top();
    const int Left = AtRight ? Screen.right() - (Primary.right() - Stored.right()) - Width + 1
                             : Screen.left() + Stored.left() - Primary.left();
    Window->StartAt(QPoint(Left, Top), Zoom);
}
} // namespace

void StartAsAsked(TfmDe &Form, const TStartOptions &Options) {
    if (Options.ScreenAsked() || Options.Zoom != 1) {
        QScreen *Primary = QGuiApplication::primaryScreen();
        QScreen *Screen = AskedScreen(Options);
        if (Primary && Screen) {
            const QRect Area = Screen->geometry();
            // Both at one zoom, so that their dice match: as asked, or as far
            // as both fit that screen.
            const int Zoom = std::min(
                {Options.Zoom, LargestZoomOn(Form.Panel1->size(), Area, TPanelWindow::MaxZoom),
                 LargestZoomOn(Form.Panel2->size(), Area, TPanelWindow::MaxZoom)});
            StartPanel(*Form.Panel1, Area, Primary->geometry(), true, Zoom);
            StartPanel(*Form.Panel2, Area, Primary->geometry(), false, Zoom);
        }
    }
    switch (Options.Mode) {
    case TStartOptions::TPlayMode::OneDie:
        break;
    case TStartOptions::TPlayMode::TwoDiceTogether:
        // Within Panel1: in place before its window is first shown.
        Form.im2deClick(&Form);
        break;
    case TStartOptions::TPlayMode::TwoDiceApart:
        // Panel2 shown now would be the first panel on the screen, and the
        // first carries the taskbar entry: it comes as from its picture,
        // once the loop has shown Panel1.
        QMetaObject::invokeMethod(
            &Form, [&Form] { RunGuarded([&Form] { Form.im2dsClick(&Form); }); },
            Qt::QueuedConnection);
        break;
    }
}
