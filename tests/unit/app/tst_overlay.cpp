// The overlay window as a teacher meets it: its layout after start-up, what a
// tap on each die does in each play mode, and what the mode pictures change.
#include "ManualTimeSource.h"
#include "ProgramFixture.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {
QWidget *Control(const char *Name) {
    return fmDe->findChild<QWidget *>(QString::fromLatin1(Name));
}

TControl *TControlNamed(const char *Name) {
    return qobject_cast<TControl *>(Control(Name));
}

struct TDiceStates {
    bool First, Second, Third;
};
} // namespace

class TestOverlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fmDe->Show();
        QVERIFY(QTest::qWaitForWindowExposed(fmDe));
    }
    void init() {
        Time = std::make_unique<TManualTimeSource>();
        fmDe->Panel2->SetBounds(3, 3, 72, 95);
    }
    void cleanup() {
        // Every stop completes before the clock the timers wait on goes away.
        fmDe->im1dClick(fmDe->im1d);
        Time->Advance(1000);
        QCOMPARE(Time->PendingCount(), std::size_t(0));
        Time.reset();
    }

    void WindowCoversThePrimaryScreen() {
        const QRect Screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(fmDe->geometry(), Screen);
        QCOMPARE(fmDe->Caption(), QString::fromUtf8("Vexo - Dé"));
        QCOMPARE(fmDe->BorderStyle(), TForm::bsNone);
        QCOMPARE(fmDe->FormStyle(), TForm::fsStayOnTop);
        QVERIFY(fmDe->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(fmDe->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(fmDe->TransparentColor());
        QCOMPARE(fmDe->TransparentColorValue(), TColor(8404992));
        // The surface outside the panels is never painted: no cost in the
        // screen's area.
        QVERIFY(fmDe->testAttribute(Qt::WA_NoSystemBackground));
        QVERIFY(fmDe->testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void ControlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Parent");
        QTest::addColumn<QRect>("Bounds");
        QTest::addColumn<int>("Cursor");
        QTest::addColumn<QString>("Hint");
        QTest::addColumn<bool>("Visible");
        const int Right = QGuiApplication::primaryScreen()->geometry().width() - 165;
        const int SizeAll = Qt::SizeAllCursor;
        const int Hand = Qt::PointingHandCursor;
        auto Row = [](const char *Name, const char *Parent, QRect Bounds, int Cursor,
                      const char *Hint, bool Visible) {
            QTest::newRow(Name) << QString::fromLatin1(Name) << QString::fromLatin1(Parent)
                                << Bounds << Cursor << QString::fromUtf8(Hint) << Visible;
        };
        Row("Panel2", "TfmDe", {3, 3, 72, 95}, SizeAll, "", false);
        Row("Shape2", "Panel2", {0, 0, 72, 27}, SizeAll, "", true);
        Row("RxDice3", "Panel2", {3, 27, 66, 66}, Hand, "", true);
        Row("Panel1", "TfmDe", {Right, 3, 165, 95}, SizeAll, "", true);
        Row("Shape1", "Panel1", {0, 0, 165, 27}, SizeAll, "", true);
        Row("imHelp", "Panel1", {117, 3, 21, 21}, Hand, "A propos...", true);
        Row("imClose", "Panel1", {141, 3, 21, 21}, Hand, "Sortie", true);
        Row("im2ds", "Panel1", {3, 3, 42, 21}, Hand, "Deux dés séparés", true);
        Row("im2de", "Panel1", {48, 3, 42, 21}, Hand, "Deux dés ensemble", true);
        Row("im1d", "Panel1", {93, 3, 21, 21}, Hand, "1 dé seulement", true);
        Row("RxDice1", "Panel1", {50, 27, 66, 66}, Hand, "", true);
        Row("RxDice2", "Panel1", {88, 27, 66, 66}, Hand, "", false);
    }
    void ControlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, Name);
        QFETCH(QString, Parent);
        QFETCH(QRect, Bounds);
        QFETCH(int, Cursor);
        QFETCH(QString, Hint);
        QFETCH(bool, Visible);
        auto *Widget = qobject_cast<TControl *>(fmDe->findChild<QWidget *>(Name));
        QVERIFY(Widget);
        QCOMPARE(Widget->parentWidget()->objectName(), Parent);
        QCOMPARE(Widget->geometry(), Bounds);
        QCOMPARE(int(Widget->cursor().shape()), Cursor);
        QCOMPARE(Widget->Hint(), Hint);
        // Only the pictures show their hints.
        QCOMPARE(Widget->ShowHint(), !Hint.isEmpty());
        QCOMPARE(Widget->Visible(), Visible);
        QVERIFY(!Widget->TabStop());
        QCOMPARE(Widget->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Widget->Color(), clWhite);
    }

    void StoredOrderDrawsLaterControlsOverEarlierOnes() {
        auto Names = [](QWidget *Parent) {
            QStringList Found;
            for (auto *Child : Parent->findChildren<TControl *>(Qt::FindDirectChildrenOnly))
                Found << Child->objectName();
            return Found;
        };
        QCOMPARE(Names(fmDe), (QStringList{"Panel2", "Panel1"}));
        QCOMPARE(Names(fmDe->Panel2), (QStringList{"Shape2", "RxDice3"}));
        QCOMPARE(Names(fmDe->Panel1), (QStringList{"Shape1", "imHelp", "imClose", "im2ds", "im2de",
                                                   "im1d", "RxDice1", "RxDice2"}));
    }

    void GripBarsAndPanelsHaveTheirColours() {
        QCOMPARE(fmDe->Shape1->BrushColor(), TColor(15160576));
        QCOMPARE(fmDe->Shape2->BrushColor(), TColor(15160576));
        const QImage Panel = fmDe->Panel1->grab().toImage();
        QCOMPARE(Panel.pixelColor(80, 26), QColor(0, 0, 0));    // the bar's outline
        QCOMPARE(Panel.pixelColor(80, 25), QColor(0, 85, 231)); // between two pictures
        QCOMPARE(Panel.pixelColor(5, 60), QColor(255, 255, 255));
        QCOMPARE(Panel.pixelColor(164, 60), QColor(128, 128, 128)); // the bevel's shadow
        // Nothing on a panel is in the transparent colour.
        const QRgb Key = qRgb(0, 64, 128);
        for (int Y = 0; Y < Panel.height(); ++Y)
            for (int X = 0; X < Panel.width(); ++X)
                QVERIFY(Panel.pixel(X, Y) != Key);
    }

    void ShapeFollowsTheVisiblePanels() {
        QCOMPARE(fmDe->mask(), QRegion(fmDe->Panel1->geometry()));
        fmDe->im2dsClick(fmDe->im2ds);
        QCOMPARE(fmDe->mask(),
                 QRegion(fmDe->Panel1->geometry()) + QRegion(fmDe->Panel2->geometry()));
        fmDe->Panel1->move(200, 300);
        QCOMPARE(fmDe->mask(), QRegion(QRect(200, 300, 165, 95)) + QRegion(3, 3, 72, 95));
        fmDe->im1dClick(fmDe->im1d);
        QCOMPARE(fmDe->mask(), QRegion(QRect(200, 300, 165, 95)));
        fmDe->Panel1->SetLeft(QGuiApplication::primaryScreen()->geometry().width() - 165);
        fmDe->Panel1->SetTop(3);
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
        Tap(fmDe->findChild<QWidget *>(Mode));
        if (FirstRolling)
            fmDe->RxDice1Click(fmDe->RxDice1);
        fmDe->RxDice3->SetRotate(ThirdRolling);

        auto *Dice = fmDe->findChild<TRxDice *>(Tapped);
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
        QTest::newRow("im1d") << "im1d" << false << 50 << false;
        QTest::newRow("im2de") << "im2de" << false << 11 << true;
        QTest::newRow("im2ds") << "im2ds" << true << 50 << false;
    }
    void ModePicturesArrangeThePanels() {
        QFETCH(QString, Mode);
        QFETCH(bool, Panel2Shown);
        QFETCH(int, FirstLeft);
        QFETCH(bool, SecondShown);
        // From every mode, the current one included.
        for (const char *From : {"im1d", "im2de", "im2ds"}) {
            Tap(fmDe->findChild<QWidget *>(QString::fromLatin1(From)));
            fmDe->RxDice1Click(fmDe->RxDice1);
            fmDe->RxDice3Click(fmDe->RxDice3);
            Time->Advance(300);
            const int Faces[] = {fmDe->RxDice1->Value(), fmDe->RxDice2->Value(),
                                 fmDe->RxDice3->Value()};

            Tap(fmDe->findChild<QWidget *>(Mode));
            QCOMPARE(fmDe->Panel2->Visible(), Panel2Shown);
            QCOMPARE(fmDe->RxDice1->Left(), FirstLeft);
            QCOMPARE(fmDe->RxDice2->Visible(), SecondShown);
            QCOMPARE(fmDe->RxDice2->Left(), 88);
            QCOMPARE(fmDe->RxDice1->Top(), 27);
            // Every mode click stops all three dice and resets no face.
            QVERIFY(!fmDe->RxDice1->Rotate());
            QVERIFY(!fmDe->RxDice2->Rotate());
            QVERIFY(!fmDe->RxDice3->Rotate());
            QCOMPARE(int(fmDe->RxDice1->Value()), Faces[0]);
            QCOMPARE(int(fmDe->RxDice2->Value()), Faces[1]);
            QCOMPARE(int(fmDe->RxDice3->Value()), Faces[2]);
            Time->Advance(100);
        }
    }

    void HiddenSecondDieRollsWithTheFirst() {
        Tap(fmDe->RxDice1);
        const int Before = fmDe->RxDice2->Value();
        int Changes = 0;
        fmDe->RxDice2->OnChange = [&](QObject *) { ++Changes; };
        const auto Detach = qScopeGuard([] { fmDe->RxDice2->OnChange = nullptr; });
        Time->Advance(600);
        QCOMPARE(Changes, 10);
        QVERIFY(fmDe->RxDice2->Value() != Before || Changes > 1);
        Tap(fmDe->RxDice1);
        Time->Advance(60);
        QCOMPARE(Changes, 11);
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
        // A real double click: press, release, the double-click press, release.
        QTest::mousePress(fmDe->im1d, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(fmDe->im1d, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent Second(QEvent::MouseButtonDblClick, QPointF(5, 5),
                           fmDe->im1d->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(fmDe->im1d, &Second);
        int Clicks = 0;
        const TNotifyEvent Bound = fmDe->im1d->OnClick;
        fmDe->im1d->OnClick = [&](QObject *Sender) {
            ++Clicks;
            Bound(Sender);
        };
        const auto Restore = qScopeGuard([Bound] { fmDe->im1d->OnClick = Bound; });
        QTest::mouseRelease(fmDe->im1d, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Clicks, 0);
        QVERIFY(!fmDe->RxDice1->Rotate());
    }

    void HandlersAreBoundByName() {
        QVERIFY(fmDe->OnCreate);
        for (const char *Name :
             {"RxDice1", "RxDice2", "RxDice3", "imHelp", "imClose", "im1d", "im2de", "im2ds"})
            QVERIFY2(TControlNamed(Name)->OnClick, Name);
        for (const char *Name : {"Panel1", "Panel2", "Shape1", "Shape2"})
            QVERIFY2(TControlNamed(Name)->OnMouseDown, Name);
        // Dice and pictures move no panel.
        for (const char *Name : {"RxDice1", "imHelp", "im1d"})
            QVERIFY2(!TControlNamed(Name)->OnMouseDown, Name);
    }

private:
    std::unique_ptr<TManualTimeSource> Time;
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestOverlay>(Argc, Argv);
}

#include "tst_overlay.moc"
