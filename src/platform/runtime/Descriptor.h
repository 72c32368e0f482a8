#pragma once

/// What the application is called where it is installed.
namespace fennimar::descriptor {

inline constexpr const char* NAME = "Fennimar Zavez";
inline constexpr const char* ID = "app.fennimar.zavez";
/// The name of its program, of its folders and of its launch links' scheme.
inline constexpr const char* SHORT_NAME = "fennimar";

} // namespace fennimar::descriptor
