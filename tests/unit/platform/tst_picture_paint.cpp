// A picture that cannot be drawn when its panel is painted at a new zoom (the
// memory for it runs out): the error is reported as one from a handler is,
// once, and the picture shows nothing rather than the program ending.
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/graphics/Bitmap.h"
#include "platform/kernel/ExceptionGuard.h"
#include "platform/windows/PanelWindow.h"

#include <QtTest/QTest>

#include <new>

class TestPicturePaint : public QObject {
    Q_OBJECT

private slots:
    void PictureThatCannotBeDrawnIsReportedOnce() {
        QWidget Form;
        TPanel Panel;
        Panel.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        Panel.setGeometry(200, 200, 60, 40);
        Panel.BecomePanelWindow(Form);
        auto *Picture = new TImage(&Panel);
        Picture->SetBounds(10, 10, 21, 21);
        Picture->SetPicture(QStringLiteral("im1d"));
        QVERIFY(!Picture->Bitmap().Empty());
        Panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Panel));

        int Reports = 0;
        SetExceptionReport([&](const std::exception *Error) {
            QVERIFY(dynamic_cast<const std::bad_alloc *>(Error));
            ++Reports;
        });
        TBitmap::SetPictureDrawer([](const QString &, qreal) -> QImage { throw std::bad_alloc(); });
        Panel.PanelWindow()->ZoomBy(1, Panel.geometry().topLeft());
        QCOMPARE(Picture->Zoom(), 2);
        const QImage Painted = Picture->grab().toImage();
        Picture->grab();
        SetExceptionReport(nullptr);
        TBitmap::SetPictureDrawer(nullptr);

        QCOMPARE(Reports, 1);
        QVERIFY(Picture->Bitmap().Empty());
        QCOMPARE(Painted.size(), QSize(42, 42));
    }
};

QTEST_MAIN(TestPicturePaint)
#include "tst_picture_paint.moc"
