#pragma once

namespace ZEPHYRO {

/// Puts away whatever tool the plane holds, at once: a menu shows the plane with empty hands.
void HidePlaneTools();

}  // namespace ZEPHYRO
