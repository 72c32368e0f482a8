#include "social/profile/Popup_Profile.h"

namespace fennimar {

// TODO: the tabs.
void Popup_Profile::open(const std::string&, const std::string&, const User*) {}
Popup_Profile::Popup_Profile() = default;
void Popup_Profile::setup(const std::string&, const std::string&, const User*) {}

} // namespace fennimar
