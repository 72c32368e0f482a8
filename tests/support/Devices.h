/*
 * Three constant device profiles, each giving a platform, a screen size in pixels and a dpi, for
 * fixtures to start on.
 */
#pragma once

#include "platform/runtime/DeviceProfile.h"

namespace fennimar {

/// Their stages measure 569 × 320, 512 × 384 and 683 × 384.
inline constexpr DeviceProfile PHONE{Platform::ANDROID, 1920, 1080, 440};
inline constexpr DeviceProfile TABLET{Platform::IOS, 2048, 1536, 264};
inline constexpr DeviceProfile DESKTOP{Platform::DESKTOP, 1366, 768, 96};

} // namespace fennimar
