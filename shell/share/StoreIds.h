#pragma once
// The store pages the tips book's cover opens: this game's (rate) and the developer's other
// game's. Both are build settings (QARNEL_STORE_ID, QARNEL_OTHER_STORE_ID).

namespace share {

#ifndef QARNEL_STORE_ID
#error "QARNEL_STORE_ID is set by shell/share/CMakeLists.txt"
#endif
#ifndef QARNEL_OTHER_STORE_ID
#error "QARNEL_OTHER_STORE_ID is set by shell/share/CMakeLists.txt"
#endif

inline constexpr char kStoreId[] = QARNEL_STORE_ID;
inline constexpr char kOtherGameStoreId[] = QARNEL_OTHER_STORE_ID;

// The file every screenshot share writes, in the writable folder; each share overwrites it.
inline constexpr char kScreenshotFile[] = "screenshot.png";

}  // namespace share
