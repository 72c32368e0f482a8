#pragma once

#include <string>

#include "platform/core/Json.h"

/// The build's constants and the deployment's settings.
namespace fennimar::Config {

inline const std::string GAME_NAME = "Fennimar Zavez";
/// The name of the local settings store.
inline const std::string SHARED_OBJECT = "FennimarZavez";
/// The guests' pictures, under `BASE_URL`.
inline const std::string AVATAR_LOCATION = "images/guest_avatars/500/";

inline constexpr int MAX_USERNAME_CHARS = 12;

/// Pictures kept after they are no longer shown.
inline constexpr int MAX_AVATAR_CACHE_SIZE = 32;
inline constexpr int MAX_FLAG_CACHE_SIZE = 32;
inline constexpr int MAX_TABLE_CACHE_SIZE = 2;
/// And of the players' pictures and flags kept so, no more pixels than this in each cache: four of the guests'
/// pictures, which are 256 pixels square, or sixteen flags.
inline constexpr double MAX_UNUSED_PICTURE_PIXELS = 4 * 256 * 256;

inline constexpr int SERVER_PORT = 8080;
inline constexpr int SERVER_HTTP_PORT = 8080;
inline constexpr int SERVER_TUNNEL_PORT = 8080;

/// In milliseconds.
inline constexpr int MIN_SPLASH_DURATION = 3000;
inline constexpr int SERVER_HTTP_POLL_SPEED = 50;

std::string VERSION_NUMBER();
std::string APP_ID();
/// Drawn once a run, to keep caches from answering with an earlier picture.
int session_cache_id();

/// Replaces every setting below by the deployment's member of the same name, or by the empty text. Throws
/// `std::runtime_error`, and changes nothing, when a setting that everything needs is missing or malformed.
void load(const Json& deployment);

/// The web server: an HTTPS address that ends with "/".
extern const std::string& BASE_URL;
/// The game server's host, with or without a ":port".
extern const std::string& SERVER_IP;
/// The salt of signed web requests.
extern const std::string& CLIENT_LOGIN_HASH;
/// Descrambles the banned-word list.
extern const std::string& XOR_KEY;

extern const std::string& FACEBOOK_APP_ID;
/// A player's social-network id follows it.
extern const std::string& FACEBOOK_PICTURE_URL;
extern const std::string& YOLT_FAN_PAGE;
extern const std::string& VESKO_FAN_PAGE;

/// The store-billing public key.
extern const std::string& IAP_GP_KEY;
extern const std::string& APPLE_APP_ID;
/// The application's page is this followed by `APPLE_APP_ID`.
extern const std::string& APPLE_STORE_PAGE;
/// The application's page is this followed by `APP_ID()`.
extern const std::string& GOOGLE_STORE_PAGE;

/// Where gift cards are redeemed.
extern const std::string& APPLE_REDEEM_PAGE;
extern const std::string& GOOGLE_REDEEM_PAGE;
extern const std::string& FACEBOOK_REDEEM_PAGE;

} // namespace fennimar::Config
