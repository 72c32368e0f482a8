#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class Texture;

/// The advert that greets the player once a run: one picture, which leads to the shop or to a web page.
class Popup_StartGameAdvert : public YoltBasePopup {
public:
    static bool hasDisplayed();
    /// Loads the picture at `url` under the web server's address, in place of any earlier one. `callback` tells that
    /// the popup can be made; for a picture that does not load it is never called.
    static void imageUrl(const std::string& url, int clickActionId, std::string webLink, Callback<> callback);

    Popup_StartGameAdvert();

protected:
    void init() override;
    void updateContentArea() override {}

private:
    void addCross();
    void follow();

    Ref<Texture> _picture;
    int _clickActionId = 0;
    std::string _webLink;
};

} // namespace fennimar
