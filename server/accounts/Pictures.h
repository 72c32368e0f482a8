#pragma once

namespace fennimar::server {

/// The stock pictures under images/guest_avatars/500 are numbered from 1.
inline constexpr int AVATAR_COUNT = 24;
/// Further pictures follow those that guests choose from, so that the house players look less alike.
inline constexpr int HOUSE_AVATAR_COUNT = 48;
/// The flags under images/flags are numbered from 0, the whole world's.
inline constexpr int FLAG_COUNT = 247;

} // namespace fennimar::server
