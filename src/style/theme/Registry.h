#pragma once

/// The theme's registrations, each group in the file of its name.
namespace fennimar::styles {

void registerLabelStyles();
void registerButtonStyles();
void registerInputStyles();
void registerListStyles();

void registerShellStyles();
void registerLobbyStyles();
void registerGameStyles();
void registerTableStyles();
void registerTablePanelStyles();
void registerRewardStyles();
void registerProfileStyles();
void registerSocialStyles();

} // namespace fennimar::styles
