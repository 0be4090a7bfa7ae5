// An error escaping a handler: one modal box captioned with the program's
// title, the message with its full stop, and the program carries on.
#include "ManualTimeSource.h"
#include "ModalBox.h"
#include "ProgramClock.h"
#include "ProgramFixture.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include <stdexcept>

namespace {
struct TErrorBoxSeen {
    int Count = 0;
    QString Caption;
    QString Text;
};

// Watches for the modal box from inside its own loop, notes it and closes it.
void CloseErrorBoxWhenShown(TErrorBoxSeen &Seen) {
    WhenMessageBoxShown([&Seen](QMessageBox &Box) {
        ++Seen.Count;
        Seen.Caption = Box.windowTitle();
        Seen.Text = Box.text();
        QVERIFY(Box.icon() == QMessageBox::Critical);
        QCOMPARE(Box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        Box.button(QMessageBox::Ok)->click();
    });
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowOverlay(); }

    void MessageGetsAFullStopAfterALetterOrDigit_data() {
        QTest::addColumn<QString>("Message");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("letter") << "Mémoire épuisée"
                                << "Mémoire épuisée.";
        QTest::newRow("digit") << "Code 7"
                               << "Code 7.";
        QTest::newRow("full stop") << "Fini."
                                   << "Fini.";
        QTest::newRow("bracket") << "Erreur (disque)"
                                 << "Erreur (disque)";
        QTest::newRow("exclamation") << "Attention !"
                                     << "Attention !";
        QTest::newRow("empty") << ""
                               << "";
    }
    void MessageGetsAFullStopAfterALetterOrDigit() {
        QFETCH(QString, Message);
        QFETCH(QString, Shown);
        QCOMPARE(TApplication::ErrorBoxText(Message), Shown);
    }

    // A die that fails to start: its OnStart raises. The tap handler stops at
    // that step (RxDice2 untouched), one box reports it, the next tap works.
    void ErrorInAHandlerShowsOneBoxAndTheProgramGoesOn() {
        TManualTimeSource Time;
        fmDe->RxDice1->OnStart = [](QObject *) {
            throw std::runtime_error("Le dé ne peut pas rouler");
        };
        const auto Tidy = qScopeGuard([&Time] {
            fmDe->RxDice1->OnStart = nullptr;
            fmDe->im1dClick(fmDe->im1d);
            Time.Advance(100);
        });
        TErrorBoxSeen Seen;
        CloseErrorBoxWhenShown(Seen);
        Tap(fmDe->RxDice1);
        QCOMPARE(Seen.Count, 1);
        QCOMPARE(Seen.Caption, QString::fromUtf8("Vexo - Dés"));
        QCOMPARE(Seen.Text, QString::fromUtf8("Le dé ne peut pas rouler."));
        // The failure came from the start notification: the flag stays set,
        // without a timer; the handler never reached RxDice2.
        QVERIFY(fmDe->RxDice1->Rotate());
        QVERIFY(fmDe->RxDice1->RollTimer() == nullptr);
        QVERIFY(!fmDe->RxDice2->Rotate());

        fmDe->RxDice1->OnStart = nullptr;
        Tap(fmDe->RxDice1); // the next event is handled: it stops RxDice1...
        QVERIFY(!fmDe->RxDice1->Rotate());
        Tap(fmDe->RxDice1); // ...and the one after starts both dice.
        QVERIFY(fmDe->RxDice1->Rotate());
        QVERIFY(fmDe->RxDice2->Rotate());
    }

    void ErrorDuringARollIsReportedAndTheRollGoesOn() {
        TManualTimeSource Time;
        int Changes = 0;
        fmDe->RxDice3->OnChange = [&](QObject *) {
            if (++Changes == 2)
                throw std::runtime_error("Face illisible");
        };
        const auto Tidy = qScopeGuard([&Time] {
            fmDe->RxDice3->OnChange = nullptr;
            fmDe->im1dClick(fmDe->im1d);
            Time.Advance(100);
        });
        fmDe->im2dsClick(fmDe->im2ds);
        TErrorBoxSeen Seen;
        CloseErrorBoxWhenShown(Seen);
        Tap(fmDe->RxDice3);
        Time.Advance(300);
        QCOMPARE(Seen.Count, 1);
        QCOMPARE(Seen.Text, QStringLiteral("Face illisible."));
        QCOMPARE(Changes, 5);
    }

    // The system gives no timer (it has none left): a die that cannot start
    // rolling, or cannot go on, says so in one box instead of standing still.
    // A die stopped between two faces rolls again at the tap that starts it.
    void DieWhoseTimerCannotStartSaysSo_data() {
        QTest::addColumn<bool>("Rolling");
        QTest::newRow("as the roll starts") << false;
        QTest::newRow("between two faces") << true;
    }
    void DieWhoseTimerCannotStartSaysSo() {
        QFETCH(bool, Rolling);
        TManualTimeSource Time;
        const auto Tidy = qScopeGuard([&Time] {
            Time.SetRefusing(false);
            fmDe->im1dClick(fmDe->im1d);
            Time.Advance(1000);
        });
        // A die of its own, which alone rolls at its tap.
        fmDe->im2dsClick(fmDe->im2ds);
        TRxDice *Die = fmDe->RxDice3;
        if (Rolling) {
            Tap(Die);
            Time.Advance(Die->Interval());
            QVERIFY(Die->Rotate());
        }
        TErrorBoxSeen Seen;
        CloseErrorBoxWhenShown(Seen);
        Time.SetRefusing(true);
        if (Rolling)
            Time.Advance(Die->Interval());
        else
            Tap(Die);
        QCOMPARE(Seen.Count, 1);
        QCOMPARE(Seen.Text, QString::fromUtf8("Le minuteur du système ne peut pas démarrer."));
        QCOMPARE(Die->Rotate(), Rolling);

        Time.SetRefusing(false);
        if (Rolling)
            Tap(Die);
        Tap(Die);
        QVERIFY(Die->Rotate());
        const int Face = Die->Value();
        Time.Advance(Die->Interval());
        QVERIFY(Die->Value() != Face);
    }
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestErrorBox>(Argc, Argv);
}

#include "tst_error_box.moc"
