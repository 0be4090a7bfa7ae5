// A plain window that writes "click X Y" (screen coordinates) on its standard
// output for every mouse press it receives, and then repaints itself all over
// in its other colour, so that a screenshot shows what it covers; and "key T"
// for every key typed into it, T being the text the key gives.
// Arguments: left top width height colour colour, for example
// 0 0 1280 800 #00a000 #a0a000.
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <utility>

namespace {
class TRecorder : public QWidget {
public:
    TRecorder(QColor Fill, QColor Other)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), Fill(Fill), Other(Other) {
        setWindowTitle(QStringLiteral("click recorder"));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Fill); }
    void mousePressEvent(QMouseEvent *Event) override {
        const QPoint At = Event->globalPosition().toPoint();
        std::printf("click %d %d\n", At.x(), At.y());
        std::fflush(stdout);
        std::swap(Fill, Other);
        update();
    }
    void keyPressEvent(QKeyEvent *Event) override {
        std::printf("key %s\n", Event->text().toUtf8().constData());
        std::fflush(stdout);
    }

private:
    QColor Fill;
    QColor Other;
};
} // namespace

int main(int argc, char **argv) {
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() != 7) {
        std::fprintf(stderr,
                     "usage: vexo-e2e-click-recorder left top width height colour colour\n");
        return 2;
    }
    TRecorder Window{QColor(Args[5]), QColor(Args[6])};
    Window.setGeometry(Args[1].toInt(), Args[2].toInt(), Args[3].toInt(), Args[4].toInt());
    Window.show();
    return App.exec();
}
