// bench-floor: the least Qt Widgets needs for the overlay's windows, to compare
// vexo-des against. One small frameless, stay-on-top top-level per panel, white,
// drawing nothing of its own and never given the keyboard (its input hint
// refuses it); nothing covers the rest of the screen. Sizes and places come from
// the program's stored layout, read when the floor is built.
//
//   bench-floor          Panel1's window alone, against the screen's right
//                        edge (start-up and memory)
//   bench-floor --roll   also the repaints of three dice rolling in the
//                        separate-dice mode: Panel2's window at its stored
//                        place, a tool window transient for Panel1's, one
//                        square of a die's size in each panel and a hidden
//                        one, each changing its picture on its own 60 ms timer
//                        re-armed after each call; the hidden square's timer
//                        starts with the right panel's, the left one's half a
//                        period later, as after two taps.
//   --zoom K             every window, square and place in a panel K times
//                        larger (K = 1 .. 4), as a panel zoomed K steps.
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "StoredLayout.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int IntervalMs = 60;
constexpr Qt::WindowFlags PanelWindowHints =
    Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

QRect Zoomed(const QRect &Area, int Zoom) {
    return QRect(Area.topLeft() * Zoom, Area.size() * Zoom);
}

// A white panel's window with its top-left corner at At.
class TPanelWindow : public QWidget {
public:
    TPanelWindow(Qt::WindowType Type, QPoint At, QSize Size)
        : QWidget(nullptr, Type | PanelWindowHints) {
        setGeometry(QRect(At, Size));
        QPalette White = palette();
        White.setColor(QPalette::Window, Qt::white);
        setPalette(White);
        setAutoFillBackground(true);
    }
};

// A die's repaints without a die: a picture of its size drawn one to one,
// changed at every call of a timer that is started again once the call is done.
class TRollingSquare : public QWidget {
public:
    TRollingSquare(QWidget *Parent, const QRect &Area) : QWidget(Parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(Area);
        for (int Face = 0; Face < int(Faces.size()); ++Face) {
            Faces[Face] = QImage(Area.size() - QSize(2, 2), QImage::Format_RGB32);
            Faces[Face].fill(QColor::fromHsv(Face * 60, 160, 230));
        }
        Timer.setSingleShot(true);
        Timer.setTimerType(Qt::PreciseTimer);
        Timer.setInterval(IntervalMs);
        QObject::connect(&Timer, &QTimer::timeout, this, [this] {
            Face = (Face + 1) % int(Faces.size());
            update();
            Timer.start();
        });
    }
    void Start() { Timer.start(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter Canvas(this);
        Canvas.drawImage(1, 1, Faces[Face]);
    }

private:
    std::array<QImage, 6> Faces;
    int Face = 0;
    QTimer Timer;
};

int Usage() {
    std::fprintf(stderr, "usage: bench-floor [--roll] [--zoom 1..4]\n");
    return 2;
}
} // namespace

int main(int argc, char **argv) {
    bool Roll = false;
    int Zoom = 1;
    for (int Index = 1; Index < argc; ++Index) {
        if (std::strcmp(argv[Index], "--roll") == 0)
            Roll = true;
        else if (std::strcmp(argv[Index], "--zoom") == 0 && Index + 1 < argc)
            Zoom = std::atoi(argv[++Index]);
        else
            return Usage();
    }
    if (Zoom < 1 || Zoom > 4)
        return Usage();
    QApplication Program(argc, argv);
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();

    const QSize Panel1Size = StoredLayout::Panel1.size() * Zoom;
    TPanelWindow Panel1(Qt::Window,
                        QPoint(Screen.right() + 1 - Panel1Size.width(), StoredLayout::Panel1.top()),
                        Panel1Size);
    Panel1.show();
    if (!Roll)
        return Program.exec();

    TPanelWindow Panel2(Qt::Tool, StoredLayout::Panel2.topLeft(),
                        StoredLayout::Panel2.size() * Zoom);
    TRollingSquare Right(&Panel1, Zoomed(StoredLayout::RxDice1, Zoom));
    // Made after its panel is shown, so hidden: RxDice2 rolling unseen.
    TRollingSquare Hidden(&Panel1, Zoomed(StoredLayout::RxDice1, Zoom));
    TRollingSquare Left(&Panel2, Zoomed(StoredLayout::RxDice3, Zoom));
    Right.show();
    Panel2.winId();
    Panel2.windowHandle()->setTransientParent(Panel1.windowHandle());
    Panel2.show();
    Right.Start();
    Hidden.Start();
    QTimer::singleShot(IntervalMs / 2, &Left, [&Left] { Left.Start(); });
    return Program.exec();
}
