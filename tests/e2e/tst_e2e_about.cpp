#include <QtTest/QTest>
class TestAbout : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestAbout)
#include "tst_e2e_about.moc"
