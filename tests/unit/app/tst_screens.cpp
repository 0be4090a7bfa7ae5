// The classroom's two screens, as Qt's offscreen platform is told of them
// (screens.json): the board, primary, to the right of the laptop, which the
// desktop scales by 150 %. The panels start on the primary screen wherever it
// lies, cross from one screen to the other under the mouse, land wholly on
// the screen they are dropped on, and are drawn afresh at each screen's scale.
#include "FaceMeasure.h"
#include "ManualTimeSource.h"
#include "MouseSequence.h"
#include "PointerInput.h"
#include "ProgramClock.h"
#include "ProgramFixture.h"
#include "platform/windows/PanelWindow.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QScreen>
#include <QtGui/qpa/qwindowsysteminterface.h>

namespace {
// Qt keeps each screen's corner where the device has it and counts its size
// at its own scale, so the laptop's 1920x1200 pixels at 150 % leave the area
// from x 1280 to 1919 to no screen.
const QRect Board(1920, 0, 1920, 1080);
const QRect Laptop(0, 0, 1280, 800);
// On Panel1's grip bar, between two pictures.
const QPoint Grip(30, 25);

// A press on Grip (a point of the panel's grip bar, on the desktop), moved in
// a few steps to To and released there.
void DragWithTheMouse(QWidget *Panel, QPoint Grip, QPoint To) {
    TPointerInput Mouse;
    std::uint64_t Time = FreshMouseTime();
    Mouse.Press(TPointerKind::Mouse, Panel, Grip, Time);
    Mouse.Slide(TPointerKind::Mouse, Panel, Grip, To, Time);
    Mouse.Release(TPointerKind::Mouse, Panel, To, Time += 16);
}

QScreen *ScreenNamed(const QString &Name) {
    for (QScreen *Screen : QGuiApplication::screens())
        if (Screen->name() == Name)
            return Screen;
    return nullptr;
}

// Moves a screen as its platform reports it, at once.
void MoveScreen(QScreen *Screen, QPoint To) {
    const QRect Moved(To, Screen->geometry().size());
    QWindowSystemInterface::handleScreenGeometryChange(Screen, Moved, Moved);
    QCoreApplication::processEvents();
}
} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), Board);
        QCOMPARE(QGuiApplication::screens().size(), 2);
        ShowOverlay();
    }
    void init() { Time = std::make_unique<TManualTimeSource>(); }
    void cleanup() { StopEveryDie(Time); }

    // Panel1 at the primary screen's top-right corner and Panel2 at its
    // top-left, 3 pixels in, though the primary starts at x 1920.
    void PanelsStartOnThePrimaryScreen() {
        QCOMPARE(fmDe->Panel1->geometry(), QRect(3840 - 165, 3, 165, 95));
        fmDe->im2dsClick(fmDe->im2ds);
        QCOMPARE(fmDe->Panel2->geometry(), QRect(1923, 3, 72, 95));
        // Program code still counts from the form's corner, as the layout does.
        QCOMPARE(fmDe->Panel2->Left(), 3);
        QCOMPARE(fmDe->Panel1->Left(), 1920 - 165);
    }

    // Dropped wholly on the screen under the pointer; the grabbed point never
    // enters the area below the laptop that no screen shows.
    void DropLandsWhollyOnThatScreen_data() {
        QTest::addColumn<QPoint>("To");
        QTest::addColumn<QPoint>("Landed");
        // The grip is grabbed 30 pixels right of the panel's left edge and 12
        // below its top.
        QTest::newRow("onto the laptop") << QPoint(430, 325) << QPoint(400, 300);
        QTest::newRow("half over the laptop's right edge")
            << QPoint(1250, 325) << QPoint(1115, 300);
        QTest::newRow("below the laptop, where no screen is")
            << QPoint(430, 1000) << QPoint(400, 800 - 95);
        QTest::newRow("back onto the board") << QPoint(2030, 525) << QPoint(2000, 500);
    }
    void DropLandsWhollyOnThatScreen() {
        QFETCH(QPoint, To);
        QFETCH(QPoint, Landed);
        TPanel *Panel = fmDe->Panel1;
        DragWithTheMouse(Panel, Panel->pos() + Grip, To);
        QCOMPARE(Panel->pos(), Landed);
    }

    // On the laptop the die's face is the one drawn for 1.5 pixels of the
    // device per layout pixel; back on the board, the one for 1.
    void EachScreenDrawsAtItsOwnScale() {
        TPanel *Panel = fmDe->Panel1;
        DragWithTheMouse(Panel, Panel->pos() + Grip, QPoint(430, 325));
        QCOMPARE(Panel->screen()->name(), QStringLiteral("Laptop"));
        QCOMPARE(Panel->size(), QSize(165, 95));
        QImage Shown = fmDe->RxDice1->grab().toImage();
        QCOMPARE(Shown.size(), QSize(99, 99));
        const QImage Face = Shown.copy(2, 2, 96, 96);
        QCOMPARE(FaceDrawingFault(Face, 1.5), QString());
        DragWithTheMouse(Panel, Panel->pos() + Grip, QPoint(2030, 525));
        QCOMPARE(Panel->screen()->name(), QStringLiteral("Board"));
        Shown = fmDe->RxDice1->grab().toImage();
        QCOMPARE(Shown.size(), QSize(66, 66));
    }

    // The largest zoom is the one that fits the screen the panel is on, and a
    // zoomed panel stays wholly on that screen.
    void ZoomStaysOnThePanelsScreen() {
        TPanel *Panel = fmDe->Panel1;
        Panel->move(Board.right() + 1 - 165, Board.bottom() + 1 - 95);
        Panel->PanelWindow()->ZoomBy(4, Panel->geometry().center());
        QCOMPARE(Panel->size(), QSize(660, 380));
        QVERIFY(Board.contains(Panel->geometry()));
        Panel->PanelWindow()->ZoomBy(-3, Panel->geometry().center());
        QCOMPARE(Panel->size(), QSize(165, 95));
    }

    // xrandr sets a new layout one screen after the other: here the board
    // goes to the desktop's corner, over the laptop, then the laptop to its
    // right. Panel1 lay wholly on the board before and lies wholly on the
    // laptop after; between the two steps no screen shows it, and it is
    // brought onto the board meanwhile, but once the screens are still it is
    // placed on the layout they ended with, where it was. Meanwhile a timer
    // waits for them to be still; it runs only then.
    void ChangeInStepsIsPlacedOnTheLayoutItEndsWith() {
        QScreen *BoardScreen = ScreenNamed(QStringLiteral("Board"));
        QScreen *LaptopScreen = ScreenNamed(QStringLiteral("Laptop"));
        QVERIFY(BoardScreen && LaptopScreen);
        const auto Restore = qScopeGuard([&] {
            MoveScreen(LaptopScreen, Laptop.topLeft());
            MoveScreen(BoardScreen, Board.topLeft());
            Time->Advance(1000);
        });
        TPanel *Panel = fmDe->Panel1;
        Panel->move(2000, 400);
        QCOMPARE(Time->PendingCount(), std::size_t(0));

        MoveScreen(BoardScreen, QPoint(0, 0));
        QVERIFY(QRect(0, 0, 1920, 1080).contains(Panel->geometry()));
        QCOMPARE(Time->PendingCount(), std::size_t(1));
        Time->Advance(100);
        MoveScreen(LaptopScreen, QPoint(1920, 280));
        Time->Advance(1000);
        QCOMPARE(Panel->geometry(), QRect(2000, 400, 165, 95));
        QCOMPARE(Time->PendingCount(), std::size_t(0));
    }

    // The board goes to the desktop's corner, over the laptop, and the laptop
    // away to its right: Panel1, where it was, now lies on the board, and is
    // drawn at the board's scale, though it did not move.
    void PanelLeftOnTheBoardByTheLaptopMovingAwayTakesItsScale() {
        QScreen *BoardScreen = ScreenNamed(QStringLiteral("Board"));
        QScreen *LaptopScreen = ScreenNamed(QStringLiteral("Laptop"));
        QVERIFY(BoardScreen && LaptopScreen);
        const auto Restore = qScopeGuard([&] {
            MoveScreen(BoardScreen, Board.topLeft());
            MoveScreen(LaptopScreen, Laptop.topLeft());
            Time->Advance(1000);
        });
        TPanel *Panel = fmDe->Panel1;
        DragWithTheMouse(Panel, Panel->pos() + Grip, QPoint(430, 325));
        QCOMPARE(Panel->screen(), LaptopScreen);

        MoveScreen(BoardScreen, QPoint(0, 0));
        MoveScreen(LaptopScreen, QPoint(3840, 0));
        Time->Advance(1000);
        QCOMPARE(Panel->geometry(), QRect(400, 300, 165, 95));
        QCOMPARE(Panel->screen(), BoardScreen);
        QCOMPARE(fmDe->RxDice1->grab().size(), QSize(66, 66));
    }

    // The about window opens in the middle of the screen of the panel whose
    // picture was tapped, here the laptop's, not the primary one.
    void AboutWindowOpensOnThePanelsScreen() {
        TPanel *Panel = fmDe->Panel1;
        DragWithTheMouse(Panel, Panel->pos() + Grip, QPoint(430, 325));
        const QPoint Help = fmDe->imHelp->mapToGlobal(fmDe->imHelp->rect().center());
        TPointerInput().Tap(TPointerKind::Mouse, Panel, Help, FreshMouseTime());
        QVERIFY(FormPropos->isVisible());
        const QPoint Middle = FormPropos->frameGeometry().center();
        QVERIFY2((Middle - Laptop.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(Middle.x()).arg(Middle.y())));
        FormPropos->Hide();
    }

private:
    std::unique_ptr<TManualTimeSource> Time;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestScreens>(Argc, Argv);
}

#include "tst_screens.moc"
