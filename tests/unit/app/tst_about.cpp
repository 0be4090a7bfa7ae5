// The about window: its texts and pictures where the layout puts them, its
// reading on first need, its placement on first showing, closing that only
// hides, and the link.
#include "MouseSequence.h"
#include "ProgramFixture.h"
#include "UrlCounter.h"

#include <QtCore/QEventLoop>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontMetrics>

namespace {

// Gives null until the form has read its layout, because its controls do not exist before then,
// and also when the name belongs to something that is not a TLabel. The tests below show the form
// before they call it.
TLabel *LabelNamed(const QString &Name) {
    return FormPropos->findChild<TLabel *>(Name);
}

// Whether the program has been asked to end: a quit already posted ends a loop
// run now with 0, before the loop's own end with 1. That end is posted from
// the loop's first round of posted events, so it waits for the next round:
// within one round, the later exit would overwrite the quit's code.
bool QuitIsWaiting() {
    QEventLoop Loop;
    QTimer::singleShot(0, &Loop,
                       [&Loop] { QTimer::singleShot(0, &Loop, [&Loop] { Loop.exit(1); }); });
    return Loop.exec() != 1;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // Nothing of it is read at the program's start: its layout is read as it
    // is first shown, or asked for.
    void ReadWhenFirstNeededHiddenWithItsFrame() {
        QVERIFY(!FormPropos->Created());
        QVERIFY(FormPropos->findChildren<TControl *>().isEmpty());
        // Create reads the layout without showing the window: from here on the controls exist
        // while isVisible stays false.
        FormPropos->Create();
        QVERIFY(!FormPropos->isVisible());
        QCOMPARE(FormPropos->windowTitle(), QStringLiteral("A propos..."));
        // size() is the area inside the window's frame. CentredOrigin works with the outer size,
        // so the larger numbers in its rows below do not contradict these.
        QCOMPARE(FormPropos->size(), QSize(244, 283));
        QCOMPARE(FormPropos->Color(), clWhite);
        const Qt::WindowFlags Flags = FormPropos->windowFlags();
        QVERIFY(Flags & Qt::WindowStaysOnTopHint);
        QVERIFY(Flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(Flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(FormPropos->font().pixelSize(), 11);
    }

    void FrameIsARedRoundedOutline() {
        auto *Frame = FormPropos->findChild<TShape *>(QStringLiteral("Shape1"));
        QCOMPARE(Frame->geometry(), QRect(8, 8, 225, 265));
        QCOMPARE(Frame->Shape(), TShape::stRoundRect);
        QCOMPARE(Frame->OutlineRect(), QRect(0, 0, 225, 265));
        // 56 is a quarter of the shorter side, 225 / 4, rounded down.
        QCOMPARE(Frame->CornerSize(), 56);
        QCOMPARE(Frame->PenColor(), clRed);
        QVERIFY(Frame->BrushClear());
        const QImage Window = FormPropos->grab().toImage();
        const QColor Red(255, 0, 0);
        // The sample points follow from the geometry: the last column is 8 + 225 - 1 = 232 and the
        // last row 8 + 265 - 1 = 272. Column 120 and row 140 are the middles, well clear of the
        // rounded corners.
        QCOMPARE(Window.pixelColor(120, 8), Red);
        QCOMPARE(Window.pixelColor(120, 272), Red);
        QCOMPARE(Window.pixelColor(8, 140), Red);
        QCOMPARE(Window.pixelColor(232, 140), Red);
        QCOMPARE(Window.pixelColor(9, 9), QColor(255, 255, 255)); // the corner is rounded
        // Not filled: the labels inside stay visible.
        QVERIFY(Window.pixelColor(20, 30) != Red);
    }

    void LegendPicturesAreTheToolbarsOwn_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QRect>("Bounds");
        // The pictures end on the same column, since 45 + 21 and 24 + 42 both give 66, and follow
        // each other 36 pixels apart. That leaves 6 pixels before the explanatory labels, which
        // start at 72.
        QTest::newRow("im1d") << "im1d" << QRect(45, 155, 21, 21);
        QTest::newRow("im2de") << "im2de" << QRect(24, 191, 42, 21);
        QTest::newRow("im2ds") << "im2ds" << QRect(24, 227, 42, 21);
    }
    void LegendPicturesAreTheToolbarsOwn() {
        QFETCH(QString, Name);
        QFETCH(QRect, Bounds);
        auto *Legend = FormPropos->findChild<TImage *>(Name);
        // The same names are used in both windows, so one name finds the legend's copy in the form
        // and the toolbar's picture on an overlay panel.
        auto *Toolbar = OverlayControl<TImage>(Name);
        QCOMPARE(Legend->geometry(), Bounds);
        QVERIFY(!Legend->Bitmap().Empty());
        QCOMPARE(Legend->Bitmap().Image(), Toolbar->Bitmap().Image());
        // QImage equality takes the pixel format into account, so the grab is converted first.
        // Comparing what is drawn, and not just the stored bitmap, also shows that the picture is
        // neither scaled nor cut.
        QCOMPARE(Legend->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 Toolbar->Bitmap().Image());
        // The toolbar's pictures have a hand cursor, a hint and a click handler. The legend's
        // copies must have none of them, since they only illustrate.
        QCOMPARE(int(Legend->cursor().shape()), int(Qt::ArrowCursor));
        QVERIFY(!Legend->ShowHint());
        QVERIFY(!Legend->OnClick);
    }

    void CentredOnFirstShowingByOuterSize_data() {
        QTest::addColumn<QSize>("Screen");
        QTest::addColumn<QSize>("Outer");
        QTest::addColumn<QPoint>("Origin");
        // Half the leftover on each axis: (1280 - 246) / 2 = 517 and (800 - 304) / 2 = 248. One
        // more pixel of screen each way gives 517.5 and 248.5, which must come out the same.
        QTest::newRow("1280x800") << QSize(1280, 800) << QSize(246, 304) << QPoint(517, 248);
        QTest::newRow("odd leftover rounds down")
            << QSize(1281, 801) << QSize(246, 304) << QPoint(517, 248);
        QTest::newRow("same size") << QSize(246, 304) << QSize(246, 304) << QPoint(0, 0);
        // The leftover is negative here, 200 - 246 = -46, and the origin stops at 0 instead of
        // going to -23, which keeps the left edge on the screen. The height is worked out
        // separately and stays centred.
        QTest::newRow("narrower screen") << QSize(200, 800) << QSize(246, 304) << QPoint(0, 248);
        QTest::newRow("shorter screen") << QSize(1280, 240) << QSize(246, 304) << QPoint(517, 0);
        QTest::newRow("smaller screen") << QSize(100, 100) << QSize(246, 304) << QPoint(0, 0);
    }
    void CentredOnFirstShowingByOuterSize() {
        QFETCH(QSize, Screen);
        QFETCH(QSize, Outer);
        QFETCH(QPoint, Origin);
        QCOMPARE(TForm::CentredOrigin(Screen, Outer), Origin);
    }

    void ShowOpensOneWindowAndClosingOnlyHidesIt() {
        fmDe->Show();
        fmDe->imHelpClick(fmDe->imHelp);
        QVERIFY(QTest::qWaitForWindowExposed(FormPropos));
        const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(FormPropos->pos(),
                 TForm::CentredOrigin(Screen, FormPropos->frameGeometry().size()));
        // A second click opens no second window.
        fmDe->imHelpClick(fmDe->imHelp);
        int Shown = 0;
        for (QWidget *Window : QApplication::topLevelWidgets())
            Shown += Window->isVisible() && Window->windowTitle() == QStringLiteral("A propos...");
        QCOMPARE(Shown, 1);
        QCOMPARE(FormPropos->minimumSize(), FormPropos->maximumSize());

        FormPropos->move(40, 60);
        FormPropos->close();
        QVERIFY(!FormPropos->isVisible());
        QVERIFY(fmDe->Panel1->isVisible());
        QVERIFY(!QuitIsWaiting());
        // Shown again, it comes back where it was left, not centred.
        fmDe->imHelpClick(fmDe->imHelp);
        QVERIFY(FormPropos->isVisible());
        QCOMPARE(FormPropos->pos(), QPoint(40, 60));
        FormPropos->close();
    }

    void LabelsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QPoint>("Corner");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("FontHeight");
        QTest::addColumn<bool>("Bold");
        QTest::addColumn<bool>("Underline");
        QTest::addColumn<TColor>("TextColour");
        QTest::addColumn<int>("Cursor");
        // Lines of 19 pixels for 16-pixel bold Arial, 16 for 13-pixel Arial and
        // 13 for the window's font.
        QTest::addColumn<int>("Height");
        // The column is declared as int and QtTest checks the type of what is streamed into a row,
        // so the cursor shapes are converted from their enum.
        const int Arrow = Qt::ArrowCursor;
        const QString Rights =
            QStringLiteral("GPL - © ") + QString::fromUtf8(Version::RightsHolder);
        QTest::newRow("Label1") << "Label1" << QPoint(16, 24) << "'Vexo - Dé'" << 16 << true
                                << false << clWindowText << Arrow << 19;
        const QString VersionLine = QStringLiteral("Version %1 - Avril 2005")
                                        .arg(QString::fromLatin1(Version::ShortVersion));
        // Four lines of 16 pixels, the blank one included, make the height of 64. The fourth
        // starts at 56 + 3 * 16 = 104, which is the top of Label3, the address.
        QTest::newRow("Label2") << "Label2" << QPoint(16, 56)
                                << VersionLine + "\r\n\r\n" + Rights + "\r\nTéléchargement :" << 13
                                << false << false << clWindowText << Arrow << 64;
        QTest::newRow("Label3") << "Label3" << QPoint(120, 104)
                                << QString::fromUtf8(Version::MakerAddress) << 13 << false << true
                                << clNavy << int(Qt::PointingHandCursor) << 16;
        // Two lines of 13 pixels give 26. This label and the next two start 3 pixels above the
        // legend picture they explain: 152 against 155, 188 against 191, 224 against 227.
        QTest::newRow("Label4") << "Label4" << QPoint(72, 152)
                                << "Pour jouer avec un seul dé\r\n(Mode par défaut)." << 11 << false
                                << false << clWindowText << Arrow << 26;
        QTest::newRow("Label5") << "Label5" << QPoint(72, 188)
                                << "Pour jouer avec 2 dés\r\nen un seul lancer." << 11 << false
                                << false << clWindowText << Arrow << 26;
        QTest::newRow("Label6") << "Label6" << QPoint(72, 224)
                                << "Pour jouer avec 2 dés séparés\r\n(un de chaque côté du Vexo)."
                                << 11 << false << false << clWindowText << Arrow << 26;
    }
    void LabelsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, Name);
        QFETCH(QPoint, Corner);
        QFETCH(QString, Text);
        QFETCH(int, FontHeight);
        QFETCH(bool, Bold);
        QFETCH(bool, Underline);
        QFETCH(TColor, TextColour);
        QFETCH(int, Cursor);
        QFETCH(int, Height);
        // Labels measure their text as they are shown.
        FormPropos->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormPropos));
        // QVERIFY and QCOMPARE leave the function when they fail, so the window is closed by a
        // guard and the next row starts with it hidden in either case.
        const auto Hide = qScopeGuard([] { FormPropos->close(); });
        TLabel *Label = LabelNamed(Name);
        QVERIFY(Label);
        QCOMPARE(Label->pos(), Corner);
        QCOMPARE(Label->Caption(), Text);
        QCOMPARE(Label->font().pixelSize(), FontHeight);
        QCOMPARE(Label->font().bold(), Bold);
        QCOMPARE(Label->font().underline(), Underline);
        QCOMPARE(Label->FontColor(), TextColour);
        QCOMPARE(int(Label->cursor().shape()), Cursor);
        QVERIFY(!Label->ShowHint());
        // The box is the text's: as wide as its widest line, lines breaking only
        // at the line breaks.
        const QFontMetrics Metrics(Label->font());
        int Widest = 0;
        for (const QString &Line : Text.split(QStringLiteral("\r\n")))
            Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
        QCOMPARE(Label->size(), QSize(Widest, Height));
        QCOMPARE(Label->Color(), clWhite);
    }

    // The address stands on the fourth line of Label2, after "Téléchargement :":
    // the foot of its first letter and the foot of that line's "T" on one row.
    void LinkStandsOnTheLineItBelongsTo() {
        FormPropos->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormPropos));
        const auto Hide = qScopeGuard([] { FormPropos->close(); });
        const QImage Shown = FormPropos->grab().toImage();
        const TLabel *Link = LabelNamed(QStringLiteral("Label3"));
        QCOMPARE(Link->pos(), QPoint(120, 104));
        // Label2 ends on row 119, and so does the link, 104 + 16 - 1. The scan below relies on
        // both texts sharing these rows.
        QCOMPARE(LabelNamed(QStringLiteral("Label2"))->geometry().bottom(), 56 + 64 - 1);
        // The underline runs the whole width of the address: the letters' foot
        // is the lowest row above it with ink in the first letter's columns.
        const auto Underline = [&](int Y) {
            for (int X = Link->x(); X < Link->x() + Link->width(); ++X)
                if (qGray(Shown.pixel(X, Y)) > 160)
                    return false;
            return true;
        };
        // Rows are scanned downwards and the last one with ink wins, looking at five columns from
        // Left. The result is -1 when no ink is found.
        const auto Foot = [&](int Left, bool SkipUnderline) {
            int Lowest = -1;
            for (int Y = 104; Y < 104 + 16; ++Y) {
                if (SkipUnderline && Underline(Y))
                    continue;
                for (int X = Left; X < Left + 5; ++X)
                    if (qGray(Shown.pixel(X, Y)) < 128)
                        Lowest = Y;
            }
            return Lowest;
        };
        const int TFoot = Foot(16, false);
        // Rules out -1, so the comparison below cannot succeed merely because neither letter was
        // found.
        QVERIFY(TFoot > 104);
        QCOMPARE(Foot(120, true), TFoot);
    }

    void LinkAsksTheDesktopOncePerClick() {
        TUrlCounter Browser;
        // The handler receives http addresses in place of the desktop's browser, which lets the
        // test count them without starting one.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &Browser, "Open");
        FormPropos->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FormPropos));
        TLabel *Link = LabelNamed(QStringLiteral("Label3"));
        const QPoint Inside(10, 8);

        QTest::mouseClick(Link, Qt::LeftButton, {}, Inside);
        QCOMPARE(Browser.Opened.size(), 1);
        QCOMPARE(Browser.Opened.front(), QUrl(QStringLiteral("http://www.example.org")));

        // The count goes from 1 to 2, not 3: the second press of a double click must not open the
        // address again.
        SendDoubleClick(Link, Inside);
        QCOMPARE(Browser.Opened.size(), 2);

        // Pressed on the link, released elsewhere: nothing is opened.
        QTest::mousePress(Link, Qt::LeftButton, {}, Inside);
        // The point lies left of the label and below its 16 rows, so the release falls outside
        // although the press was inside.
        QTest::mouseRelease(Link, Qt::LeftButton, {}, QPoint(-30, 40));
        QCOMPARE(Browser.Opened.size(), 2);

        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QVERIFY(FormPropos->isVisible());
        FormPropos->close();
    }
};

// The test object is built after both forms, so its slots can use fmDe and FormPropos from the
// start. The exit code is 0 when no test fails.
int main(int Argc, char **Argv) {
    return RunAgainstProgram<TestAbout>(Argc, Argv);
}

#include "tst_about.moc"
