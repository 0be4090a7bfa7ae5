#include "Overlay.h"

#include "Poll.h"

#include <QtCore/QtDebug>

#include <cstring>

QPoint Layout::PictureCentre(const char *Name) {
    for (const TPicture &Picture : Toolbar)
        if (std::strcmp(Picture.Name, Name) == 0)
            return Picture.At +
                   QPoint(Resource(QString::fromLatin1(Name) + ".bmp").width() / 2, 10);
    qFatal("no toolbar picture %s", Name);
}

QImage Resource(const QString &FileName) {
    const QImage Picture(QStringLiteral(VEXO_RESOURCES_DIR "/") + FileName);
    if (Picture.isNull())
        qWarning("cannot read %s", qPrintable(FileName));
    return Picture.convertToFormat(QImage::Format_RGB32);
}

QImage DieImage(int Value) {
    static QImage Dice[7];
    QImage &Die = Dice[Value];
    if (Die.isNull()) {
        // The faces are drawn on magenta, which stands for the die's own colour.
        QImage Face = Resource(QStringLiteral("DICE%1.bmp").arg(Value));
        for (int Y = 0; Y < Face.height(); ++Y)
            for (int X = 0; X < Face.width(); ++X)
                if (Face.pixel(X, Y) == 0xFFFF00FF)
                    Face.setPixel(X, Y, 0xFFFFFFFF);
        Die = QImage(Layout::DieSize, QImage::Format_RGB32);
        Die.fill(0xFFFFFFFF);
        for (int Y = 0; Y < Face.height(); ++Y)
            for (int X = 0; X < Face.width(); ++X)
                Die.setPixel(X + 1, Y + 1, Face.pixel(X, Y));
    }
    return Die;
}

bool Shows(const QImage &Screen, QPoint At, const QImage &Expected) {
    return Screen.copy(QRect(At, Expected.size())) == Expected;
}

int FaceShown(const QImage &Screen, QPoint TopLeft) {
    for (int Value = 1; Value <= 6; ++Value)
        if (Shows(Screen, TopLeft, DieImage(Value)))
            return Value;
    return 0;
}

bool Panel1ShownAt(const QImage &Screen, QPoint TopLeft) {
    for (const Layout::TPicture &Picture : Layout::Toolbar)
        if (!Shows(Screen, TopLeft + Picture.At,
                   Resource(QString::fromLatin1(Picture.Name) + ".bmp")))
            return false;
    return true;
}

bool Panel2ShownAt(const QImage &Screen, QPoint TopLeft) {
    return Screen.pixel(TopLeft) == 0xFF000000 &&
           Screen.pixel(TopLeft + QPoint(Layout::Panel2Size.width() / 2, 13)) ==
               Layout::GripBarBlue &&
           FaceShown(Screen, TopLeft + Layout::Panel2Die) != 0;
}

const QString ProgramTitle = QString::fromUtf8("Vexo - Dés");
const QString AboutTitle = QStringLiteral("A propos...");

TOverlayRun::TOverlayRun(TSessionSpec Spec) : Session(std::move(Spec)), Vexo(Session, VEXO_DES) {}

QPoint TOverlayRun::Panel1Start() const {
    return QPoint(Session.ScreenSize().width() - Layout::Panel1Size.width(), 3);
}

bool TOverlayRun::Start() {
    if (!Session.StartError().isEmpty()) {
        qWarning() << Session.StartError();
        return false;
    }
    if (!Vexo.Start()) {
        qWarning("vexo-des does not start");
        return false;
    }
    const auto Window = Vexo.WaitForWindow(ProgramTitle, StartDeadlineMs);
    if (!Window) {
        qWarning() << "no window" << ProgramTitle << "appears; stderr:" << Vexo.Errors();
        return false;
    }
    Panel1 = *Window;
    if (!WaitFor([&] { return Panel1ShownAt(Screen(), Panel1Start()); }, StartDeadlineMs)) {
        qWarning("Panel1 is not drawn at (%d, %d)", Panel1Start().x(), Panel1Start().y());
        return false;
    }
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
