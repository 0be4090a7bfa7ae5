#pragma once
#include <QtCore/QByteArray>

#include <cstdint>

// Little-endian fields for the file encoders.
class TByteWriter {
public:
    void U8(std::uint32_t Value) { Bytes.append(char(Value & 0xFF)); }
    void U16(std::uint32_t Value) {
        U8(Value);
        U8(Value >> 8);
    }
    void U32(std::uint32_t Value) {
        U16(Value);
        U16(Value >> 16);
    }
    void Append(const QByteArray &More) { Bytes.append(More); }
    // A BITMAPINFOHEADER; Height is the stored biHeight (positive: bottom-up).
    void InfoHeader(int Width, int Height, int BitCount, std::uint32_t ImageSize,
                    std::uint32_t ColoursUsed);

    const QByteArray &Written() const { return Bytes; }

private:
    QByteArray Bytes;
};
