// The teacher's language: the program started under a desktop's language
// settings (or asked for one language) shows that language's texts in the
// hints, the about window, the error box and to screen readers, and its own
// French, unchanged, wherever no catalogue applies. Each case starts the
// program afresh, as a desktop would, in a process of its own:
//     tst_translations --texts [CODE] [--shot FILE.png]
// prints every text the program shows (FILE.png: the about window's picture).
#include "ProgramFixture.h"
#include "Translations.h"
#include "apropos.h"
#include "f80.h"
#include "platform/application/Application.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include <cstdio>
#include <stdexcept>

namespace {

// --- the program's side --------------------------------------------------

QString ReadAloud(QWidget *Control, QAccessible::Text Kind = QAccessible::Name) {
    // The text comes from the interface Qt hands to a screen reader, not from the widget's own
    // properties, so what is checked is what would be read aloud. Control must be an object Qt has
    // such an interface for, since the result is used at once.
    return QAccessible::queryAccessibleInterface(Control)->text(Kind);
}

// The label is looked up by object name among the about window's children, so Name must be spelled
// as the window's layout spells it, such as "Label4".
QString Label(const char *Name) {
    return FormPropos->findChild<TLabel *>(QString::fromLatin1(Name))->Caption();
}

// Reads the overlay in its three modes, one after the other. RxDice1 is read once in each, because
// its name depends on the mode: in French "Dé" alone, "Dé 1" when paired and "Dé du panneau de
// droite" when separate. The keys written here must match those in FrenchTexts, since both tests
// compare the two key lists.
void AddOverlayTexts(QJsonObject &Texts) {
    Texts[QStringLiteral("hint im2ds")] = fmDe->im2ds->Hint();
    Texts[QStringLiteral("hint im2de")] = fmDe->im2de->Hint();
    Texts[QStringLiteral("hint im1d")] = fmDe->im1d->Hint();
    Texts[QStringLiteral("hint imHelp")] = fmDe->imHelp->Hint();
    Texts[QStringLiteral("hint imClose")] = fmDe->imClose->Hint();
    for (TImage *Picture : {fmDe->im2ds, fmDe->im2de, fmDe->im1d, fmDe->imHelp, fmDe->imClose})
        Texts[QStringLiteral("name ") + Picture->objectName()] = ReadAloud(Picture);
    // The panel with the toolbar is the program's window, named as the program.
    Texts[QStringLiteral("name Panel1")] = ReadAloud(fmDe->Panel1);
    // The name is taken up by the program's title, so the side the panel stands on is found in its
    // description. Panel2, read further down, has its side as its name.
    Texts[QStringLiteral("description Panel1")] = ReadAloud(fmDe->Panel1, QAccessible::Description);
    Texts[QStringLiteral("name RxDice1 alone")] = ReadAloud(fmDe->RxDice1);
    // The click handlers are called directly, with the picture as sender, so no pointer input or
    // window position plays a part. The names that follow must be read after this call and before
    // the next change of mode.
    fmDe->im2deClick(fmDe->im2de);
    Texts[QStringLiteral("name RxDice1 paired")] = ReadAloud(fmDe->RxDice1);
    Texts[QStringLiteral("name RxDice2")] = ReadAloud(fmDe->RxDice2);
    // The separate mode brings in the second panel, so RxDice3 and Panel2 are read here, along
    // with the third name of RxDice1.
    fmDe->im2dsClick(fmDe->im2ds);
    Texts[QStringLiteral("name RxDice1 separate")] = ReadAloud(fmDe->RxDice1);
    Texts[QStringLiteral("name RxDice3")] = ReadAloud(fmDe->RxDice3);
    Texts[QStringLiteral("name Panel2")] = ReadAloud(fmDe->Panel2);
    // Goes back to one die, the mode in which "name RxDice1 alone" was read, so the texts gathered
    // after this do not depend on the last mode visited.
    fmDe->im1dClick(fmDe->im1d);
}

// Gathers the about window's title, its six labels and the names of its three mode pictures. The
// labels are read by Caption, so line breaks stay in the text as "\r\n" and the expected texts
// must have them too.
void AddAboutTexts(QJsonObject &Texts) {
    Texts[QStringLiteral("about caption")] = FormPropos->windowTitle();
    for (const char *Name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
        Texts[QStringLiteral("about ") + QLatin1String(Name)] = Label(Name);
    // These are the about window's own pictures, which share their names with those of the
    // toolbar. The "legend name" prefix keeps them apart from the toolbar's "name im1d" and the
    // like.
    Texts[QStringLiteral("legend name im1d")] = ReadAloud(FormPropos->im1d);
    Texts[QStringLiteral("legend name im2de")] = ReadAloud(FormPropos->im2de);
    Texts[QStringLiteral("legend name im2ds")] = ReadAloud(FormPropos->im2ds);
}

// Gathers the two texts that appear only when something goes wrong, without having to bring up an
// error report.
void AddErrorTexts(QJsonObject &Texts) {
    // The box the error report shows: its one standard button.
    QMessageBox Box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
    // The standard button has its text as soon as the box is built, so the box need not be shown
    // and nothing has to close it.
    Texts[QStringLiteral("error box button")] = Box.button(QMessageBox::Ok)->text();
    try {
        // A die goes from 1 to 6, so 7 is the first value above the range and SetValue answers
        // with an exception whose message is the text wanted. Were nothing thrown, the key would
        // be missing and the comparison of key lists would fail.
        fmDe->RxDice1->SetValue(7);
    } catch (const std::out_of_range &Error) {
        Texts[QStringLiteral("error face out of range")] = QString::fromUtf8(Error.what());
    }
}

// Where the about window's texts stand, in layout pixels: none may cross its
// red frame, nor run under the address on Label2's last line.
QJsonObject AboutLayout() {
    QJsonObject Layout;
    const QRect Frame = FormPropos->Shape1->geometry();
    // Ends as the right edge of the label reaching furthest right. QRect::right() is the last
    // column inside a rectangle (x + width - 1), for the labels and the frame alike, so the two
    // figures can be compared directly.
    int Rightmost = 0;
    for (TLabel *Each : FormPropos->findChildren<TLabel *>())
        Rightmost = std::max(Rightmost, Each->geometry().right());
    Layout[QStringLiteral("frame right")] = Frame.right();
    Layout[QStringLiteral("text right")] = Rightmost;
    Layout[QStringLiteral("window width")] = FormPropos->width();
    const QStringList Lines = FormPropos->Label2->Lines();
    // The right edge of Label2 as a whole would not do, as a longer line above, such as the one
    // with the rights, may widen it. Only the last line stands beside the address, so its end is
    // worked out from the label's left edge plus the width of that line in the label's font.
    Layout[QStringLiteral("download line right")] =
        FormPropos->Label2->x() +
        QFontMetrics(FormPropos->Label2->font()).horizontalAdvance(Lines.back());
    Layout[QStringLiteral("address left")] = FormPropos->Label3->x();
    return Layout;
}

// Runs the program once and prints its texts as JSON. The order matters: the translations need the
// application to exist, and they go in before the windows are created so that texts set during
// creation are already in the right language. Returns 0 when the texts were printed and 2 when a
// window did not appear.
int PrintTexts(int Argc, char **Argv, const QString &Requested, const QString &ShotFile) {
    TApplication Program(Argc, Argv);
    InstallTranslations(Requested);
    CreateProgramWindows();
    // Windows are read as shown (a panel is named by its title until then);
    // labels measure their texts as they are shown.
    fmDe->Show();
    FormPropos->Show();
    // A window that does not appear in time ends the run before anything is printed. StartUnder
    // takes the exit code 2 for a failed start and returns empty results.
    if (!QTest::qWaitForWindowExposed(fmDe->Panel1) || !QTest::qWaitForWindowExposed(FormPropos))
        return 2;
    // The picture is taken before the texts are gathered, while the overlay is still in its first
    // mode. The tests pass no file name, so this serves runs started by hand.
    if (!ShotFile.isEmpty())
        FormPropos->grab().save(ShotFile);
    QJsonObject Texts;
    AddOverlayTexts(Texts);
    AddAboutTexts(Texts);
    AddErrorTexts(Texts);
    QJsonObject Shown;
    Shown[QStringLiteral("texts")] = Texts;
    Shown[QStringLiteral("about layout")] = AboutLayout();
    // The JSON is UTF-8, and the test parses the whole of standard output as one document.
    // Anything else printed there would make it unreadable, so messages belong on standard error.
    std::fputs(QJsonDocument(Shown).toJson().constData(), stdout);
    return 0;
}

// --- the test's side -----------------------------------------------------

struct TStarted {
    // What one run of the program printed, parsed again. Both objects are empty when the run
    // failed, which the tests notice as missing keys.
    QJsonObject Texts;
    QJsonObject AboutLayout;
};

// The program started with only the language settings given (the others
// unset, as on a desktop that sets only LANG).
TStarted StartUnder(const QStringList &Settings, const QString &Requested) {
    // Starts from the test's own environment, so settings such as the Qt platform in use reach the
    // program too; only the language variables are replaced.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // All four are removed, not just those a case sets: a LANGUAGE or LC_ALL left over from the
    // machine running the test would outrank the LANG of the case.
    for (const char *Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        Environment.remove(QString::fromLatin1(Name));
    // Splits at the first "=": "LANGUAGE=ja:it:de" gives the name "LANGUAGE" and the value
    // "ja:it:de". The second call takes everything after that sign, so a value could itself
    // contain one.
    for (const QString &Setting : Settings)
        Environment.insert(Setting.section(QLatin1Char('='), 0, 0),
                           Setting.section(QLatin1Char('='), 1));
    QProcess Program;
    Program.setProcessEnvironment(Environment);
    QStringList Arguments{QStringLiteral("--texts")};
    // With no language requested the argument is left out altogether, and the program goes by its
    // environment.
    if (!Requested.isEmpty())
        Arguments << Requested;
    // The program started is this same executable; "--texts" makes its main take the program's
    // side instead of running the tests again, which would start processes without end.
    Program.start(QCoreApplication::applicationFilePath(), Arguments);
    // The wait is limited to a minute and also fails when the process could not be started. What
    // the program wrote to standard error goes to the test log, so the cause can be read there.
    if (!Program.waitForFinished(60000) || Program.exitCode() != 0) {
        qWarning("%s", Program.readAllStandardError().constData());
        return {};
    }
    const QJsonObject Shown = QJsonDocument::fromJson(Program.readAllStandardOutput()).object();
    // These two names must stay the same as those PrintTexts writes. A name that is not found
    // gives an empty object, not an error.
    return {Shown.value(QStringLiteral("texts")).toObject(),
            Shown.value(QStringLiteral("about layout")).toObject()};
}

// Built from the program's own version data, so a new version or rights holder does not call for a
// change in the expected texts.
const QString Rights = QStringLiteral("GPL - © ") + QString::fromUtf8(Version::RightsHolder);
const QString ShortVersion = QString::fromLatin1(Version::ShortVersion);

// Every text as the program writes it.
QJsonObject FrenchTexts() {
    // The keys are as important as the values: every language is checked against this list, so a
    // text added on the program's side needs its entry here, and the other way round.
    return QJsonObject{
        {"hint im2ds", "Deux dés séparés"},
        {"hint im2de", "Deux dés ensemble"},
        {"hint im1d", "1 dé seulement"},
        {"hint imHelp", "A propos..."},
        {"hint imClose", "Sortie"},
        {"name im2ds", "Deux dés séparés"},
        {"name im2de", "Deux dés ensemble"},
        {"name im1d", "1 dé seulement"},
        {"name imHelp", "A propos..."},
        {"name imClose", "Sortie"},
        {"name Panel1", "Vexo - Dés"},
        {"description Panel1", "Panneau de droite"},
        {"name Panel2", "Panneau de gauche"},
        {"name RxDice1 alone", "Dé"},
        {"name RxDice1 paired", "Dé 1"},
        {"name RxDice2", "Dé 2"},
        {"name RxDice1 separate", "Dé du panneau de droite"},
        {"name RxDice3", "Dé du panneau de gauche"},
        {"about caption", "A propos..."},
        {"about Label1", "'Vexo - Dé'"},
        {"about Label2", QStringLiteral("Version %1 - Avril 2005\r\n\r\n%2\r\nTéléchargement :")
                             .arg(ShortVersion, Rights)},
        {"about Label3", QString::fromUtf8(Version::MakerAddress)},
        {"about Label4", "Pour jouer avec un seul dé\r\n(Mode par défaut)."},
        {"about Label5", "Pour jouer avec 2 dés\r\nen un seul lancer."},
        {"about Label6", "Pour jouer avec 2 dés séparés\r\n(un de chaque côté du Vexo)."},
        {"legend name im1d", "1 dé seulement"},
        {"legend name im2de", "Deux dés ensemble"},
        {"legend name im2ds", "Deux dés séparés"},
        {"error box button", "OK"},
        {"error face out of range", "Valeur de dé impossible : 7 (un dé va de 1 à 6)"},
    };
}

// Names stay names in every language; Qt's button may be "OK" in several.
bool MayStayAsWritten(const QString &Key) {
    // Exempts a text only from having to differ from the French. It must still be present and not
    // empty, and three of the four are compared with an exact value elsewhere in the test.
    return Key == QLatin1String("about Label1") || Key == QLatin1String("about Label3") ||
           Key == QLatin1String("name Panel1") || Key == QLatin1String("error box button");
}

} // namespace

// Each row of both tests starts a process of its own through StartUnder and compares what it
// printed, so no language or mode carries over from one row to the next.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void FrenchWhereNoCatalogueApplies_data() {
        // Settings are the only language variables the program sees, and an empty Requested leaves
        // the choice to them.
        QTest::addColumn<QStringList>("Settings");
        QTest::addColumn<QString>("Requested");
        QTest::newRow("nothing set") << QStringList() << QString();
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QString();
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QString();
        QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"} << QString();
        QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << QString();
        QTest::newRow("LANG=fr_CA.UTF-8") << QStringList{"LANG=fr_CA.UTF-8"} << QString();
        // English has a catalogue and French, the program's own language, needs none. The search
        // must stop at "fr" and not go on to the first language that has a catalogue.
        QTest::newRow("French before English")
            << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << QString();
        QTest::newRow("untranslated language") << QStringList{"LANG=ja_JP.UTF-8"} << QString();
        // The request must win over the desktop, although German has a catalogue and would
        // otherwise be shown.
        QTest::newRow("French asked for on a German desktop")
            << QStringList{"LANG=de_DE.UTF-8"} << "fr";
        // A request without a catalogue leads to French and not back to the desktop's German.
        QTest::newRow("untranslated language asked for on a German desktop")
            << QStringList{"LANG=de_DE.UTF-8"} << "ja";
    }
    void FrenchWhereNoCatalogueApplies() {
        QFETCH(QStringList, Settings);
        QFETCH(QString, Requested);
        const TStarted Started = StartUnder(Settings, Requested);
        const QJsonObject French = FrenchTexts();
        // keys() is sorted, so the order in which texts were gathered does not matter. Comparing
        // the lists first catches a failed run and any missing or extra text before the values are
        // looked at.
        QCOMPARE(Started.Texts.keys(), French.keys());
        for (const QString &Key : French.keys())
            QCOMPARE(Started.Texts.value(Key).toString(), French.value(Key).toString());
        // The about window is the Part's: 244 pixels wide, the frame's right at 232.
        QCOMPARE(Started.AboutLayout.value(QStringLiteral("window width")).toInt(), 244);
        QCOMPARE(Started.AboutLayout.value(QStringLiteral("frame right")).toInt(), 232);
    }

    // Each language by its desktop setting and by the user's choice: a sample
    // of its texts as its catalogue gives them, none of the others left in
    // French, and the about window's texts inside its frame.
    void EachLanguageEverywhere_data() {
        QTest::addColumn<QStringList>("Settings");
        QTest::addColumn<QString>("Requested");
        QTest::addColumn<QString>("ExitHint");
        QTest::addColumn<QString>("AboutCaption");
        QTest::addColumn<QString>("PairedDie");
        QTest::addColumn<QString>("OneDieLegend");
        QTest::addColumn<QString>("OkButton");
        // Names no language, so in the "asked for" rows the request alone can bring in a
        // catalogue.
        const QStringList C{"LANG=C"};
        QTest::newRow("en by LANG") << QStringList{"LANG=en_GB.UTF-8"} << QString() << "Exit"
                                    << "About..."
                                    << "Die 1"
                                    << "To play with one die\r\n(Default mode)."
                                    << "OK";
        QTest::newRow("en asked for") << C << "en"
                                      << "Exit"
                                      << "About..."
                                      << "Die 1"
                                      << "To play with one die\r\n(Default mode)."
                                      << "OK";
        QTest::newRow("de by LANG") << QStringList{"LANG=de_DE.UTF-8"} << QString() << "Beenden"
                                    << "Über..."
                                    << "Würfel 1"
                                    << "Spielen mit einem Würfel\r\n(Standardmodus)."
                                    << "OK";
        // LC_MESSAGES outranks LANG, so French must not appear. Austria's German also has to find
        // the same texts as de_DE does.
        QTest::newRow("de_AT by LC_MESSAGES")
            << QStringList{"LC_MESSAGES=de_AT.UTF-8", "LANG=fr_FR.UTF-8"} << QString() << "Beenden"
            << "Über..."
            << "Würfel 1"
            << "Spielen mit einem Würfel\r\n(Standardmodus)."
            << "OK";
        QTest::newRow("de asked for") << C << "de"
                                      << "Beenden"
                                      << "Über..."
                                      << "Würfel 1"
                                      << "Spielen mit einem Würfel\r\n(Standardmodus)."
                                      << "OK";
        // LC_ALL outranks LANG. Both languages have a catalogue, so reading the variables in the
        // wrong order would show German.
        QTest::newRow("es by LC_ALL")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << QString() << "Salir"
            << "Acerca de..."
            << "Dado 1"
            << "Para jugar con un solo dado\r\n(Modo predeterminado)."
            << "Aceptar";
        QTest::newRow("es asked for") << C << "es"
                                      << "Salir"
                                      << "Acerca de..."
                                      << "Dado 1"
                                      << "Para jugar con un solo dado\r\n(Modo predeterminado)."
                                      << "Aceptar";
        // Japanese has no catalogue and is passed over, Italian is taken, and German is not
        // reached though it has one too.
        QTest::newRow("it by LANGUAGE, first with a catalogue")
            << QStringList{"LANGUAGE=ja:it:de", "LANG=ja_JP.UTF-8"} << QString() << "Esci"
            << "Informazioni..."
            << "Dado 1"
            << "Per giocare con un solo dado\r\n(Modalità predefinita)."
            << "OK";
        QTest::newRow("it asked for") << C << "it"
                                      << "Esci"
                                      << "Informazioni..."
                                      << "Dado 1"
                                      << "Per giocare con un solo dado\r\n(Modalità predefinita)."
                                      << "OK";
        QTest::newRow("nl by LANG") << QStringList{"LANG=nl_BE.UTF-8"} << QString() << "Afsluiten"
                                    << "Over..."
                                    << "Dobbelsteen 1"
                                    << "Spelen met één dobbelsteen\r\n(Standaardmodus)."
                                    << "OK";
        QTest::newRow("nl asked for") << C << "nl"
                                      << "Afsluiten"
                                      << "Over..."
                                      << "Dobbelsteen 1"
                                      << "Spelen met één dobbelsteen\r\n(Standaardmodus)."
                                      << "OK";
        // Portugal and Brazil are told apart by "Acerca de..." against "Sobre..." and by "Modo
        // predefinido" against "Modo padrão"; the exit hint and the die's name are the same in
        // both.
        QTest::newRow("pt_PT by LANG") << QStringList{"LANG=pt_PT.UTF-8"} << QString() << "Sair"
                                       << "Acerca de..."
                                       << "Dado 1"
                                       << "Para jogar com um só dado\r\n(Modo predefinido)."
                                       << "OK";
        // The bare code gives the texts of Portugal, not those of Brazil.
        QTest::newRow("pt asked for") << C << "pt"
                                      << "Sair"
                                      << "Acerca de..."
                                      << "Dado 1"
                                      << "Para jogar com um só dado\r\n(Modo predefinido)."
                                      << "OK";
        QTest::newRow("pt_BR by LANG") << QStringList{"LANG=pt_BR.UTF-8"} << QString() << "Sair"
                                       << "Sobre..."
                                       << "Dado 1"
                                       << "Para jogar com um só dado\r\n(Modo padrão)."
                                       << "OK";
        QTest::newRow("pt_BR asked for, over French")
            << QStringList{"LANG=fr_FR.UTF-8"} << "pt_BR"
            << "Sair"
            << "Sobre..."
            << "Dado 1"
            << "Para jogar com um só dado\r\n(Modo padrão)."
            << "OK";
        // The hyphen must be accepted like the underscore: the texts expected are those of the
        // "pt_BR" rows.
        QTest::newRow("pt-BR asked for as Qt writes it")
            << C << "pt-BR"
            << "Sair"
            << "Sobre..."
            << "Dado 1"
            << "Para jogar com um só dado\r\n(Modo padrão)."
            << "OK";
    }
    void EachLanguageEverywhere() {
        QFETCH(QStringList, Settings);
        QFETCH(QString, Requested);
        QFETCH(QString, ExitHint);
        QFETCH(QString, AboutCaption);
        QFETCH(QString, PairedDie);
        QFETCH(QString, OneDieLegend);
        QFETCH(QString, OkButton);
        const TStarted Started = StartUnder(Settings, Requested);
        const QJsonObject &Texts = Started.Texts;
        // These five samples pin the exact wording, which shows that it is the right catalogue.
        // After a failed run each value reads as an empty string, so this first comparison already
        // fails.
        QCOMPARE(Texts.value(QStringLiteral("hint imClose")).toString(), ExitHint);
        QCOMPARE(Texts.value(QStringLiteral("about caption")).toString(), AboutCaption);
        QCOMPARE(Texts.value(QStringLiteral("name RxDice1 paired")).toString(), PairedDie);
        QCOMPARE(Texts.value(QStringLiteral("about Label4")).toString(), OneDieLegend);
        QCOMPARE(Texts.value(QStringLiteral("error box button")).toString(), OkButton);

        // From here on the French texts serve as a list of what must be translated: a text equal
        // to its French original was left out of the catalogue.
        const QJsonObject French = FrenchTexts();
        QCOMPARE(Texts.keys(), French.keys());
        for (const QString &Key : French.keys()) {
            const QString Shown = Texts.value(Key).toString();
            // Checked before the comparison with French, because an empty text would also differ
            // from it and so pass as translated.
            QVERIFY2(!Shown.isEmpty(), qPrintable(Key));
            if (MayStayAsWritten(Key))
                continue;
            // The message gives the key and the text shown, as the failing line alone would not
            // say which text of the loop it was.
            QVERIFY2(Shown != French.value(Key).toString(), qPrintable(Key + ": " + Shown));
        }
        // Two of the texts the loop let through must be exactly the program's names in every
        // language.
        QCOMPARE(Texts.value(QStringLiteral("about Label1")).toString(), "'Vexo - Dé'");
        QCOMPARE(Texts.value(QStringLiteral("name Panel1")).toString(), "Vexo - Dés");
        // The toolbar and the mode legend read as the toolbar's hints do.
        for (const char *Picture : {"im2ds", "im2de", "im1d", "imHelp", "imClose"})
            QCOMPARE(Texts.value(QStringLiteral("name ") + QLatin1String(Picture)),
                     Texts.value(QStringLiteral("hint ") + QLatin1String(Picture)));
        // The about window explains only the three modes, so the help and exit pictures have no
        // legend to compare.
        for (const char *Picture : {"im2ds", "im2de", "im1d"})
            QCOMPARE(Texts.value(QStringLiteral("legend name ") + QLatin1String(Picture)),
                     Texts.value(QStringLiteral("hint ") + QLatin1String(Picture)));

        const QJsonObject &Layout = Started.AboutLayout;
        // Translations may be longer than the French they replace. The three comparisons are
        // strict: the longest label ends before the frame's right edge, the frame ends inside the
        // window, and the download line ends before the address begins.
        QVERIFY(Layout.value(QStringLiteral("text right")).toInt() <
                Layout.value(QStringLiteral("frame right")).toInt());
        QVERIFY(Layout.value(QStringLiteral("frame right")).toInt() <
                Layout.value(QStringLiteral("window width")).toInt());
        QVERIFY(Layout.value(QStringLiteral("download line right")).toInt() <
                Layout.value(QStringLiteral("address left")).toInt());
    }
};

// One executable with two roles: with "--texts" first it is the program and prints its texts,
// otherwise it is the test that starts such processes.
int main(int Argc, char **Argv) {
    if (Argc >= 2 && qstrcmp(Argv[1], "--texts") == 0) {
        QString Requested;
        QString ShotFile;
        // Takes the options in either order: "--texts de --shot about.png" gives Requested "de"
        // and ShotFile "about.png". "--shot" uses up the argument after it, and any other argument
        // is the language.
        for (int Index = 2; Index < Argc; ++Index) {
            if (qstrcmp(Argv[Index], "--shot") == 0 && Index + 1 < Argc)
                ShotFile = QString::fromLocal8Bit(Argv[++Index]);
            else
                Requested = QString::fromLocal8Bit(Argv[Index]);
        }
        // The application is told of the executable's name only, so "--texts" and what follows it
        // are not taken for arguments of its own.
        int ProgramArgc = 1;
        return PrintTexts(ProgramArgc, Argv, Requested, ShotFile);
    }
    // The test's side needs an application object as well, since StartUnder asks it for the path
    // of the executable. It creates none of the program's windows.
    TApplication Program(Argc, Argv);
    TestTranslations Test;
    return QTest::qExec(&Test, Argc, Argv);
}

#include "tst_translations.moc"
