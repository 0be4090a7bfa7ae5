/*
 * Writes the 40-byte bitmap info header shared by the BMP and ICO encoders, field by field in
 * little-endian order.
 */
#include "ByteWriter.h"

void TByteWriter::InfoHeader(int Width, int Height, int BitCount, std::uint32_t ImageSize,
                             std::uint32_t ColoursUsed) {
    U32(40);
    U32(std::uint32_t(Width));
    U32(std::uint32_t(Height));
    U16(1);
    U16(std::uint32_t(BitCount));
    U32(0); // BI_RGB
    U32(ImageSize);
    U32(0); // no resolution stored
    U32(0);
    U32(ColoursUsed);
    U32(0);
}
