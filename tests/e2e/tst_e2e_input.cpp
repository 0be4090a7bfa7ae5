#include <QtTest/QTest>
class TestInput : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestInput)
#include "tst_e2e_input.moc"
