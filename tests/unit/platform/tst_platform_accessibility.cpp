// A program built on the layer alone, with no die: its controls are readable by
// assistive technology all the same, the layer having switched on their
// interfaces as the application object was made.
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>

#include <functional>

using TMakeControl = std::function<QWidget *(QWidget *Parent)>;
Q_DECLARE_METATYPE(TMakeControl)

class TestPlatformAccessibility : public QObject {
    Q_OBJECT

private slots:
    void ControlsHaveTheLayersRoles_data() {
        QTest::addColumn<TMakeControl>("Make");
        QTest::addColumn<int>("Role");
        QTest::newRow("panel") << TMakeControl([](QWidget *Parent) { return new TPanel(Parent); })
                               << int(QAccessible::Grouping);
        QTest::newRow("picture") << TMakeControl([](QWidget *Parent) { return new TImage(Parent); })
                                 << int(QAccessible::Graphic);
        QTest::newRow("label") << TMakeControl([](QWidget *Parent) { return new TLabel(Parent); })
                               << int(QAccessible::StaticText);
    }
    void ControlsHaveTheLayersRoles() {
        QFETCH(TMakeControl, Make);
        QFETCH(int, Role);
        QWidget Window;
        QWidget *Control = Make(&Window);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));

        QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Control);
        QVERIFY(Interface);
        QCOMPARE(int(Interface->role()), Role);
    }
};

QTEST_MAIN(TestPlatformAccessibility)
#include "tst_platform_accessibility.moc"
