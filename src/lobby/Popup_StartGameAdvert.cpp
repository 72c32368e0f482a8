/*
 * Loads the advert's picture ahead of time and shows it as a popup that can be tapped. `imageUrl`
 * stores the loader and the tap's target in a record kept for the run, and its callback tells when
 * the picture is ready. The constructor then moves that record into the popup and marks the advert
 * as displayed. `init` builds the view around the picture, and `follow` acts on a tap.
 */
#include "lobby/Popup_StartGameAdvert.h"

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/ImageLoader.h"
#include "rewards/shop/Popup_Shop.h"
#include "shell/Config.h"
#include "shell/Kernel.h"
#include "shell/popups/PopupManager.h"
#include "style/Colour.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// Ids 2 to 4 all open the shop. Any id outside 1 to 4 just closes the advert.
enum ClickAction { OPEN_LINK = 1, FIRST_SHOP_ACTION = 2, LAST_SHOP_ACTION = 4 };

constexpr double VEIL_ALPHA = 0.85;
constexpr double CROSS_MARGIN = 0.013;

// What passes from `imageUrl` to the constructor. Holding the loader here keeps it alive while the
// picture loads.
struct Advert {
    Ref<ImageLoader> loader;
    int clickActionId = 0;
    std::string webLink;
    bool hasDisplayed = false;
};

} // namespace

bool Popup_StartGameAdvert::hasDisplayed() {
    return perRun<Advert>().hasDisplayed;
}

void Popup_StartGameAdvert::imageUrl(const std::string& url, int clickActionId, std::string webLink,
                                     Callback<> callback) {
    Advert& advert = perRun<Advert>();
    // Ends an earlier load, whose callback would otherwise announce a picture that has been
    // replaced.
    if (advert.loader) advert.loader->dispose();
    advert.clickActionId = clickActionId;
    advert.webLink = std::move(webLink);
    advert.loader = make<ImageLoader>();
    // Listens before the address is set, so that a load which completes at once is still noticed.
    advert.loader->listen(*advert.loader, ImageLoader::COMPLETE, std::move(callback));
    advert.loader->setAddress(Config::BASE_URL + url + "?session=0");
    advert.loader->validate();
}

Popup_StartGameAdvert::Popup_StartGameAdvert() {
    // Takes the record and leaves an empty one that is marked as displayed. The loader is released
    // when the constructor ends, so the texture is taken from it first.
    Advert advert = std::exchange(perRun<Advert>(), {.hasDisplayed = true});
    if (advert.loader) _picture = advert.loader->texture();
    _clickActionId = advert.clickActionId;
    _webLink = std::move(advert.webLink);
}

void Popup_StartGameAdvert::init() {
    const auto picture = make<Image>(_picture);
    fitInside(*picture, CONTENT_AREA_NO_TITLE_NO_BUTTONS());
    // Set before the base class builds its parts, which go by this area. The empty
    // `updateContentArea` keeps it from being replaced.
    _contentArea = picture->bounds();
    YoltBasePopup::init();

    // Index 0 puts the veil behind everything else in the popup.
    addChildAt(make<Quad>(Kernel::stageArea(), Colour::BLACK), 0)->setAlpha(VEIL_ALPHA);
    // A negative inset grows the area, so the frame shows around the picture by its border on each
    // side.
    stretchOver(*_bg, _contentArea.inset(-BORDER_SIZE));
    _bgOverlay->setVisible(false);
    stretchOver(*_content->addChild(picture), contentBounds());

    // A button without a skin over the whole picture, which makes all of it respond to taps.
    const auto button = _content->addChild(make<Button>());
    button->setSize(_contentArea.size());
    listen(*button, Button::TRIGGERED, &Popup_StartGameAdvert::follow);
    addCross();
}

void Popup_StartGameAdvert::addCross() {
    // Added last and to the popup itself, so it lies above the picture's button and a tap on it
    // closes without following the advert.
    const auto cross = addChild(make<Button>(Theme::CROSS_BUTTON));
    placeIn(*cross, _contentArea.inset(CROSS_MARGIN * Kernel::stageHeight), Anchor::TOP_RIGHT);
    listen(*cross, Button::TRIGGERED, &Popup_StartGameAdvert::onCloseTriggered);
}

void Popup_StartGameAdvert::follow() {
    if (_clickActionId == OPEN_LINK) Kernel::launchURL(_webLink);
    if (_clickActionId >= FIRST_SHOP_ACTION && _clickActionId <= LAST_SHOP_ACTION) {
        PopupManager::Instance().push(make<Popup_Shop>());
    }
    close();
}

} // namespace fennimar
