// The measure other tests apply to faces they see only as pixels: it passes
// every face the drawing library draws at its size, on any light background,
// and fails the 64-pixel face enlarged to that size, pixel by pixel or
// smoothly.
#include "FaceColours.h"
#include "FaceMeasure.h"

#include "drawing/Drawing.h"

#include <QtTest/QtTest>

namespace {

using FaceColours::OnDie;
using FaceColours::White;

enum class TMade { Drawn, PixelByPixel, Smoothly };

// Both enlarged kinds start from the face drawn at scale 1 and stretch it to the size a drawn face
// has at Scale, 96 x 96 for 1.5, so the size alone can't give them away.
QImage Made(TMade How, int Value, double Scale) {
    const int Size = qRound(64 * Scale);
    if (How == TMade::Drawn)
        return DrawFace(Value, Scale);
    const QImage Small = DrawFace(Value, 1);
    return Small.scaled(Size, Size, Qt::IgnoreAspectRatio,
                        How == TMade::PixelByPixel ? Qt::FastTransformation
                                                   : Qt::SmoothTransformation);
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template; the TMade
// column and its QFETCH need it.
Q_DECLARE_METATYPE(TMade)

class TestFaceMeasure : public QObject {
    Q_OBJECT

private slots:
    void TellsDrawnFromEnlarged_data();
    void TellsDrawnFromEnlarged();
    void FaultsAFaceOfTheWrongSize();
    void FaultsAFaceWithAPipMissing();
};

void TestFaceMeasure::TellsDrawnFromEnlarged_data() {
    QTest::addColumn<TMade>("How");
    QTest::addColumn<int>("Value");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QRgb>("Background");
    QTest::addColumn<bool>("LooksDrawn");
    for (int Value = 1; Value <= 6; ++Value) {
        for (double Scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0})
            QTest::addRow("DICE%d drawn x%g", Value, Scale)
                << TMade::Drawn << Value << Scale << White << true;
        QTest::addRow("DICE%d drawn x1.5 on pale yellow", Value)
            << TMade::Drawn << Value << 1.5 << QRgb(0xFFFFF8D0) << true;
        // Starts at 1.25: at scale 1 nothing is enlarged, and the result would be the drawn face
        // itself, which has to pass.
        for (double Scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            QTest::addRow("DICE%d pixel by pixel x%g", Value, Scale)
                << TMade::PixelByPixel << Value << Scale << White << false;
            QTest::addRow("DICE%d smoothly x%g", Value, Scale)
                << TMade::Smoothly << Value << Scale << White << false;
        }
    }
}

void TestFaceMeasure::TellsDrawnFromEnlarged() {
    QFETCH(TMade, How);
    QFETCH(int, Value);
    QFETCH(double, Scale);
    QFETCH(QRgb, Background);
    QFETCH(bool, LooksDrawn);
    const QImage Face = Made(How, Value, Scale);
    const QString Fault = FaceDrawingFault(OnDie(Face, Background), Scale);
    // An empty fault means the face passed; when a drawn face fails, the fault's text becomes the
    // test's message.
    if (LooksDrawn)
        QVERIFY2(Fault.isEmpty(), qPrintable(Fault));
    else
        QVERIFY(!Fault.isEmpty());
}

void TestFaceMeasure::FaultsAFaceOfTheWrongSize() {
    const QImage Face = OnDie(DrawFace(1, 2), White);
    // The same image passes at its own scale, so the two faults below come from size alone: 128
    // pixels where 1.5 asks for 96, then a width one column short.
    QVERIFY(FaceDrawingFault(Face, 2).isEmpty());
    QVERIFY(!FaceDrawingFault(Face, 1.5).isEmpty());
    QVERIFY(!FaceDrawingFault(Face.copy(0, 0, 127, 128), 2).isEmpty());
}

void TestFaceMeasure::FaultsAFaceWithAPipMissing() {
    // The single pip on the top of the first face, centred at (32, 16) of 64.
    QImage Face = OnDie(DrawFace(1, 2), White);
    // Doubled to the face's scale, this clears columns 48 to 79 and rows 22 to 41, around the
    // pip's centre at (64, 32), in the colour the face was laid on. The size stays right, so only
    // the lost pip is left to fault.
    for (int Y = 2 * 11; Y < 2 * 21; ++Y)
        for (int X = 2 * 24; X < 2 * 40; ++X)
            Face.setPixel(X, Y, White);
    QVERIFY(!FaceDrawingFault(Face, 2).isEmpty());
}

QTEST_GUILESS_MAIN(TestFaceMeasure)
#include "tst_face_measure.moc"
