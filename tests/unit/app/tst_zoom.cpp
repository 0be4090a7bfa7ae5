// Each panel zooms in whole steps for the back row: Ctrl and the wheel, or a
// pinch, entered as a platform plugin delivers them, on the real overlay.
#include "FaceColours.h"
#include "ManualTimeSource.h"
#include "MouseSequence.h"
#include "OverlayLayout.h"
#include "PointerInput.h"
#include "ProgramClock.h"
#include "ProgramFixture.h"
#include "drawing/Drawing.h"
#include "platform/windows/PanelWindow.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace {
using OverlayLayout::Stored;

// A control's stored place and size, or a panel's size, at a whole zoom.
QRect Zoomed(const char *Name, int Zoom) {
    const QRect Bounds = Stored(Name);
    return QRect(Bounds.topLeft() * Zoom, Bounds.size() * Zoom);
}
QSize ZoomedSize(const char *Name, int Zoom) {
    return Stored(Name).size() * Zoom;
}

// Notches of the wheel, Ctrl held, over Control's point At; Notches < 0
// turns it back.
void CtrlWheel(QWidget *Control, QPoint At, int Notches) {
    TPointerInput().CtrlWheel(Control->window(), Control->mapToGlobal(At), FreshMouseTime(),
                              Notches);
}

// Two fingers on a panel, from the two points given (on the screen), moved
// apart or together by Spread pixels each along the line between them.
void Pinch(QWidget *Panel, QPoint First, QPoint Second, int Spread) {
    using State = QEventPoint::State;
    TPointerInput Fingers;
    std::uint64_t Time = FreshMouseTime();
    Fingers.Touch(Panel, Time += 16, {{1, State::Pressed, First}});
    Fingers.Touch(Panel, Time += 16, {{2, State::Pressed, Second}});
    const QPoint Direction = (Second - First) / std::max(1, (Second - First).manhattanLength());
    QPoint A = First;
    QPoint B = Second;
    for (int Step = 1; Step <= 8; ++Step) {
        A = First - Direction * (Spread * Step / 8);
        B = Second + Direction * (Spread * Step / 8);
        Fingers.Touch(Panel, Time += 16, {{1, State::Updated, A}, {2, State::Updated, B}});
    }
    Fingers.Touch(Panel, Time += 16, {{1, State::Released, A}});
    Fingers.Touch(Panel, Time += 16, {{2, State::Released, B}});
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowOverlay(); }
    void init() {
        Time = std::make_unique<TManualTimeSource>();
        fmDe->im2dsClick(fmDe->im2ds);
        fmDe->Panel1->move(200, 150);
        fmDe->Panel2->move(Stored("Panel2").topLeft());
    }
    void cleanup() {
        for (TPanel *Panel : {fmDe->Panel1, fmDe->Panel2})
            Panel->PanelWindow()->ZoomBy(-TPanelWindow::MaxZoom, Panel->pos());
        StopEveryDie(Time);
    }

    // Everything on the panel grows by the whole zoom: the panel's window
    // (what the window system shows of it), the grip bar, pictures and dice.
    void WheelZoomsEverythingOnThePanel_data() {
        QTest::addColumn<int>("Notches");
        QTest::addColumn<int>("Zoom");
        QTest::newRow("one notch") << 1 << 2;
        QTest::newRow("two notches") << 2 << 3;
        QTest::newRow("three notches") << 3 << 4;
        QTest::newRow("no further than 4") << 5 << 4;
        QTest::newRow("and back") << -1 << 1;
    }
    void WheelZoomsEverythingOnThePanel() {
        QFETCH(int, Notches);
        QFETCH(int, Zoom);
        CtrlWheel(fmDe->RxDice1, QPoint(5, 5), Notches);
        QCOMPARE(fmDe->Panel1->windowHandle()->geometry().size(), ZoomedSize("Panel1", Zoom));
        for (const char *Name : {"Shape1", "RxDice1", "imClose", "im2de"})
            QCOMPARE(OverlayControl(QString::fromLatin1(Name))->geometry(), Zoomed(Name, Zoom));
        // Program code still counts in the layout's pixels.
        QCOMPARE(fmDe->RxDice1->Left(), Stored("RxDice1").left());
        QCOMPARE(fmDe->RxDice1->Width(), Stored("RxDice1").width());
        // The other panel is left as it was.
        QCOMPARE(fmDe->Panel2->size(), ZoomedSize("Panel2", 1));
        CtrlWheel(fmDe->RxDice3, QPoint(5, 5), 1);
        QCOMPARE(fmDe->Panel2->size(), ZoomedSize("Panel2", 2));
        QCOMPARE(fmDe->RxDice3->geometry(), Zoomed("RxDice3", 2));
    }

    // The point under the pointer stays where it is, unless that would take
    // a panel that was wholly on the screen off it.
    void ZoomKeepsThePointUnderThePointer_data() {
        QTest::addColumn<QPoint>("PanelAt");
        QTest::addColumn<QPoint>("Pointer");
        QTest::addColumn<QPoint>("Expected");
        // On the screen of 800 x 800, Panel1 at 1x and at 2x.
        const QSize Once = ZoomedSize("Panel1", 1);
        const QSize Twice = ZoomedSize("Panel1", 2);
        QTest::newRow("in the middle of the screen")
            << QPoint(200, 150) << QPoint(20, 60) << QPoint(180, 90);
        QTest::newRow("at the right edge")
            << QPoint(800 - Once.width(), 3) << QPoint(20, 60) << QPoint(800 - Twice.width(), 0);
        QTest::newRow("at the bottom edge") << QPoint(200, 800 - Once.height()) << QPoint(150, 90)
                                            << QPoint(50, 800 - Twice.height());
    }
    void ZoomKeepsThePointUnderThePointer() {
        QFETCH(QPoint, PanelAt);
        QFETCH(QPoint, Pointer);
        QFETCH(QPoint, Expected);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
        fmDe->Panel1->move(PanelAt);
        CtrlWheel(fmDe->Panel1, Pointer, 1);
        QCOMPARE(fmDe->Panel1->pos(), Expected);
        QVERIFY(QRect(0, 0, 800, 800).contains(fmDe->Panel1->geometry()));
    }

    // Spread two fingers on the panel: one step up at each clear change;
    // pinch them: down again.
    void PinchZoomsByClearSteps() {
        const QPoint Body = fmDe->Panel1->mapToGlobal(QPoint(20, 60));
        const QPoint Bar = fmDe->Shape1->mapToGlobal(QPoint(160, 25));
        const QPoint Middle = (Body + Bar) / 2;
        Pinch(fmDe->Panel1, Body, Bar, 30);
        QCOMPARE(fmDe->Panel1->size(), ZoomedSize("Panel1", 2));
        // The point between the fingers stays where it was, to the half pixel
        // that a midpoint rounds.
        const QPoint Drift = fmDe->Panel1->mapFromGlobal(Middle) - (Middle - QPoint(200, 150)) * 2;
        QVERIFY2(Drift.manhattanLength() <= 2,
                 qPrintable(QString::number(Drift.manhattanLength())));
        Pinch(fmDe->Panel1, fmDe->Panel1->mapToGlobal(QPoint(20, 120)),
              fmDe->Panel1->mapToGlobal(QPoint(300, 120)), -70);
        QCOMPARE(fmDe->Panel1->size(), ZoomedSize("Panel1", 1));
        QVERIFY(!fmDe->RxDice1->Rotate());
    }

    // A smaller screen allows fewer steps: the panel must fit on it.
    void ZoomStopsWhereThePanelNoLongerFits() {
        QScreen *Screen = QGuiApplication::primaryScreen();
        const QRect Before = Screen->geometry();
        const auto Restore = qScopeGuard([&] {
            QWindowSystemInterface::handleScreenGeometryChange(Screen, Before, Before);
            QCoreApplication::processEvents();
        });
        QWindowSystemInterface::handleScreenGeometryChange(Screen, QRect(0, 0, 500, 400),
                                                           QRect(0, 0, 500, 400));
        QCoreApplication::processEvents();
        CtrlWheel(fmDe->Panel1, QPoint(20, 60), 4);
        QCOMPARE(fmDe->Panel1->size(), ZoomedSize("Panel1", 3));
    }

    void ModesKeepEachPanelsZoom() {
        CtrlWheel(fmDe->Panel1, QPoint(20, 60), 1);
        fmDe->im2deClick(fmDe->im2de);
        // Beside RxDice2, RxDice1 leaves 11 layout pixels on its left.
        const QRect Paired(QPoint(11, Stored("RxDice1").top()), Stored("RxDice1").size());
        QCOMPARE(fmDe->RxDice1->geometry(), QRect(Paired.topLeft() * 2, Paired.size() * 2));
        QCOMPARE(fmDe->RxDice2->geometry(), Zoomed("RxDice2", 2));
        fmDe->im1dClick(fmDe->im1d);
        QCOMPARE(fmDe->RxDice1->geometry(), Zoomed("RxDice1", 2));
        QCOMPARE(fmDe->Panel1->size(), ZoomedSize("Panel1", 2));
    }

    // At 3x the face is the one drawn at that size, on the die's white, inside
    // a white margin three pixels wide; and the toolbar likewise.
    void ZoomedDieShowsTheFaceDrawnAtThatSize() {
        CtrlWheel(fmDe->Panel1, QPoint(20, 60), 2);
        fmDe->RxDice1->SetValue(5);
        const QImage Shown = fmDe->RxDice1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Shown.size(), ZoomedSize("RxDice1", 3));
        const QImage Face = FaceColours::OnDie(DrawFace(5, 3), FaceColours::White);
        QCOMPARE(Shown.copy(QRect(QPoint(3, 3), Face.size())), Face);
        for (int I = 0; I < Shown.width(); ++I)
            QCOMPARE(Shown.pixel(I, 1), qRgb(255, 255, 255));
        const QImage Help = fmDe->imHelp->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Help, DrawToolbarPicture(QStringLiteral("imHelp"), 3));
    }

private:
    std::unique_ptr<TManualTimeSource> Time;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestZoom>(Argc, Argv);
}

#include "tst_zoom.moc"
