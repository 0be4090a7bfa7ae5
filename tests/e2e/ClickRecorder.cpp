// A plain window filled with one colour that writes "click X Y" (screen
// coordinates) on its standard output for every mouse press it receives.
// Arguments: left top width height colour, for example 0 0 1280 800 #00a000.
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {
class TRecorder : public QWidget {
public:
    explicit TRecorder(QColor Fill)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), Fill(Fill) {
        setWindowTitle(QStringLiteral("click recorder"));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Fill); }
    void mousePressEvent(QMouseEvent *Event) override {
        const QPoint At = Event->globalPosition().toPoint();
        std::printf("click %d %d\n", At.x(), At.y());
        std::fflush(stdout);
    }

private:
    QColor Fill;
};
} // namespace

int main(int argc, char **argv) {
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() != 6) {
        std::fprintf(stderr, "usage: vexo-e2e-click-recorder left top width height colour\n");
        return 2;
    }
    TRecorder Window{QColor(Args[5])};
    Window.setGeometry(Args[1].toInt(), Args[2].toInt(), Args[3].toInt(), Args[4].toInt());
    Window.show();
    return App.exec();
}
