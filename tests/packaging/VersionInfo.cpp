/*
 * Builds the version tree by recursion, reading each node from its own offset within the bounds of
 * its own length, and looks up children by key in the finished tree.
 */
#include "VersionInfo.h"

#include "ByteReader.h"

namespace {

VersionNode ReadNode(const QByteArray &data, qsizetype start) {
    ByteReader header(data, start);
    const quint16 length = header.U16();
    // This reader starts again at the length field and ends with the node, so a key or value that
    // overruns the node throws.
    ByteReader reader(data, start, start + length);
    reader.U16();
    const quint16 valueLength = reader.U16();
    VersionNode node;
    node.Type = reader.U16();
    node.Key = reader.Utf16Z();
    reader.AlignTo4(0);
    // A text value counts UTF-16 units, a binary one bytes.
    node.Value = reader.Bytes(node.Type == 1 ? 2 * valueLength : valueLength);
    reader.AlignTo4(0);
    while (!reader.AtEnd()) {
        const qsizetype childStart = reader.Position();
        node.Children.append(ReadNode(data, childStart));
        const quint16 childLength = ByteReader(data, childStart).U16();
        if (childLength == 0)
            throw std::runtime_error("a version node has length 0");
        // ReadNode used readers of its own, so this one still stands at the child's start.
        // Skipping the child here also throws if it overruns its parent.
        reader.Bytes(childLength);
        reader.AlignTo4(0);
    }
    return node;
}

} // namespace

QString VersionNode::Text() const {
    QString text;
    // The low byte comes first: 0x41 0x00 gives "A".
    for (qsizetype at = 0; at + 1 < Value.size(); at += 2)
        text.append(QChar(quint8(Value.at(at)) | quint8(Value.at(at + 1)) << 8));
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

QStringList VersionNode::ChildKeys() const {
    QStringList keys;
    for (const VersionNode &child : Children)
        keys.append(child.Key);
    return keys;
}

// The first match wins. The pointer leads into Children and is valid only as long as that list is.
const VersionNode *VersionNode::Child(const QString &key) const {
    for (const VersionNode &child : Children) {
        if (child.Key == key)
            return &child;
    }
    return nullptr;
}

VersionNode ParseVersionInfo(const QByteArray &data) {
    return ReadNode(data, 0);
}
