#include "OverlayLayout.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <stdexcept>

class TestOverlayLayout : public QObject {
    Q_OBJECT

private slots:
    void StoredControlHasItsPlaceAndParent_data();
    void StoredControlHasItsPlaceAndParent();
    void ChildrenComeInStoredOrder_data();
    void ChildrenComeInStoredOrder();
    void FormHasNoParent();
    void UnknownNameIsRefused_data();
    void UnknownNameIsRefused();
    void UnreadableLayoutIsRefused_data();
    void UnreadableLayoutIsRefused();
    void ControlWithoutGeometryHasNoBounds();
};

void TestOverlayLayout::StoredControlHasItsPlaceAndParent_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Bounds");
    // Panel1 is stored against the right edge of a 640-pixel form.
    QTest::newRow("Panel1") << "Panel1"
                            << "TfmDe" << QRect(475, 3, 165, 95);
    QTest::newRow("Panel2") << "Panel2"
                            << "TfmDe" << QRect(3, 3, 72, 95);
    QTest::newRow("Shape1") << "Shape1"
                            << "Panel1" << QRect(0, 0, 165, 27);
    QTest::newRow("Shape2") << "Shape2"
                            << "Panel2" << QRect(0, 0, 72, 27);
    QTest::newRow("im2ds") << "im2ds"
                           << "Panel1" << QRect(3, 3, 42, 21);
    QTest::newRow("im2de") << "im2de"
                           << "Panel1" << QRect(48, 3, 42, 21);
    QTest::newRow("im1d") << "im1d"
                          << "Panel1" << QRect(93, 3, 21, 21);
    QTest::newRow("imHelp") << "imHelp"
                            << "Panel1" << QRect(117, 3, 21, 21);
    QTest::newRow("imClose") << "imClose"
                             << "Panel1" << QRect(141, 3, 21, 21);
    QTest::newRow("RxDice1") << "RxDice1"
                             << "Panel1" << QRect(50, 27, 66, 66);
    QTest::newRow("RxDice2") << "RxDice2"
                             << "Panel1" << QRect(88, 27, 66, 66);
    QTest::newRow("RxDice3") << "RxDice3"
                             << "Panel2" << QRect(3, 27, 66, 66);
}

void TestOverlayLayout::StoredControlHasItsPlaceAndParent() {
    QFETCH(QString, Name);
    QFETCH(QString, Parent);
    QFETCH(QRect, Bounds);
    QCOMPARE(TOverlayLayout::Stored().Bounds(Name), Bounds);
    QCOMPARE(TOverlayLayout::Stored().ParentOf(Name), Parent);
}

void TestOverlayLayout::ChildrenComeInStoredOrder_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QStringList>("Children");
    QTest::newRow("TfmDe") << "TfmDe" << QStringList{"Panel2", "Panel1"};
    QTest::newRow("Panel1") << "Panel1" << QStringList{"Shape1", "imHelp", "imClose", "im2ds",
                                                       "im2de",  "im1d",   "RxDice1", "RxDice2"};
    QTest::newRow("Panel2") << "Panel2" << QStringList{"Shape2", "RxDice3"};
    QTest::newRow("a die") << "RxDice1" << QStringList{};
}

void TestOverlayLayout::ChildrenComeInStoredOrder() {
    QFETCH(QString, Name);
    QFETCH(QStringList, Children);
    QCOMPARE(TOverlayLayout::Stored().ChildrenOf(Name), Children);
}

void TestOverlayLayout::FormHasNoParent() {
    QCOMPARE(TOverlayLayout::Stored().ParentOf("TfmDe"), QString());
}

void TestOverlayLayout::UnknownNameIsRefused_data() {
    QTest::addColumn<QString>("Name");
    QTest::newRow("another program's") << "Panel3";
    QTest::newRow("a handler") << "RxDice1Click";
    QTest::newRow("wrong case") << "panel1";
    QTest::newRow("empty") << "";
}

void TestOverlayLayout::UnknownNameIsRefused() {
    QFETCH(QString, Name);
    const TOverlayLayout &Layout = TOverlayLayout::Stored();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.Bounds(Name));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.ParentOf(Name));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.ChildrenOf(Name));
}

void TestOverlayLayout::UnreadableLayoutIsRefused_data() {
    QTest::addColumn<QByteArray>("Contents");
    QTest::addColumn<bool>("Written");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("Panel1 475 3 165 95\n") << true;
    QTest::newRow("cut short") << QByteArray("<ui><widget name=\"TfmDe\"><widget") << true;
    QTest::newRow("no widget") << QByteArray("<ui version=\"4.0\"/>") << true;
    QTest::newRow("widget without a name")
        << QByteArray("<ui><widget class=\"QWidget\"/></ui>") << true;
    QTest::newRow("name twice") << QByteArray(
                                       "<ui><widget name=\"A\"><widget name=\"A\"/></widget></ui>")
                                << true;
}

void TestOverlayLayout::UnreadableLayoutIsRefused() {
    QFETCH(QByteArray, Contents);
    QFETCH(bool, Written);
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const QString Path = Folder.filePath("f80.ui");
    if (Written) {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        QCOMPARE(File.write(Contents), Contents.size());
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, TOverlayLayout{Path});
}

void TestOverlayLayout::ControlWithoutGeometryHasNoBounds() {
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const QString Path = Folder.filePath("f80.ui");
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write("<ui><widget name=\"Form\"><property name=\"geometry\"><rect><x>0</x><y>0</y>"
               "<width>0</width><height>0</height></rect></property>"
               "<widget name=\"Bare\"/></widget></ui>");
    File.close();
    const TOverlayLayout Layout(Path);
    QCOMPARE(Layout.Bounds("Form"), QRect(0, 0, 0, 0));
    QCOMPARE(Layout.ParentOf("Bare"), QString("Form"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.Bounds("Bare"));
}

QTEST_GUILESS_MAIN(TestOverlayLayout)
#include "tst_overlay_layout.moc"
