/*
 * Writes small layouts to temporary files, reads them back through TOverlayLayout and compares the
 * rectangles, parents and children it gives with known numbers. Two tests use the program's own
 * stored layout instead: one to see that its form stands at the top, the other to see that unknown
 * names are refused. The refusal tests expect std::runtime_error, whether the cause is the file or
 * the name asked for. No state is kept between tests: those that write a layout make their own
 * folder and reader on each run.
 */
#include "OverlayLayout.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <stdexcept>

// The reader against layouts written here, whose numbers the test owns: the
// program's own layout is checked against the reader by the overlay's tests,
// which compare every control the program lays out with what the reader gives.
class TestOverlayLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added, so the two names must stay in step.
    void ReadsEachControlsPlaceAndParent_data();
    void ReadsEachControlsPlaceAndParent();
    void ChildrenComeInStoredOrder_data();
    void ChildrenComeInStoredOrder();
    void StoredLayoutIsTheOverlays();
    void UnknownNameIsRefused_data();
    void UnknownNameIsRefused();
    void UnreadableLayoutIsRefused_data();
    void UnreadableLayoutIsRefused();
    // A control may lack a geometry and still belong to the tree; only asking for its bounds
    // throws.
    void ControlWithoutGeometryHasNoBounds();

private:
    // A layout of three levels as the designer writes one: properties before
    // and after the geometry, a size that is no geometry, and a rect whose
    // parts come in another order.
    static QByteArray Nested() {
        // The tens digit tells the control and the units digit the field: Outer holds 11 to 14,
        // Inner 21 to 24, Second 31 to 34 and Beside 41 to 44, with its x negative. A value taken
        // from the wrong control or field therefore shows in the failure message. Inner stores its
        // height first, so a reader going by position would give x = 24 instead of 21, and Outer's
        // minimumSize of 7 by 8 must not replace its 13 by 14.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ui version=\"4.0\"><class>Form</class>"
               "<widget class=\"QWidget\" name=\"Form\">"
               " <property name=\"geometry\"><rect><x>0</x><y>0</y><width>640</width>"
               "<height>480</height></rect></property>"
               " <property name=\"Caption\" stdset=\"0\"><string>Form</string></property>"
               " <widget class=\"TPanel\" name=\"Outer\">"
               "  <property name=\"cursor\"><cursorShape>SizeAllCursor</cursorShape></property>"
               "  <property name=\"geometry\"><rect><x>11</x><y>12</y><width>13</width>"
               "<height>14</height></rect></property>"
               "  <property name=\"minimumSize\"><size><width>7</width><height>8</height>"
               "</size></property>"
               "  <widget class=\"TShape\" name=\"Inner\">"
               "   <property name=\"geometry\"><rect><height>24</height><width>23</width>"
               "<y>22</y><x>21</x></rect></property>"
               "  </widget>"
               "  <widget class=\"TImage\" name=\"Second\">"
               "   <property name=\"geometry\"><rect><x>31</x><y>32</y><width>33</width>"
               "<height>34</height></rect></property>"
               "  </widget>"
               " </widget>"
               " <widget class=\"TPanel\" name=\"Beside\">"
               "  <property name=\"geometry\"><rect><x>-41</x><y>42</y><width>43</width>"
               "<height>44</height></rect></property>"
               " </widget>"
               "</widget><resources/><connections/></ui>";
    }
    // The layout in Contents, written to a file of its own in Folder.
    static QString Written(const QTemporaryDir &Folder, const QByteArray &Contents) {
        // The file lies inside Folder, which deletes it on destruction, so the caller must keep
        // Folder alive until the layout has been read.
        const QString Path = Folder.filePath("f80.ui");
        QFile File(Path);
        // An empty path tells the caller that the file could not be opened or was not written
        // whole.
        if (!File.open(QIODevice::WriteOnly) || File.write(Contents) != Contents.size())
            return {};
        // File is closed as it goes out of scope here, so the contents are flushed before the
        // caller opens the path.
        return Path;
    }
};

void TestOverlayLayout::ReadsEachControlsPlaceAndParent_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Bounds");
    // The form has no parent, which the reader reports as an empty name.
    QTest::newRow("the form") << "Form" << QString() << QRect(0, 0, 640, 480);
    QTest::newRow("a panel") << "Outer"
                             << "Form" << QRect(11, 12, 13, 14);
    QTest::newRow("its first child") << "Inner"
                                     << "Outer" << QRect(21, 22, 23, 24);
    QTest::newRow("its second child") << "Second"
                                      << "Outer" << QRect(31, 32, 33, 34);
    // Beside opens after Outer has closed, so a reader that did not step back out a level would
    // name Outer, or one of its children, as the parent.
    QTest::newRow("after a closed panel") << "Beside"
                                          << "Form" << QRect(-41, 42, 43, 44);
}

void TestOverlayLayout::ReadsEachControlsPlaceAndParent() {
    QFETCH(QString, Name);
    QFETCH(QString, Parent);
    QFETCH(QRect, Bounds);
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    // Folder is declared before the layout and outlives it, so the file is there while the
    // constructor reads it.
    const TOverlayLayout Layout(Written(Folder, Nested()));
    QCOMPARE(Layout.Bounds(Name), Bounds);
    QCOMPARE(Layout.ParentOf(Name), Parent);
}

void TestOverlayLayout::ChildrenComeInStoredOrder_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QStringList>("Children");
    // Only direct children count: Inner and Second belong to Outer and must not appear under the
    // form.
    QTest::newRow("the form") << "Form" << QStringList{"Outer", "Beside"};
    QTest::newRow("a panel") << "Outer" << QStringList{"Inner", "Second"};
    // A leaf is a known name, so it gives an empty list, where an unknown name throws.
    QTest::newRow("a leaf") << "Inner" << QStringList{};
}

void TestOverlayLayout::ChildrenComeInStoredOrder() {
    QFETCH(QString, Name);
    QFETCH(QStringList, Children);
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const TOverlayLayout Layout(Written(Folder, Nested()));
    // The lists are compared element by element, so the right names in another order fail too.
    QCOMPARE(Layout.ChildrenOf(Name), Children);
}

// The file the program reads, with the overlay form at its top.
void TestOverlayLayout::StoredLayoutIsTheOverlays() {
    const TOverlayLayout &Stored = TOverlayLayout::Stored();
    // An empty parent shows that TfmDe is the top of the tree and not a control nested in
    // something else.
    QCOMPARE(Stored.ParentOf("TfmDe"), QString());
    QVERIFY(!Stored.ChildrenOf("TfmDe").isEmpty());
}

void TestOverlayLayout::UnknownNameIsRefused_data() {
    QTest::addColumn<QString>("Name");
    QTest::newRow("another program's") << "Panel3";
    QTest::newRow("a handler") << "RxDice1Click";
    // Names are matched with their case, as object names are.
    QTest::newRow("wrong case") << "panel1";
    // ParentOf gives an empty name for the form, so a walk up the tree that goes one step too far
    // asks for this name and must get an exception.
    QTest::newRow("empty") << "";
}

void TestOverlayLayout::UnknownNameIsRefused() {
    QFETCH(QString, Name);
    const TOverlayLayout &Layout = TOverlayLayout::Stored();
    // Each query is checked by itself, since one of them could return a default value for an
    // unknown name while the others throw.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.Bounds(Name));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.ParentOf(Name));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.ChildrenOf(Name));
}

void TestOverlayLayout::UnreadableLayoutIsRefused_data() {
    QTest::addColumn<QByteArray>("Contents");
    QTest::addColumn<bool>("Written");
    // Contents is not used in this row: with Written false no file is made at all.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("Panel1 475 3 165 95\n") << true;
    // A named widget comes before the break, so the reader must refuse the file as a whole and not
    // keep what it had read so far.
    QTest::newRow("cut short") << QByteArray("<ui><widget name=\"TfmDe\"><widget") << true;
    // This is well-formed XML, but it holds no form to serve as the top of the tree.
    QTest::newRow("no widget") << QByteArray("<ui version=\"4.0\"/>") << true;
    QTest::newRow("widget without a name")
        << QByteArray("<ui><widget class=\"QWidget\"/></ui>") << true;
    // Controls are looked up by name alone, so with two of the same name one would hide the other.
    QTest::newRow("name twice") << QByteArray(
                                       "<ui><widget name=\"A\"><widget name=\"A\"/></widget></ui>")
                                << true;
}

void TestOverlayLayout::UnreadableLayoutIsRefused() {
    QFETCH(QByteArray, Contents);
    // This local hides the static function of the same name, which is why the call below is
    // qualified with the class.
    QFETCH(bool, Written);
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const QString Path =
        Written ? TestOverlayLayout::Written(Folder, Contents) : Folder.filePath("f80.ui");
    // An empty path means that writing failed. Without this check the constructor would throw for
    // want of a file, and the test would pass without having tried the contents.
    QVERIFY(!Path.isEmpty());
    // The braces keep this an expression; with round brackets the statement would declare a
    // variable named Path.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, TOverlayLayout{Path});
}

void TestOverlayLayout::ControlWithoutGeometryHasNoBounds() {
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const TOverlayLayout Layout(
        Written(Folder, "<ui><widget name=\"Form\"><property name=\"geometry\"><rect><x>0</x>"
                        "<y>0</y><width>0</width><height>0</height></rect></property>"
                        "<widget name=\"Bare\"/></widget></ui>"));
    // QRect(0, 0, 0, 0) equals a default QRect(), so an empty rectangle cannot stand for a missing
    // geometry. Form has a stored geometry of zeros and gives it back, while Bare has none and
    // must throw.
    QCOMPARE(Layout.Bounds("Form"), QRect(0, 0, 0, 0));
    QCOMPARE(Layout.ParentOf("Bare"), QString("Form"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Layout.Bounds("Bare"));
}

// The reader needs no window, so the test runs on a QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestOverlayLayout)
#include "tst_overlay_layout.moc"
