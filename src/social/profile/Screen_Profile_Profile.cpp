/*
 * Builds a profile page from four parts and feeds them from two sources. For any player it sends
 * "gPOD" and "gPID"; the first answer goes to the header and the actions, the second to the
 * statistics and the details. For the signed-in player it also copies `UserData` into the header
 * and the actions, at once and after every change. The parts must exist before either source is
 * read, so `initialize` calls `addParts` first.
 */
#include "social/profile/Screen_Profile_Profile.h"

#include "platform/core/Numbers.h"
#include "platform/display/Layout.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/Kernel.h"
#include "social/profile/ProfileActions.h"
#include "social/profile/ProfileDetails.h"
#include "social/profile/ProfileHeader.h"
#include "social/profile/ProfileStatistics.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

// Of the page's height.
constexpr double MARGIN = 0.03;
constexpr double COLUMN_GAP = 0.07;
constexpr double PICTURE_SIDE = 0.39;
constexpr double DETAILS_TOP = 0.43;
constexpr double LINES_HEIGHT = 0.165;
// The tops are measured from the upper edge of the screen and not from the inset page, so they
// already include the margin.
constexpr double ACTIONS_TOP = 0.215;
constexpr double STATISTICS_TOP = 0.475;

} // namespace

Screen_Profile_Profile::Screen_Profile_Profile(std::string userId, std::string userName, int sfsId)
    : _userId(std::move(userId)), _userName(std::move(userName)), _sfsId(sfsId) {}

bool Screen_Profile_Profile::isYou() const {
    return _userId == SessionManager::Instance().userId();
}

void Screen_Profile_Profile::initialize() {
    // Has to precede `addParts`, which hands the name to the header's constructor.
    if (isYou()) _userName = UserData::Instance().userName();
    addParts();
    if (isYou()) {
        listen(UserData::Instance(), UserData::DATA_CHANGE, &Screen_Profile_Profile::showOwnData);
        listen(UserData::Instance(), UserData::DATA_REFRESH, &Screen_Profile_Profile::showOwnData);
        showOwnData();
    }
    // This listener is not removed after a reply, since two are awaited and `onReply` takes them
    // in either order.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_Profile_Profile::onReply);
    for (const auto* command : {"gPOD", "gPID"}) sendToZone(command, Json::object({{"dbid", _userId}}));
}

// With a height of 1000 the picture spans 30 to 420 and the right column starts at 490. In that
// column the lines run from 30 to 195, the actions from 215 to 475 and the statistics from 475 to
// 970.
void Screen_Profile_Profile::addParts() {
    const double unit = height();
    const Rect page = localBounds().inset(MARGIN * unit);
    const Rect picture{page.x, page.y, PICTURE_SIDE * unit, PICTURE_SIDE * unit};
    const double right = picture.right() + COLUMN_GAP * unit;
    // Takes the two edges of a part, not its top and height.
    const auto besidePicture = [&](double top, double bottom) {
        return Rect{right, top, page.right() - right, bottom - top};
    };
    const Rect lines = besidePicture(page.y, page.y + LINES_HEIGHT * unit);
    const Rect statistics = besidePicture(STATISTICS_TOP * unit, page.bottom());
    const Rect details{page.x, DETAILS_TOP * unit, picture.width, page.bottom() - DETAILS_TOP * unit};

    _header = addChild(make<ProfileHeader>(_userId, _userName, isYou(), picture, lines));
    _actions =
        addChild(make<ProfileActions>(_userId, _sfsId, isYou(), besidePicture(ACTIONS_TOP * unit, statistics.y)));
    _details = addChild(make<ProfileDetails>(isYou(), details));
    _statistics = addChild(make<ProfileStatistics>(statistics));

    const auto rule = addChild(Kernel::image(Resource::GFX_PRIVATE_ROOM_SEPARATOR));
    rule->setHeight(statistics.height);
    place(*rule, {(picture.right() + right) / 2, statistics.y}, Anchor::TOP);
}

void Screen_Profile_Profile::onReply(const Reply& reply) {
    const bool isOverview = reply.name() == "rPOD";
    // Field 2 names the player the answer is about. An answer about someone else, as another
    // profile might have asked for, is dropped here.
    if ((!isOverview && reply.name() != "rPID") || reply.text(2) != _userId) return;
    const Json values = Json::read(reply.text(3));
    if (!values.isObject()) return;

    if (isOverview) return showOverview(ProfileOverview::read(values));
    _statistics->show(values);
    _details->show(values);
}

void Screen_Profile_Profile::showOverview(const ProfileOverview& overview) {
    _header->setLevel(overview.level, overview.levelProgress);
    _header->setWealth(overview.chips, overview.bullion);
    // Marks only other players. The signed-in one's membership goes to the actions instead,
    // through `setVipEnd`.
    _header->setVip(!isYou() && !vipTimeLeft(overview.vipEnd).empty());
    _actions->show(overview);
}

void Screen_Profile_Profile::showOwnData() {
    const UserData& own = UserData::Instance();
    // A negative level or an empty address is skipped, so the header keeps what it showed before.
    if (own.levelNum() >= 0) _header->setLevel(own.levelNum(), own.levelProgressValue());
    if (!own.avatarUrl().empty()) _header->setPictureUrl(own.avatarUrl());
    _header->setWealth(own.chipCount(), toInteger(own.bullionCount()));
    _actions->setVipEnd(own.getEliteExpire());
    _actions->setFlag(own.flag());
}

} // namespace fennimar
