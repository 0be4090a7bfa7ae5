// What the program leaves until its first window is on its way to the screen:
// Qt's bridge to screen readers is set up by the first object it is told of,
// so none is told of while the layout is read; and a panel's window is asked
// for before its controls are shown, so that showing them overlaps the window
// manager's work.
#include "ProgramFixture.h"

#include <QtGui/QAccessible>

#include <optional>

namespace {
// The objects Qt was asked to describe to screen readers, in order: a factory
// installed after the program's own is asked first, and answers nothing.
QStringList &Described() {
    static QStringList Names;
    return Names;
}

QAccessibleInterface *RecordDescribed(const QString &, QObject *Object) {
    if (!Object->objectName().isEmpty())
        Described() << Object->objectName();
    return nullptr;
}

QStringList DescribedWhileCreating;

// The visibility of a panel's first die at the moment the panel's window is
// shown, which Qt tells a widget just before asking for its window.
class TShowWatcher : public QObject {
public:
    TShowWatcher(QWidget *Panel, QWidget *Die) : Panel(Panel), Die(Die) {
        Panel->installEventFilter(this);
    }
    ~TShowWatcher() override { Panel->removeEventFilter(this); }

    std::optional<bool> DieVisibleAtShow;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Watched == Panel && Event->type() == QEvent::Show && !DieVisibleAtShow)
            DieVisibleAtShow = Die->isVisible();
        return false;
    }

private:
    QWidget *Panel;
    QWidget *Die;
};
} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void NothingIsDescribedWhileTheLayoutIsRead() {
        QCOMPARE(DescribedWhileCreating, QStringList());
    }

    void PanelWindowIsShownBeforeItsControls() {
        TShowWatcher Panel1(fmDe->Panel1, fmDe->RxDice1);
        fmDe->Show();
        QVERIFY(QTest::qWaitForWindowExposed(fmDe->Panel1));
        QCOMPARE(Panel1.DieVisibleAtShow, std::optional(false));
        QVERIFY(fmDe->RxDice1->isVisible());
        QVERIFY(!fmDe->RxDice2->isVisible());
        // Described once shown: the recorder does see the program's controls.
        QVERIFY(Described().contains(QStringLiteral("RxDice1")));
    }
};

int main(int Argc, char **Argv) {
    TApplication Program(Argc, Argv);
    QAccessible::installFactory(RecordDescribed);
    CreateProgramWindows();
    DescribedWhileCreating = Described();
    TestStartup Test;
    return QTest::qExec(&Test, Argc, Argv);
}

#include "tst_startup.moc"
