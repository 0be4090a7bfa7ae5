#include <QtTest/QTest>
class TestEnding : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestEnding)
#include "tst_e2e_ending.moc"
