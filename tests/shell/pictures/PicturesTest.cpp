/*
 * Checks avatars and flags: when they fetch their pictures, how these appear, and what a tap
 * opens. The site answers each picture request with a plain magenta square, so the colour of a
 * pixel tells whether a loaded picture is on screen, and the count of requests tells whether the
 * cache was used.
 */
#include "platform/display/Bitmap.h"
#include "platform/kit/ImageLoader.h"
#include "shell/pictures/Avatar.h"
#include "shell/pictures/FlagButton.h"
#include "social/profile/Popup_Profile.h"
#include "tests/support/ViewTest.h"

namespace fennimar {

namespace {

constexpr Rgb MAGENTA = 0xFF00FF;

class Pictures : public ViewTest {
protected:
    Pictures() {
        Bitmap picture(8, 8);
        picture.fill({0, 0, 8, 8}, MAGENTA);
        site.answer("avatar.php", picture.encodePng());
        site.answer("images/flags/", picture.encodePng());
    }

    template <class Widget>
    static Ref<Widget> show() {
        const auto widget = Kernel::Instance().addChild(make<Widget>());
        widget->setSize(60, 60);
        widget->setPosition(100, 100);
        return widget;
    }

    // Points are in stage units while the capture is in pixels, hence the scale.
    static Rgb colourAt(Point point) { return capture().colourAt(point.x * Kernel::asf, point.y * Kernel::asf); }
};

TEST_F(Pictures, AnAvatarLoadsEachPlayerOnceAndFadesInFromTheCacheToo) {
    const auto avatar = show<Avatar>();
    // Covers a repeated id, a change of player and the empty id, which must leave no picture
    // behind.
    for (const auto* id : {"7", "7", "8", ""}) {
        avatar->setUserId(id);
        wait(0.5);
    }
    EXPECT_NE(colourAt({130, 130}), MAGENTA);

    // Player 7 now comes from the cache, as the single request below proves, but must still fade
    // in: partly transparent after 0.1 seconds, complete after 0.4.
    avatar->setUserId("7");
    wait(0.1);
    EXPECT_LT(avatar->imageLoader().alpha(), 1);
    wait(0.3);
    EXPECT_EQ(colourAt({130, 130}), MAGENTA);
    EXPECT_EQ(site.count("https://web.test/avatar.php?userid=7"), 1);
}

TEST_F(Pictures, AnAvatarFetchesItsPictureOnlyOnceItIsShown) {
    const auto avatar = make<Avatar>();
    // The id and the address are set before the avatars are on the stage, so nothing may be
    // fetched until they are added.
    avatar->setUserId("7");
    const auto other = make<Avatar>();
    other->setUrl("https://web.test/avatar.php?userid=8");
    wait(1);
    EXPECT_EQ(site.count("avatar.php"), 0);

    Kernel::Instance().addChild(avatar)->setSize(60, 60);
    Kernel::Instance().addChild(other)->setSize(60, 60);
    wait(0.5);
    EXPECT_EQ(site.count("https://web.test/avatar.php?userid=7"), 1);
    EXPECT_EQ(site.count("https://web.test/avatar.php?userid=8"), 1);
}

TEST_F(Pictures, AnAddressFromAServerIsNeverReadAsALocalFile) {
    const auto file = home.path() / "private.png";
    // The file must be a real picture; with a missing one the checks below would pass without
    // proving anything.
    shot(file);
    const auto avatar = show<Avatar>();
    for (const std::string& address : {file.string(), "file://" + file.string()}) {
        avatar->setUrl(address);
        wait(0.5);
        EXPECT_EQ(avatar->imageLoader().texture(), nullptr);
    }
}

TEST_F(Pictures, ATapOnAnAvatarOpensThatPlayersProfileInPlaceOfAnyOther) {
    const auto avatar = show<Avatar>();
    // A tap does nothing while there is no player, nor while opening is switched off.
    tap(*avatar);
    avatar->setUserId("7");
    avatar->setOpensProfile(false);
    tap(*avatar);
    EXPECT_FALSE(popups().containsType<Popup_Profile>());

    avatar->setOpensProfile(true);
    tap(*avatar);
    // Holding a reference keeps the popup alive, so that it can still be asked whether it was
    // disposed after the second tap.
    const Ref<Popup_Profile> first = popups().getType<Popup_Profile>();
    ASSERT_TRUE(first);
    tap(*avatar);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(popups().numChildren(), 1);
    EXPECT_FALSE(avatar->isSelected());
}

TEST_F(Pictures, AFlagStandsAroundItsPositionAndIsLentOnceLoaded) {
    const auto flag = show<FlagButton>();
    // Nothing can be lent before the picture has loaded; the completion event is the earliest
    // moment at which the test asks again.
    Ref<Texture> lent = flag->retainTexture(44);
    EXPECT_FALSE(lent);
    flag->listen(*flag, FlagButton::COMPLETE, [&] { lent = flag->retainTexture(44); });
    wait(0.5);
    EXPECT_TRUE(lent);
    EXPECT_EQ(site.count("https://web.test/images/flags/44.png"), 1);
    // The position is the centre: 100 - 60 / 2 = 70.
    EXPECT_EQ(flag->bounds(), (Rect{70, 70, 60, 60}));
    EXPECT_EQ(colourAt({100, 100}), MAGENTA);
    // This point lies within the bounds but near the corner, where the picture must not show.
    EXPECT_NE(colourAt({79, 79}), MAGENTA);
}

} // namespace

} // namespace fennimar
