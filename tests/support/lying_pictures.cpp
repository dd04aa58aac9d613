#include "support/lying_pictures.h"

#include <zlib.h>

#include <stdexcept>

namespace Testing {
namespace {

constexpr size_t kPngHeaderName = 12;  ///< the signature and the header's length
constexpr size_t kPngSize = 16;        ///< width, then height
constexpr size_t kPngHeaderEnd = 29;   ///< where its checksum starts

void PutBigEndian(std::string& bytes, size_t at, unsigned value, int length) {
    for (int i = 0; i < length; ++i) bytes[at + i] = char(value >> (8 * (length - 1 - i)) & 0xFF);
}

}  // namespace

std::string WithDeclaredSize(std::string file, int width, int height) {
    if (file.compare(kPngHeaderName, 4, "IHDR") == 0) {
        PutBigEndian(file, kPngSize, width, 4);
        PutBigEndian(file, kPngSize + 4, height, 4);
        const auto* header = reinterpret_cast<const Bytef*>(file.data() + kPngHeaderName);
        PutBigEndian(file, kPngHeaderEnd, crc32(0, header, kPngHeaderEnd - kPngHeaderName), 4);
        return file;
    }
    // The first frame header of a JPEG file: its marker, length and precision, then height and width.
    for (const char* marker : {"\xFF\xC0", "\xFF\xC2"}) {
        if (const size_t frame = file.find(marker); frame != std::string::npos) {
            PutBigEndian(file, frame + 5, height, 2);
            PutBigEndian(file, frame + 7, width, 2);
            return file;
        }
    }
    throw std::invalid_argument("neither a PNG nor a JPEG file");
}

}  // namespace Testing
