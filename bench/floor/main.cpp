// bench-floor: the least Qt Widgets needs for the overlay's window, to compare
// vexo-des against. One frameless, stay-on-top top-level over the whole
// primary screen, drawing nothing of its own, shaped to one white panel of the
// size of the dice panel at the top right. Sizes and places come from the
// program's stored layout, read when the floor is built.
//
//   bench-floor          the window alone (start-up and memory)
//   bench-floor --roll   also the repaints of three dice rolling in the
//                        separate-dice mode: a second panel at the top left,
//                        one square of a die's size in each panel and a hidden
//                        one, each changing its picture on its own 60 ms timer
//                        re-armed after each call; the hidden square's timer
//                        starts with the right panel's, the left one's half a
//                        period later, as after two taps.
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "StoredLayout.h"

#include <array>
#include <cstring>

namespace {
constexpr int IntervalMs = 60;

QWidget *WhitePanel(QWidget *Overlay, const QRect &Area) {
    auto *Panel = new QWidget(Overlay);
    Panel->setGeometry(Area);
    QPalette White = Panel->palette();
    White.setColor(QPalette::Window, Qt::white);
    Panel->setPalette(White);
    Panel->setAutoFillBackground(true);
    return Panel;
}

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
} // namespace

int main(int argc, char **argv) {
    const bool Roll = argc > 1 && std::strcmp(argv[1], "--roll") == 0;
    QApplication Program(argc, argv);
    QWidget Overlay(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Overlay.setAttribute(Qt::WA_NoSystemBackground);
    Overlay.setAttribute(Qt::WA_OpaquePaintEvent);
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Overlay.setGeometry(Screen);

    // Panel1 starts against the screen's right edge, Panel2 where it is stored.
    QRect PanelArea = StoredLayout::Panel1;
    PanelArea.moveRight(Screen.width() - 1);
    QWidget *Panel = WhitePanel(&Overlay, PanelArea);
    QRegion Shape(PanelArea);
    if (Roll) {
        const QRect Panel2Area = StoredLayout::Panel2;
        QWidget *Panel2 = WhitePanel(&Overlay, Panel2Area);
        Shape += Panel2Area;
        auto *Right = new TRollingSquare(Panel, StoredLayout::RxDice1);
        auto *Hidden = new TRollingSquare(Panel, StoredLayout::RxDice1);
        Hidden->hide();
        auto *Left = new TRollingSquare(Panel2, StoredLayout::RxDice3);
        Right->Start();
        Hidden->Start();
        QTimer::singleShot(IntervalMs / 2, Left, [Left] { Left->Start(); });
    }
    Overlay.setMask(Shape);
    Overlay.show();
    return Program.exec();
}
