// What a screen reader or a switch finds in the running program: every object
// with its role, name, value and actions, in the order it reads them; the
// dice named for the mode shown; presses doing what taps do; and a roll told
// as it starts and, once, with the face it stops on.
#include "ProgramClock.h"
#include "ProgramFixture.h"
#include "UrlCounter.h"

#include "ManualTimeSource.h"
#include "platform/kernel/AccessibleEvents.h"

#include <QtGui/QAccessible>
#include <QtGui/QDesktopServices>

#include <memory>

namespace {
const QString Press = QAccessibleActionInterface::pressAction();

// Every object under Root, depth first, in the order a screen reader reads them.
QList<QAccessibleInterface *> Tree(QAccessibleInterface *Root) {
    // Root itself is left out: the list starts with its first child, and each child stands just
    // before its own subtree. A window holding a button and a die, for example, gives window,
    // button, die.
    QList<QAccessibleInterface *> All;
    for (int Index = 0; Index < Root->childCount(); ++Index) {
        QAccessibleInterface *Child = Root->child(Index);
        All << Child << Tree(Child);
    }
    return All;
}

QList<QAccessibleInterface *> Everything() {
    return Tree(QAccessible::queryAccessibleInterface(qApp));
}

// Found as a screen reader finds it, whichever window it is in.
QAccessibleInterface *Find(const QString &Name, QAccessible::Role Role) {
    // Role and name are both needed, as names repeat: "A propos..." is a toolbar button and a
    // dialog, "1 dé seulement" a button and a picture. The first match in reading order is taken;
    // with none the result is null.
    for (QAccessibleInterface *Object : Everything())
        if (Object->role() == Role && Object->text(QAccessible::Name) == Name)
            return Object;
    return nullptr;
}

QStringList NamesOfChildren(QAccessibleInterface *Parent) {
    QStringList Names;
    for (int Index = 0; Index < Parent->childCount(); ++Index)
        Names << Parent->child(Index)->text(QAccessible::Name);
    return Names;
}

bool Showing(QAccessibleInterface *Object) {
    return !Object->state().invisible;
}

// The dice a user can reach now, by name.
QStringList ShowingDice() {
    // A die is known by its value interface, which no other object here has. The names are sorted,
    // so the lists they are compared with must be in sorted order too, not in reading order.
    QStringList Names;
    for (QAccessibleInterface *Object : Everything())
        if (Object->valueInterface() && Showing(Object))
            Names << Object->text(QAccessible::Name);
    Names.sort();
    return Names;
}

void PressObject(const QString &Name, QAccessible::Role Role = QAccessible::Button) {
    // The press goes through the accessibility interface, with no mouse event made by the test. A
    // check that fails here marks the test as failed but returns from this helper alone: the
    // calling test function goes on to its next line.
    QAccessibleInterface *Object = Find(Name, Role);
    QVERIFY2(Object, qPrintable(Name));
    QVERIFY(Object->actionInterface()->actionNames().contains(Press));
    Object->actionInterface()->doAction(Press);
}

// What one die told assistive technology.
struct TToldLog {
    QList<int> Faces;
    QList<bool> RollingStates;
};
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TManualTimeSource> Time;

private slots:
    void initTestCase() {
        // Both windows stay open for the tests that follow: the table below expects the about
        // window's objects to be showing, and its controls are not there until its layout has been
        // read.
        ShowOverlay();
        FormPropos->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormPropos));
    }
    void init() { Time = std::make_unique<TManualTimeSource>(); }
    void cleanup() {
        // The watcher goes first: the one set in the roll test refers to that function's local
        // variables, which are gone by now, and stopping the dice below may raise further events.
        SetAccessibleEventWatcher(nullptr);
        StopEveryDie(Time);
    }

    void EveryObjectIsReadAsWhatItIs_data() {
        // Face 0 stands for an object with no value at all; a die has 1 to 6. The dice are
        // expected at 1 since this test runs before the ones that roll them: QtTest keeps the
        // order of declaration.
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Role");
        QTest::addColumn<int>("Face");
        QTest::addColumn<QStringList>("Actions");
        QTest::addColumn<bool>("Shown");
        const auto Row = [](const char *Name, QAccessible::Role Role, int Face,
                            const QStringList &Actions, bool Shown) {
            QTest::newRow(Name) << QString::fromUtf8(Name) << int(Role) << Face << Actions << Shown;
        };
        const QStringList Pressed{Press};
        const QStringList None;
        // Overlay, one-die mode: each panel is a window, Panel1's with the
        // taskbar entry; the hidden panel and die are there, not showing.
        Row("Vexo - Dés", QAccessible::Window, 0, None, true);
        Row("Panneau de gauche", QAccessible::Window, 0, None, false);
        Row("Deux dés séparés", QAccessible::Button, 0, Pressed, true);
        Row("Deux dés ensemble", QAccessible::Button, 0, Pressed, true);
        Row("1 dé seulement", QAccessible::Button, 0, Pressed, true);
        Row("A propos...", QAccessible::Button, 0, Pressed, true);
        Row("Sortie", QAccessible::Button, 0, Pressed, true);
        Row("Dé", QAccessible::Button, 1, Pressed, true);
        // A die not shown in this mode keeps its role and its face but offers no action, so
        // assistive technology finds nothing to press.
        Row("Dé 2", QAccessible::Button, 1, None, false);
        Row("Dé du panneau de gauche", QAccessible::Button, 1, None, false);
        // About window.
        Row("A propos...", QAccessible::Dialog, 0, None, true);
        Row("'Vexo - Dé'", QAccessible::StaticText, 0, None, true);
        const QByteArray VersionLine =
            QByteArray("Version ") + Version::ShortVersion + " - Avril 2005";
        // The lines are joined here by a bare line feed, while the label's caption has a carriage
        // return before each. The joined bytes are a temporary that lives until Row returns, and
        // Row copies them into the table.
        Row((VersionLine + "\n\nGPL - © Les auteurs de Vexo\nTéléchargement :").constData(),
            QAccessible::StaticText, 0, None, true);
        Row("www.example.org", QAccessible::Link, 0, Pressed, true);
        Row("1 dé seulement", QAccessible::Graphic, 0, None, true);
        Row("Pour jouer avec un seul dé\n(Mode par défaut).", QAccessible::StaticText, 0, None,
            true);
        Row("Deux dés ensemble", QAccessible::Graphic, 0, None, true);
        Row("Pour jouer avec 2 dés\nen un seul lancer.", QAccessible::StaticText, 0, None, true);
        Row("Deux dés séparés", QAccessible::Graphic, 0, None, true);
        Row("Pour jouer avec 2 dés séparés\n(un de chaque côté du Vexo).", QAccessible::StaticText,
            0, None, true);
    }
    void EveryObjectIsReadAsWhatItIs() {
        QFETCH(QString, Name);
        QFETCH(int, Role);
        QFETCH(int, Face);
        QFETCH(QStringList, Actions);
        QFETCH(bool, Shown);
        QAccessibleInterface *Object = Find(Name, QAccessible::Role(Role));
        QVERIFY(Object);
        // The action interface is asked of each object in the table, windows and plain texts
        // included, so each must supply one, if only with an empty list.
        QCOMPARE(Object->actionInterface()->actionNames(), Actions);
        QCOMPARE(Showing(Object), Shown);
        QVERIFY(!Object->state().focusable);
        QAccessibleValueInterface *Value = Object->valueInterface();
        // There is a value exactly when the row gives a face: an unexpected value on a text fails
        // just as a missing one on a die does.
        QCOMPARE(Value != nullptr, Face != 0);
        if (Value) {
            QCOMPARE(Value->currentValue().toInt(), Face);
            QCOMPARE(Value->minimumValue().toInt(), 1);
            QCOMPARE(Value->maximumValue().toInt(), 6);
            QCOMPARE(Object->state().busy, false);
        }
    }

    // The program's windows are its panels and the about window; grip bars and
    // the about window's frame are drawing, not controls.
    void NothingIsAnUnnamedFiller() {
        QStringList Windows = NamesOfChildren(QAccessible::queryAccessibleInterface(qApp));
        Windows.sort();
        QCOMPARE(Windows, (QStringList{"A propos...", "Panneau de gauche", "Vexo - Dés"}));
        const QList<QAccessibleInterface *> All = Everything();
        // Three windows, five toolbar pictures, three dice, and in the about window six texts (the
        // link among them) and three pictures: 3 + 5 + 3 + 6 + 3 = 20. A control added to a window
        // changes this count.
        QCOMPARE(All.size(), 20);
        for (QAccessibleInterface *Object : All) {
            const QByteArray Which = Object->object()->objectName().toUtf8();
            QVERIFY2(Object->role() != QAccessible::Client, Which.constData());
            QVERIFY2(!Object->text(QAccessible::Name).isEmpty(), Which.constData());
        }
    }

    void ChildrenReadInRowsFromTheTopLeftToRight() {
        QAccessibleInterface *Overlay = Find(QStringLiteral("Vexo - Dés"), QAccessible::Window);
        QCOMPARE(Overlay->text(QAccessible::Description), QStringLiteral("Panneau de droite"));
        QCOMPARE(NamesOfChildren(Overlay),
                 (QStringList{"Deux dés séparés", "Deux dés ensemble", "1 dé seulement",
                              "A propos...", "Sortie", "Dé", "Dé 2"}));
        const QStringList About =
            NamesOfChildren(Find(QStringLiteral("A propos..."), QAccessible::Dialog));
        // Six texts and three pictures. Each picture stands a little lower than its text (the
        // first at 155 against 152), so it is read after it: texts at 3, 5 and 7, pictures at 4, 6
        // and 8.
        QCOMPARE(About.size(), 9);
        QCOMPARE(About.at(0), QStringLiteral("'Vexo - Dé'"));
        QVERIFY(About.at(1).startsWith(
            QStringLiteral("Version %1 - ").arg(QString::fromLatin1(Version::ShortVersion))));
        QCOMPARE(About.at(2), QStringLiteral("www.example.org"));
        QVERIFY(About.at(3).startsWith(QStringLiteral("Pour jouer avec un seul dé")));
        // The line feed belongs to the check: without it the text about separate dice would match
        // too.
        QVERIFY(About.at(5).startsWith(QStringLiteral("Pour jouer avec 2 dés\n")));
        QVERIFY(About.at(7).startsWith(QStringLiteral("Pour jouer avec 2 dés séparés")));
    }

    void PressedModePicturesNameTheDiceShown_data() {
        QTest::addColumn<QString>("Picture");
        QTest::addColumn<QStringList>("Dice");
        QTest::newRow("two dice") << "Deux dés ensemble" << QStringList{"Dé 1", "Dé 2"};
        QTest::newRow("separate") << "Deux dés séparés"
                                  << QStringList{"Dé du panneau de droite",
                                                 "Dé du panneau de gauche"};
        QTest::newRow("one die") << "1 dé seulement" << QStringList{"Dé"};
    }
    void PressedModePicturesNameTheDiceShown() {
        QFETCH(QString, Picture);
        QFETCH(QStringList, Dice);
        // A die is set rolling first, so that the check on Rotate below has something to see
        // stopped.
        fmDe->RxDice1Click(fmDe->RxDice1);
        PressObject(Picture);
        QCOMPARE(ShowingDice(), Dice);
        // Like a tap on a mode picture, the press stops every die.
        QVERIFY(!fmDe->RxDice1->Rotate());
        QCOMPARE(fmDe->Panel2->Visible(), Picture == QStringLiteral("Deux dés séparés"));
    }

    void PressedHelpPictureShowsTheAboutWindow() {
        // The window is open since initTestCase; closing it makes the press answerable for its
        // showing. It is left open again, as the test found it.
        FormPropos->close();
        QVERIFY(!FormPropos->isVisible());
        PressObject(QStringLiteral("A propos..."));
        QVERIFY(FormPropos->isVisible());
    }

    void PressedLinkAsksTheDesktopOnce() {
        TUrlCounter Browser;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &Browser, "Open");
        PressObject(QStringLiteral("www.example.org"), QAccessible::Link);
        // Browser is a local object, so Qt must let go of it before the function ends. This comes
        // before the comparison, which returns at once when it fails.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(Browser.Opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.org"))});
    }

    // A press rolls the die, a second asks it to stop; it stops after one more
    // face, as after a tap. Told: the start, then the stop with its face, once.
    void PressRollsAndStopsTheDieTellingTheFaceOnce() {
        TToldLog Told;
        TRxDice *Die = fmDe->RxDice1;
        SetAccessibleEventWatcher([&](const QAccessibleEvent &Event) {
            if (Event.object() != Die)
                return;
            // A state event says which flags changed, not their new values, so busy is read back
            // from the die itself.
            if (Event.type() == QAccessible::ValueChanged)
                Told.Faces
                    << static_cast<const QAccessibleValueChangeEvent &>(Event).value().toInt();
            else if (Event.type() == QAccessible::StateChanged &&
                     static_cast<const QAccessibleStateChangeEvent &>(Event).changedStates().busy)
                Told.RollingStates << Find(QStringLiteral("Dé"), QAccessible::Button)->state().busy;
        });
        QAccessibleInterface *Object = Find(QStringLiteral("Dé"), QAccessible::Button);
        QVERIFY(Object);

        Object->actionInterface()->doAction(Press);
        QVERIFY(Die->Rotate());
        QVERIFY(Object->state().busy);
        // Twenty steps of 60, with the die turning all the while: the faces passing by are not
        // told.
        Time->Advance(60 * 20);
        QCOMPARE(Told.Faces, QList<int>{});
        QCOMPARE(Told.RollingStates, QList<bool>{true});

        Object->actionInterface()->doAction(Press);
        QVERIFY(!Die->Rotate());
        // Stopping: one more face comes.
        QVERIFY(Object->state().busy);
        // One step of 60 brings the last face. Rotate turned false at the press, but the die
        // counts as busy until its timer is gone.
        Time->Advance(60);
        QVERIFY(!Die->RollTimer());
        QVERIFY(!Object->state().busy);
        QCOMPARE(Told.Faces, QList<int>{Die->Value()});
        QCOMPARE(Object->valueInterface()->currentValue().toInt(), int(Die->Value()));
        QCOMPARE(Told.RollingStates, (QList<bool>{true, false}));

        Time->Advance(600);
        QCOMPARE(Told.Faces.size(), 1);
    }

    // The face is the roll's: a value written from outside changes nothing.
    void ValueWrittenFromOutsideIsIgnored() {
        QAccessibleInterface *Object = Find(QStringLiteral("Dé"), QAccessible::Button);
        const int Face = fmDe->RxDice1->Value();
        // Another face within 1 to 6, whichever is up: 3 gives 4 and 6 gives 1. The value thus
        // can't be refused for being out of range or go unnoticed for being the same.
        Object->valueInterface()->setCurrentValue(Face % 6 + 1);
        QCOMPARE(int(fmDe->RxDice1->Value()), Face);
    }
};

int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestAccessibility>(Argc, Argv);
}

#include "tst_accessibility.moc"
