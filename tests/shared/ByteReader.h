#pragma once
// Little-endian reads over a byte buffer that throw instead of running past
// its end, so a truncated resource file fails the test with a message.

#include <QByteArray>
#include <QString>
#include <stdexcept>

class ByteReader {
public:
    explicit ByteReader(const QByteArray &bytes, qsizetype start = 0, qsizetype end = -1)
        : Buffer(bytes), Offset(start), End(end < 0 ? bytes.size() : end) {
        if (End > bytes.size() || Offset > End)
            throw std::runtime_error("a record runs past the end of the file");
    }

    qsizetype Position() const { return Offset; }
    bool AtEnd() const { return Offset >= End; }

    quint16 PeekU16() const {
        Need(2);
        return quint16(Byte(Offset) | Byte(Offset + 1) << 8);
    }
    quint16 U16() {
        const quint16 value = PeekU16();
        Offset += 2;
        return value;
    }
    quint32 U32() {
        const quint32 low = U16();
        return low | quint32(U16()) << 16;
    }
    quint8 U8() {
        Need(1);
        return Byte(Offset++);
    }
    QByteArray Bytes(qsizetype count) {
        Need(count);
        const QByteArray bytes = Buffer.mid(Offset, count);
        Offset += count;
        return bytes;
    }
    // A NUL-terminated UTF-16 text.
    QString Utf16Z() {
        QString text;
        for (quint16 unit = U16(); unit != 0; unit = U16())
            text.append(QChar(unit));
        return text;
    }
    // Resource structures align their fields on four bytes from `base`.
    void AlignTo4(qsizetype base) {
        const qsizetype padding = (4 - (Offset - base) % 4) % 4;
        Offset = std::min(Offset + padding, End);
    }

private:
    void Need(qsizetype count) const {
        if (count < 0 || Offset + count > End)
            throw std::runtime_error("a record runs past the end of its data");
    }
    quint32 Byte(qsizetype at) const { return quint8(Buffer.at(at)); }

    const QByteArray &Buffer;
    qsizetype Offset;
    qsizetype End;
};
