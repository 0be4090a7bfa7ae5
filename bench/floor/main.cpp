// bench-floor: the least Qt Widgets needs for the overlay's window, to compare
// vexo-des's start-up and memory against. One frameless, stay-on-top top-level
// over the whole primary screen, drawing nothing of its own, shaped to one
// white panel of the size of the dice panel at the top right.
#include <QtGui/QPalette>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {
constexpr int PanelWidth = 165;
constexpr int PanelHeight = 95;
constexpr int PanelMargin = 3;
} // namespace

int main(int argc, char **argv) {
    QApplication Program(argc, argv);
    QWidget Overlay(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Overlay.setAttribute(Qt::WA_NoSystemBackground);
    Overlay.setAttribute(Qt::WA_OpaquePaintEvent);
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    Overlay.setGeometry(Screen);

    const QRect PanelArea(Screen.width() - PanelWidth, PanelMargin, PanelWidth, PanelHeight);
    QWidget Panel(&Overlay);
    Panel.setGeometry(PanelArea);
    QPalette White = Panel.palette();
    White.setColor(QPalette::Window, Qt::white);
    Panel.setPalette(White);
    Panel.setAutoFillBackground(true);

    Overlay.setMask(QRegion(PanelArea));
    Overlay.show();
    return Program.exec();
}
