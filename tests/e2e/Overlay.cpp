/*
 * Works out from the stored layout and the committed pictures which pixels a screenshot must
 * contain, and finds the program's panels by comparing those pixels and by asking the session for
 * windows. Places in Layout are relative to a panel, so a check adds the panel's top-left corner
 * before it looks at the screen. Start builds on Launch, which starts the process and keeps its
 * first window titled ProgramTitle in Panel1; Panel2 needs that id to tell the two windows apart.
 */
#include "Overlay.h"

#include "FaceColours.h"
#include "OverlayLayout.h"
#include "Poll.h"
#include "Version.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QtDebug>
#include <QtTest/QTest>

#include <algorithm>

using OverlayLayout::Stored;

const QSize Layout::Panel1Size = Stored("Panel1").size();
const QSize Layout::Panel2Size = Stored("Panel2").size();
const QPoint Layout::Panel2Start = Stored("Panel2").topLeft();
const int Layout::GripBarHeight = Stored("Shape1").height();
const QSize Layout::DieSize = Stored("RxDice1").size();
const QPoint Layout::LoneDie = Stored("RxDice1").topLeft();
// Two dice stand 11 pixels apart, RxDice2 where the layout has it.
const QPoint Layout::RightOfTwoDice = Stored("RxDice2").topLeft();
// Has to stay below RightOfTwoDice, which it reads: objects of one file are initialised in the
// order they are written. A die 40 pixels wide, say, would stand 51 pixels to the left.
const QPoint Layout::LeftOfTwoDice = RightOfTwoDice - QPoint(11 + Stored("RxDice1").width(), 0);
const QPoint Layout::Panel2Die = Stored("RxDice3").topLeft();
const QRect Layout::LoneFace = Stored("RxDice1").adjusted(1, 1, -1, -1);

QRect Layout::Scaled(QRect Rect, double Scale) {
    // Position and size are rounded separately, so the far edge can differ by a pixel from the
    // exact one: x 1 and width 1 at scale 1.5 give 2 and 2, ending at 4 instead of 3.
    return QRect(qRound(Rect.x() * Scale), qRound(Rect.y() * Scale), qRound(Rect.width() * Scale),
                 qRound(Rect.height() * Scale));
}

QPoint Layout::PictureAt(const char *Name) {
    return Stored(Name).topLeft();
}

QPoint Layout::PictureCentre(const char *Name) {
    const QRect Picture = Stored(Name);
    return Picture.topLeft() + QPoint(Picture.width() / 2, Picture.height() / 2);
}

QImage Resource(const QString &FileName) {
    const QImage Picture(QStringLiteral(VEXO_RESOURCES_DIR "/") + FileName);
    if (Picture.isNull())
        qWarning("cannot read %s", qPrintable(FileName));
    // RGB32 is also what Screenshot returns; images of different formats never compare equal in
    // Shows. An unreadable file stays a null image after the warning.
    return Picture.convertToFormat(QImage::Format_RGB32);
}

QImage DieImage(int Value) {
    // Each die is built once and kept, since FaceShown may compare all six at every poll. Value is
    // the index itself, so it must lie within the array; FaceShown asks for 1 to 6.
    static QImage Dice[7];
    QImage &Die = Dice[Value];
    if (Die.isNull()) {
        const QImage Face = FaceColours::OnDie(Resource(QStringLiteral("DICE%1.bmp").arg(Value)),
                                               FaceColours::White);
        Die = QImage(Layout::DieSize, QImage::Format_RGB32);
        Die.fill(FaceColours::White);
        // The shift by one leaves the white margin: the face's pixel (0, 0) lands on the die's (1,
        // 1).
        for (int Y = 0; Y < Face.height(); ++Y)
            for (int X = 0; X < Face.width(); ++X)
                Die.setPixel(X + 1, Y + 1, Face.pixel(X, Y));
    }
    return Die;
}

bool Shows(const QImage &Screen, QPoint At, const QImage &Expected) {
    // Whatever lies beyond the screen is copied as zero pixels, so a picture reaching over the
    // edge matches only if it is black there.
    return Screen.copy(QRect(At, Expected.size())) == Expected;
}

int FaceShown(const QImage &Screen, QPoint TopLeft) {
    for (int Value = 1; Value <= 6; ++Value)
        if (Shows(Screen, TopLeft, DieImage(Value)))
            return Value;
    return 0;
}

bool Panel1ShownAt(const QImage &Screen, QPoint TopLeft) {
    // One picture missing or out of place is enough to fail, so a half-drawn panel does not count
    // as shown.
    for (const char *Picture : Layout::Toolbar)
        if (!Shows(Screen, TopLeft + Layout::PictureAt(Picture),
                   Resource(QString::fromLatin1(Picture) + ".bmp")))
            return false;
    return true;
}

bool Panel2ShownAt(const QImage &Screen, QPoint TopLeft) {
    // Samples three spots: a black corner, the grip bar's blue 13 pixels down at half the width,
    // and the die, where any face will do.
    return Screen.pixel(TopLeft) == 0xFF000000 &&
           Screen.pixel(TopLeft + QPoint(Layout::Panel2Size.width() / 2, 13)) ==
               Layout::GripBarBlue &&
           FaceShown(Screen, TopLeft + Layout::Panel2Die) != 0;
}

QString Describe(QRect Rect) {
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(Rect.width())
        .arg(Rect.height())
        .arg(Rect.x())
        .arg(Rect.y());
}

const QString ProgramTitle = QString::fromUtf8(Version::ProductTitle);
const QString AboutTitle = QStringLiteral("A propos...");

// The session is a member declared before the program, which keeps a reference to it; destruction
// runs the other way, so the program is stopped while its session still exists.
TOverlayRun::TOverlayRun(TSessionSetup Setup, QStringList Arguments)
    : Session(std::move(Setup)), Vexo(Session, VEXO_DES, std::move(Arguments)) {}

// Against the screen's right edge, 3 pixels from the top, or just below
// what the desktop keeps there (GNOME's top bar).
QPoint TOverlayRun::Panel1Start() const {
    const QRect Primary = Session.PrimaryScreen();
    // QRect::right() is the last column inside, hence the 1 added: on a screen 1280 wide, a panel
    // 165 wide starts at 1115. A work area starting at 32 wins over the 3.
    return QPoint(Primary.right() + 1 - Layout::Panel1Size.width(),
                  std::max(Primary.top() + 3, Session.WorkArea().top()));
}

bool TOverlayRun::Start() {
    if (!Launch())
        return false;
    const QPoint Expected = Panel1Start();
    // A mapped window may not be painted yet, so each poll takes a new screenshot.
    if (!WaitFor([&] { return Panel1ShownAt(Screen(), Expected); }, StartDeadlineMs)) {
        qWarning("Panel1 is not drawn at (%d, %d)", Expected.x(), Expected.y());
        return false;
    }
    return true;
}

bool TOverlayRun::Launch() {
    if (!Session.StartError().isEmpty()) {
        qWarning() << Session.StartError();
        return false;
    }
    if (!Vexo.Start()) {
        qWarning("%s does not start", Version::ProgramName);
        return false;
    }
    const auto Window = Vexo.WaitForWindow(ProgramTitle, StartDeadlineMs);
    if (!Window) {
        qWarning() << "no window" << ProgramTitle << "appears; stderr:" << Vexo.Errors();
        return false;
    }
    Panel1 = *Window;
    return true;
}

bool TOverlayRun::TapPicture(const char *Name, QPoint PanelTopLeft) const {
    return Session.Click(PanelTopLeft + Layout::PictureCentre(Name));
}

std::optional<TXSession::TWindow> TOverlayRun::Panel2() const {
    for (const TXSession::TWindow Window : Session.ClientWindows(Vexo.Pid()))
        if (Window != Panel1 && Session.Mapped(Window) && Session.NetWmName(Window) != AboutTitle &&
            Session.Geometry(Window).size() == Layout::Panel2Size)
            return Window;
    return std::nullopt;
}

bool WatchRolling(const std::function<QImage()> &Screen, QPoint TopLeft, QString &Why) {
    QElapsedTimer Watch;
    Watch.start();
    int Changes = 0;
    int Face = 1;
    bool NoFace = false;
    // The wait also ends at once on a picture that is no face, so its true result has two meanings
    // and NoFace tells them apart. Counting starts from face 1: a die first seen on 4 already
    // counts one change.
    const bool Rolled = WaitFor([&] {
        const int Now = FaceShown(Screen(), TopLeft);
        NoFace = Now == 0;
        if (NoFace)
            return true;
        if (Now != Face) {
            ++Changes;
            Face = Now;
        }
        // Five changes within 300 ms still keep it watching until 1000 ms, while a slow die has
        // until the default deadline.
        return Changes >= 5 && Watch.elapsed() >= 1000;
    });
    if (NoFace)
        Why = QStringLiteral("the rolling die shows something that is not a face");
    else if (!Rolled)
        Why = QStringLiteral("the face changed %1 times").arg(Changes);
    return Rolled && !NoFace;
}

QStringList WindowBeneathArguments(QSize Screen) {
    // A 1280x800 screen gives 0 0 1280 760 and the two colours: six arguments, which with the
    // program's name make the seven the recorder insists on.
    return {QStringLiteral("0"),
            QStringLiteral("0"),
            QString::number(Screen.width()),
            QString::number(Screen.height() - 40),
            QStringLiteral("#00a000"),
            QStringLiteral("#a0a000")};
}

TWindowBeneath::TWindowBeneath(const TXSession &Session)
    : TProgram(Session, QStringLiteral(CLICK_RECORDER),
               WindowBeneathArguments(Session.ScreenSize())) {}

std::optional<TXSession::TWindow> TWindowBeneath::Open() {
    if (!Start())
        return std::nullopt;
    return WaitForWindow(QStringLiteral("click recorder"), StartDeadlineMs);
}

void EndRun(std::unique_ptr<TOverlayRun> &Run) {
    // The report is read before the reset, which destroys the process and the error text collected
    // from it. An empty Run has nothing to report.
    if (Run)
        QCOMPARE(Run->Vexo.SanitizerReport(), QString());
    Run.reset();
}
