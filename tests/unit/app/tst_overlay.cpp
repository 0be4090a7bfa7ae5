// The overlay window as a teacher meets it: its layout after start-up, what a
// tap on each die does in each play mode, and what the mode pictures change.
#include "ManualTimeSource.h"
#include "MouseSequence.h"
#include "OverlayLayout.h"
#include "ProgramClock.h"
#include "ProgramFixture.h"
#include "platform/windows/ScreenFit.h"

#include <QtCore/QScopeGuard>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtGui/qpa/qplatformscreen.h>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <optional>

using OverlayLayout::Stored;

namespace {
// Where FormCreate puts Panel1: against the right edge of the offscreen
// screen, 800 pixels wide.
QRect Panel1AtStart() {
    // Top and size are the layout's and just the left edge is replaced: 635 plus the panel's 165
    // pixels of width makes 800.
    const QRect Panel1 = Stored("Panel1");
    return QRect(QPoint(635, Panel1.top()), Panel1.size());
}
} // namespace

// The cases share one fmDe, so what one leaves behind the next one meets. init renews the clock
// and puts Panel2 back in its stored bounds, and cleanup stops the dice. A case that moves Panel1,
// rebinds a handler or changes the screen has to undo that itself.
class TestOverlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowOverlay(); }
    void init() {
        Time = std::make_unique<TManualTimeSource>();
        const QRect Panel2 = Stored("Panel2");
        fmDe->Panel2->SetBounds(Panel2.left(), Panel2.top(), Panel2.width(), Panel2.height());
    }
    // QtTest calls this after a failed case as well, so dice left rolling by a check that returned
    // early do not roll on into the next case.
    void cleanup() { StopEveryDie(Time); }

    // A picture's hint shows once the pointer has rested 500 ms on it, and
    // goes after 2.5 s: Qt times hints by the application's style, which has
    // this timing from when the pointer first comes over a panel.
    void HintsHaveTheirTimingOnceThePointerComes() {
        QWidget *Help = fmDe->imHelp;
        // The move has to come before the style is asked: until the pointer arrives, the style
        // need not have these delays.
        QTest::mouseMove(Help, QPoint(4, 4));
        const QStyle *Style = QApplication::style();
        QCOMPARE(Style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, Help), 500);
        QCOMPARE(Style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, Help), 2500);
    }

    // Nothing of the program covers the screen: each panel is a small window
    // of its own, above ordinary windows and never taking the keyboard.
    void EachPanelIsAWindowOfItsOwn() {
        // The form's caption has the singular "Dé"; the windows of the two panels, checked below,
        // have the plural "Dés".
        QCOMPARE(fmDe->Caption(), QString::fromUtf8("Vexo - Dé"));
        QCOMPARE(fmDe->BorderStyle(), TForm::bsNone);
        QCOMPARE(fmDe->FormStyle(), TForm::fsStayOnTop);
        QVERIFY(fmDe->TransparentColor());
        // A TColor holds blue in its high byte, then green, then red: 8404992 is hexadecimal
        // 804000, so red 0, green 64, blue 128. The pixel scan in
        // GripBarsAndPanelsHaveTheirColours looks for this same colour.
        QCOMPARE(fmDe->TransparentColorValue(), TColor(8404992));
        QVERIFY(!fmDe->isVisible());
        const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
        // Hidden windows are passed over, the form among them. One that shows must be smaller than
        // the screen in both directions, so a strip as wide as the screen would fail too.
        for (QWidget *Window : QApplication::topLevelWidgets())
            if (Window->isVisible())
                QVERIFY2(Window->width() < Screen.width() && Window->height() < Screen.height(),
                         qPrintable(Window->objectName()));
        for (TPanel *Panel : {fmDe->Panel1, fmDe->Panel2}) {
            QVERIFY(Panel->isWindow());
            const Qt::WindowFlags Flags = Panel->windowFlags();
            QVERIFY(Flags & Qt::FramelessWindowHint);
            QVERIFY(Flags & Qt::WindowStaysOnTopHint);
            QVERIFY(Flags & Qt::WindowDoesNotAcceptFocus);
            QCOMPARE(Panel->windowTitle(), QString::fromUtf8("Vexo - Dés"));
        }
        // Panel1 carries the taskbar entry; Panel2 belongs to it.
        QCOMPARE(fmDe->TaskbarWindow(), fmDe->Panel1->windowHandle());
        // The type bits are masked out and compared whole, because Qt::Tool contains the
        // Qt::Window bit: a plain test for Qt::Window would hold for both panels and not tell them
        // apart.
        QCOMPARE(fmDe->Panel1->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(fmDe->Panel2->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        // Its native window is made as it is first shown.
        fmDe->im2dsClick(fmDe->im2ds);
        QCOMPARE(fmDe->Panel2->windowHandle()->transientParent(), fmDe->Panel1->windowHandle());
        // Back to one die, which hides Panel2 again. The rows of
        // ControlsStandWhereTheLayoutPutsThem expect that mode, with Panel2 and RxDice2 not
        // visible.
        fmDe->im1dClick(fmDe->im1d);
        QCOMPARE(fmDe->Panel1->windowHandle()->geometry(), Panel1AtStart());
    }

    void ControlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Parent");
        QTest::addColumn<QRect>("Bounds");
        QTest::addColumn<int>("Cursor");
        QTest::addColumn<QString>("Hint");
        QTest::addColumn<bool>("Visible");
        const TOverlayLayout &Layout = TOverlayLayout::Stored();
        const int SizeAll = Qt::SizeAllCursor;
        const int Hand = Qt::PointingHandCursor;
        // Parent and bounds are looked up in the layout by the control's name. Moved replaces the
        // bounds for a control the program shifts at start-up; Panel1 is the one row that passes
        // it.
        auto Row = [&](const char *Name, int Cursor, const char *Hint, bool Visible,
                       std::optional<QRect> Moved = std::nullopt) {
            const QString Control = QString::fromLatin1(Name);
            QTest::newRow(Name) << Control << Layout.ParentOf(Control)
                                << Moved.value_or(Layout.Bounds(Control)) << Cursor
                                << QString::fromUtf8(Hint) << Visible;
        };
        // The last column is the control's own Visible setting, not whether it can be seen: Shape2
        // and RxDice3 expect true although the Panel2 they stand on is hidden.
        Row("Panel2", SizeAll, "", false);
        Row("Shape2", SizeAll, "", true);
        Row("RxDice3", Hand, "", true);
        Row("Panel1", SizeAll, "", true, Panel1AtStart());
        Row("Shape1", SizeAll, "", true);
        Row("imHelp", Hand, "A propos...", true);
        Row("imClose", Hand, "Sortie", true);
        Row("im2ds", Hand, "Deux dés séparés", true);
        Row("im2de", Hand, "Deux dés ensemble", true);
        Row("im1d", Hand, "1 dé seulement", true);
        Row("RxDice1", Hand, "", true);
        Row("RxDice2", Hand, "", false);
    }
    void ControlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, Name);
        QFETCH(QString, Parent);
        QFETCH(QRect, Bounds);
        QFETCH(int, Cursor);
        QFETCH(QString, Hint);
        QFETCH(bool, Visible);
        auto *Widget = OverlayControl<TControl>(Name);
        QVERIFY(Widget);
        // A panel is a window of its own, owned by the form.
        if (Widget->isWindow())
            QCOMPARE(fmDe->objectName(), Parent);
        else
            QCOMPARE(Widget->parentWidget()->objectName(), Parent);
        QCOMPARE(QRect(Widget->Left(), Widget->Top(), Widget->Width(), Widget->Height()), Bounds);
        QCOMPARE(int(Widget->cursor().shape()), Cursor);
        QCOMPARE(Widget->Hint(), Hint);
        // Only the pictures show their hints.
        QCOMPARE(Widget->ShowHint(), !Hint.isEmpty());
        QCOMPARE(Widget->Visible(), Visible);
        // Neither the Tab key nor a click may give a control the focus, in keeping with panel
        // windows that do not accept it.
        QVERIFY(!Widget->TabStop());
        QCOMPARE(Widget->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Widget->Color(), clWhite);
    }

    // Qt paints sibling widgets in the order of their parent's child list, so comparing names in
    // that order with the layout's also checks which control covers which.
    void StoredOrderDrawsLaterControlsOverEarlierOnes() {
        const TOverlayLayout &Layout = TOverlayLayout::Stored();
        auto Names = [](QWidget *Parent) {
            QStringList Found;
            // Without the direct-children option the search would go down through the whole tree
            // and mix deeper controls into the list.
            for (auto *Child : Parent->findChildren<TControl *>(Qt::FindDirectChildrenOnly))
                Found << Child->objectName();
            return Found;
        };
        QStringList Panels;
        for (TControl *Panel : fmDe->PanelWindows())
            Panels << Panel->objectName();
        QCOMPARE(Panels, Layout.ChildrenOf("TfmDe"));
        for (TControl *Panel : fmDe->PanelWindows())
            QCOMPARE(Names(Panel), Layout.ChildrenOf(Panel->objectName()));
    }

    void GripBarsAndPanelsHaveTheirColours() {
        // Blue is in the high byte here too: 15160576 is 231 * 65536 + 85 * 256, so red 0, green
        // 85, blue 231, the colour looked for in the grabbed picture below.
        QCOMPARE(fmDe->Shape1->BrushColor(), TColor(15160576));
        QCOMPARE(fmDe->Shape2->BrushColor(), TColor(15160576));
        const QImage Panel = fmDe->Panel1->grab().toImage();
        // QRect::bottom() is top + height - 1, the last row inside the bar. The outline is
        // therefore read on that row and the fill one row above it.
        const int BarBottom = Stored("Shape1").bottom();
        const int RightEdge = Stored("Panel1").width() - 1;
        QCOMPARE(Panel.pixelColor(80, BarBottom), QColor(0, 0, 0));        // the bar's outline
        QCOMPARE(Panel.pixelColor(80, BarBottom - 1), QColor(0, 85, 231)); // below the pictures
        QCOMPARE(Panel.pixelColor(5, 60), QColor(255, 255, 255));
        QCOMPARE(Panel.pixelColor(RightEdge, 60), QColor(128, 128, 128)); // the bevel's shadow
        // Nothing on a panel is in the transparent colour.
        const QRgb Key = qRgb(0, 64, 128);
        for (int Y = 0; Y < Panel.height(); ++Y)
            for (int X = 0; X < Panel.width(); ++X)
                QVERIFY(Panel.pixel(X, Y) != Key);
    }

    void PanelWindowsFollowTheMode() {
        QVERIFY(fmDe->Panel1->isVisible());
        QVERIFY(!fmDe->Panel2->isVisible());
        fmDe->im2dsClick(fmDe->im2ds);
        QVERIFY(fmDe->Panel2->isVisible());
        // The stored position holds because init has just put Panel2 there, whatever an earlier
        // case did with it.
        QCOMPARE(fmDe->Panel2->windowHandle()->geometry(), Stored("Panel2"));
        fmDe->Panel1->move(200, 300);
        QCOMPARE(fmDe->Panel1->windowHandle()->geometry(),
                 QRect(QPoint(200, 300), Stored("Panel1").size()));
        fmDe->im1dClick(fmDe->im1d);
        QVERIFY(!fmDe->Panel2->isVisible());
        QVERIFY(fmDe->Panel1->isVisible());
        // init resets Panel2 alone, so Panel1 is put back here for the cases that expect it
        // against the right edge.
        fmDe->Panel1->move(Panel1AtStart().topLeft());
    }

    // A projector that lowers the resolution must not strand a panel off the
    // screen; the screen growing moves nothing.
    void PanelsStayWhollyOnTheScreen_data() {
        QTest::addColumn<QRect>("Panel");
        QTest::addColumn<QRect>("Screen");
        QTest::addColumn<QPoint>("Kept");
        const QRect Small(0, 0, 1024, 768);
        // The right side, 1115 + 165 = 1280, is past 1024, so left becomes 1024 - 165 = 859. The
        // top already fits and stays 3.
        QTest::newRow("right edge, narrower screen")
            << QRect(1115, 3, 165, 95) << Small << QPoint(859, 3);
        // Both directions are corrected independently: 1024 - 165 = 859 across and 768 - 95 = 673
        // down.
        QTest::newRow("bottom right corner")
            << QRect(1200, 760, 165, 95) << Small << QPoint(859, 673);
        QTest::newRow("already on it") << QRect(400, 300, 165, 95) << Small << QPoint(400, 300);
        QTest::newRow("dragged past the left edge")
            << QRect(-40, -10, 72, 95) << Small << QPoint(0, 0);
        // A panel that lay against the old right edge is not drawn along to the new one: it ends
        // at 1280, within 1920, and stays.
        QTest::newRow("screen grows")
            << QRect(1115, 3, 165, 95) << QRect(0, 0, 1920, 1080) << QPoint(1115, 3);
        // The limits count from the screen's own corner, not from zero: 0, 0 is left of and above
        // this screen, so the panel goes to 100, 50.
        QTest::newRow("screen not at the origin")
            << QRect(0, 0, 165, 95) << QRect(100, 50, 1024, 768) << QPoint(100, 50);
        // No position fits 400x300 on 320x240. Lining up the right and bottom edges would give
        // -80, -60; the top-left corner wins, so the start of the panel stays in view.
        QTest::newRow("panel larger than the screen")
            << QRect(30, 30, 400, 300) << QRect(0, 0, 320, 240) << QPoint(0, 0);
    }
    void PanelsStayWhollyOnTheScreen() {
        QFETCH(QRect, Panel);
        QFETCH(QRect, Screen);
        QFETCH(QPoint, Kept);
        QCOMPARE(KeptOnScreen(Panel, Screen), Kept);
    }

    void ScreenShrinkingBringsThePanelsBack() {
        QScreen *Screen = QGuiApplication::primaryScreen();
        const QRect Before = Screen->geometry();
        fmDe->im2dsClick(fmDe->im2ds);
        fmDe->Panel2->move(Before.width() - 100, Before.height() - 50);
        // The guard runs even when a comparison returns early. The screen grows back first, and as
        // growing moves no panel, Panel1 then has to be moved by hand; Panel2 gets its bounds back
        // from init.
        const auto Restore = qScopeGuard([&] {
            QWindowSystemInterface::handleScreenGeometryChange(Screen, Before, Before);
            QCoreApplication::processEvents();
            fmDe->Panel1->move(Panel1AtStart().topLeft());
            fmDe->im1dClick(fmDe->im1d);
        });
        const QRect Smaller(0, 0, Before.width() - 256, Before.height() - 32);
        QWindowSystemInterface::handleScreenGeometryChange(Screen, Smaller, Smaller);
        // The geometry change is queued as a window system event, so it must be processed before
        // the screen and the panels can be judged.
        QCoreApplication::processEvents();
        QCOMPARE(Screen->geometry(), Smaller);
        // Each comes to lie against the new edges it had crossed.
        const QRect Panel1 = Stored("Panel1");
        const QSize Panel2 = Stored("Panel2").size();
        // On a screen 800 wide, Smaller is 544 wide, so Panel1 goes from 635 to 544 - 165 = 379
        // and keeps its top.
        QCOMPARE(fmDe->Panel1->geometry(),
                 QRect(QPoint(Smaller.width() - Panel1.width(), Panel1.top()), Panel1.size()));
        QCOMPARE(fmDe->Panel2->geometry(),
                 QRect(QPoint(Smaller.width() - Panel2.width(), Smaller.height() - Panel2.height()),
                       Panel2));
    }

    void TapTogglesDiceByMode_data() {
        QTest::addColumn<QString>("Mode");
        QTest::addColumn<QString>("Tapped");
        QTest::addColumn<bool>("FirstRolling");
        QTest::addColumn<bool>("ThirdRolling");
        QTest::addColumn<bool>("ExpectFirst");
        QTest::addColumn<bool>("ExpectSecond");
        QTest::addColumn<bool>("ExpectThird");
        // The hidden RxDice2 always follows RxDice1; RxDice3 goes alone.
        QTest::newRow("one die: start") << "im1d"
                                        << "RxDice1" << false << false << true << true << false;
        QTest::newRow("one die: stop") << "im1d"
                                       << "RxDice1" << true << false << false << false << false;
        QTest::newRow("two dice: first starts both")
            << "im2de"
            << "RxDice1" << false << false << true << true << false;
        QTest::newRow("two dice: second starts both")
            << "im2de"
            << "RxDice2" << false << false << true << true << false;
        QTest::newRow("two dice: second stops both")
            << "im2de"
            << "RxDice2" << true << false << false << false << false;
        QTest::newRow("separate: first leaves third")
            << "im2ds"
            << "RxDice1" << false << true << true << true << true;
        QTest::newRow("separate: third leaves first")
            << "im2ds"
            << "RxDice3" << true << false << true << true << true;
        QTest::newRow("separate: third stops alone")
            << "im2ds"
            << "RxDice3" << true << true << true << true << false;
    }
    void TapTogglesDiceByMode() {
        QFETCH(QString, Mode);
        QFETCH(QString, Tapped);
        QFETCH(bool, FirstRolling);
        QFETCH(bool, ThirdRolling);
        QFETCH(bool, ExpectFirst);
        QFETCH(bool, ExpectSecond);
        QFETCH(bool, ExpectThird);
        // The mode comes first, since a mode click stops all the dice and would undo the rolling
        // set up below. It also shows the die some rows tap.
        Tap(OverlayControl(Mode));
        // The click handler starts RxDice2 along with RxDice1, as a tap would, whereas SetRotate
        // below acts on the one die it is called on.
        if (FirstRolling)
            fmDe->RxDice1Click(fmDe->RxDice1);
        fmDe->RxDice3->SetRotate(ThirdRolling);

        auto *Dice = OverlayControl<TRxDice>(Tapped);
        QVERIFY(Dice->isVisible());
        Tap(Dice);
        QCOMPARE(fmDe->RxDice1->Rotate(), ExpectFirst);
        QCOMPARE(fmDe->RxDice2->Rotate(), ExpectSecond);
        QCOMPARE(fmDe->RxDice3->Rotate(), ExpectThird);
    }

    void ModePicturesArrangeThePanels_data() {
        QTest::addColumn<QString>("Mode");
        QTest::addColumn<bool>("Panel2Shown");
        QTest::addColumn<int>("FirstLeft");
        QTest::addColumn<bool>("SecondShown");
        // Alone, RxDice1 stays where the layout puts it; beside RxDice2 it
        // leaves 11 pixels on its left, as between the dice and on the right.
        const int Lone = Stored("RxDice1").left();
        QTest::newRow("im1d") << "im1d" << false << Lone << false;
        QTest::newRow("im2de") << "im2de" << false << 11 << true;
        QTest::newRow("im2ds") << "im2ds" << true << Lone << false;
    }
    void ModePicturesArrangeThePanels() {
        QFETCH(QString, Mode);
        QFETCH(bool, Panel2Shown);
        QFETCH(int, FirstLeft);
        QFETCH(bool, SecondShown);
        // From every mode, the current one included.
        for (const char *From : {"im1d", "im2de", "im2ds"}) {
            Tap(OverlayControl(QString::fromLatin1(From)));
            // The handlers are called directly, because RxDice3 is on a hidden panel in two of the
            // three starting modes. They toggle, and the mode tap just before has stopped the
            // dice, so both calls start a roll.
            fmDe->RxDice1Click(fmDe->RxDice1);
            fmDe->RxDice3Click(fmDe->RxDice3);
            Time->Advance(300);
            // Time moves just when the test advances it, so a face that differs after the mode tap
            // could have been changed by that tap alone.
            const int Faces[] = {fmDe->RxDice1->Value(), fmDe->RxDice2->Value(),
                                 fmDe->RxDice3->Value()};

            Tap(OverlayControl(Mode));
            QCOMPARE(fmDe->Panel2->Visible(), Panel2Shown);
            QCOMPARE(fmDe->RxDice1->Left(), FirstLeft);
            QCOMPARE(fmDe->RxDice2->Visible(), SecondShown);
            QCOMPARE(fmDe->RxDice2->Left(), Stored("RxDice2").left());
            QCOMPARE(fmDe->RxDice1->Top(), Stored("RxDice1").top());
            // Every mode click stops all three dice and resets no face.
            QVERIFY(!fmDe->RxDice1->Rotate());
            QVERIFY(!fmDe->RxDice2->Rotate());
            QVERIFY(!fmDe->RxDice3->Rotate());
            QCOMPARE(int(fmDe->RxDice1->Value()), Faces[0]);
            QCOMPARE(int(fmDe->RxDice2->Value()), Faces[1]);
            QCOMPARE(int(fmDe->RxDice3->Value()), Faces[2]);
            // A stopped die still has a last tick to come, within 60 ms. It runs out here, after
            // the faces were compared and before the next round starts the dice again.
            Time->Advance(100);
        }
    }

    void HiddenSecondDieRollsWithTheFirst() {
        Tap(fmDe->RxDice1);
        QList<int> Faces{fmDe->RxDice2->Value()};
        fmDe->RxDice2->OnChange = [&](QObject *) { Faces << fmDe->RxDice2->Value(); };
        // The handler holds a reference to the local Faces. Declared after it, the guard detaches
        // the handler before the list is destroyed, and so before cleanup deals with the dice.
        const auto Detach = qScopeGuard([] { fmDe->RxDice2->OnChange = nullptr; });
        Time->Advance(600);
        // One face noted before the roll, then one every 60 ms: 600 / 60 = 10.
        QCOMPARE(Faces.size(), 1 + 10);
        // Every roll shows another face than the one before.
        for (qsizetype Roll = 1; Roll < Faces.size(); ++Roll)
            QVERIFY(Faces[Roll] != Faces[Roll - 1]);
        Tap(fmDe->RxDice1);
        Time->Advance(60);
        // Stopping does not cut the running interval short: its tick shows one more face, the
        // eleventh, and then the timer is gone.
        QCOMPARE(Faces.size(), 1 + 11);
        QVERIFY(fmDe->RxDice2->RollTimer() == nullptr);
    }

    void Panel2ComesBackWhereItWasLeft() {
        Tap(fmDe->im2ds);
        fmDe->Panel2->move(400, 250);
        Tap(fmDe->im1d);
        QVERIFY(!fmDe->Panel2->Visible());
        Tap(fmDe->im2ds);
        QCOMPARE(fmDe->Panel2->pos(), QPoint(400, 250));
    }

    void DoubleTapOnAPictureActsOnce() {
        Tap(fmDe->RxDice1);
        QVERIFY(fmDe->RxDice1->Rotate());
        // The first click of a double click acts; its second press and release
        // do nothing more.
        int Clicks = 0;
        // A second run of the mode click would leave the same state as one, so the dice cannot
        // reveal it. The handler is wrapped to count its calls and still passes each one on to the
        // bound one.
        const TNotifyEvent Bound = fmDe->im1d->OnClick;
        fmDe->im1d->OnClick = [&](QObject *Sender) {
            ++Clicks;
            Bound(Sender);
        };
        const auto Restore = qScopeGuard([Bound] { fmDe->im1d->OnClick = Bound; });
        SendDoubleClick(fmDe->im1d, QPoint(5, 5));
        QCOMPARE(Clicks, 1);
        QVERIFY(!fmDe->RxDice1->Rotate());
    }

private:
    std::unique_ptr<TManualTimeSource> Time;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestOverlay>(Argc, Argv);
}

#include "tst_overlay.moc"
