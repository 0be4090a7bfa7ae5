#pragma once
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

// Stands in for the user's browser: counts the addresses it is asked to open.
class TUrlCounter : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl &Address) { Opened << Address; }
};
