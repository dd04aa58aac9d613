#pragma once

#include <string>

namespace Testing {

/// A PNG or JPEG file whose header declares another size than its pixels have, with its checksum made good so that
/// a decoder believes it: a few kilobytes that claim a picture of any size.
std::string WithDeclaredSize(std::string file, int width, int height);

}  // namespace Testing
