#pragma once
// Reads the tree of a VS_VERSIONINFO resource: every node is a length, a value
// length, a type, a key and a value, followed by its children, each part
// aligned on four bytes.

#include <QByteArray>
#include <QList>
#include <QString>

struct VersionNode {
    QString Key;
    quint16 Type = 0; // 0: binary value, 1: text value
    QByteArray Value; // binary value, or the UTF-16 text with its terminator
    QList<VersionNode> Children;

    // The text value without its terminating NULs.
    QString Text() const;
    QStringList ChildKeys() const;
    // The child of that key, or null when there is none.
    const VersionNode *Child(const QString &key) const;
};

// Throws std::runtime_error when the data is not a well-formed tree.
VersionNode ParseVersionInfo(const QByteArray &data);
