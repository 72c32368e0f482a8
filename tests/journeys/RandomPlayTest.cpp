#include <cstdlib>
#include <deque>
#include <random>
#include <ranges>
#include <span>

#include "platform/kit/Button.h"
#include "platform/kit/text/TextArea.h"
#include "platform/kit/text/TextInput.h"
#include "platform/runtime/Runtime.h"
#include "session/signin/Popup_GuestAvatarSelect.h"
#include "session/signin/Popup_GuestLogin.h"
#include "session/states/State_Maintenance.h"
#include "shell/StateManager.h"
#include "shell/popups/BaseSlideoutPopup.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "tests/support/AtTableTest.h"

namespace fennimar {
namespace {

using namespace Resource;

/// A run plays this many events unless `FENNIMAR_RANDOM_EVENTS` says otherwise: 100000 is the long form.
constexpr long SHORT_FORM = 3'000;
constexpr long EVENTS_BETWEEN_CHECKS = 150;
/// How many taps on a way out may lead from any screen back to the lobby.
constexpr int STEPS_OUT = 40;
/// Enough for the steps of a way out and the events before them.
constexpr std::size_t EVENTS_REMEMBERED = 80;
/// How many of the objects on top get half of the taps.
constexpr std::size_t TOPMOST = 12;

/// Taps on these lead back to the lobby: crosses and the answers to every notice, the table's way out, a new guest's
/// way in after signing out, and Reconnect after a lost connection. The topmost on screen is tapped first, once a tap
/// beside the field has put any keyboard away; a side panel closes at a tap beside it.
constexpr std::string_view WAYS_OUT[] = {
    GFX_COMMON_CROSS,
    GFX_BOTTOM_BAR_CLOSE_BUTTON,
    GFX_HAND_STRENGTH_METER_CLOSE_CROSS,
    GFX_GAME_ROOM_OPTIONS_LOBBY,
    GFX_GAME_ROOM_OPTIONS_OPEN,
    "Back to Lobby",
    "Accept",
    "OK",
    "Close",
    "Cancel",
    "No",
    "Reconnect",
    "Retry",
    "Guest",
    "Facebook Login",
    "Select Avatar",
};

/// The screens that rightly keep the player where they are.
constexpr std::string_view WITHOUT_A_WAY_OUT[] = {"ACCOUNT BANNED", "UPDATE REQUIRED"};

/// Names, amounts at their limits, text in other scripts, markup, and more than any field holds.
const std::string TYPED[] = {
    "Ann",
    "hello there",
    "100",
    "-1",
    "0",
    "99999999999999999999",
    "1e308",
    "Zoë_Ünal",
    "日本語のテキスト",
    "🂡🂮 ♠♥",
    "<b>bold</b> <font color='#ff0000'>red</font>",
    "e\u0301\u0301\u0301",
    std::string(300, 'W'),
};

constexpr std::string_view KEYS[] = {"enter", "backspace", "back", "escape", "ctrl+a", "shift+left", "left", "tab"};

struct Device {
    const char* name;
    DeviceProfile profile;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

long settingOr(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

bool isWayOut(const Sighting& sighting) {
    for (const std::string_view way : WAYS_OUT) {
        if (sighting.text == way || sighting.picture == way) return true;
    }
    return false;
}

/// Ann plays at random against the real server: taps, drags, typing, keys, pauses and trips to the background. Now and
/// then she must find her way back to the lobby. Set `FENNIMAR_RANDOM_SEED` to replay a run.
class RandomPlay : public AtTableTest, public testing::WithParamInterface<Device> {
protected:
    RandomPlay() : AtTableTest(GetParam().profile) {}

    void SetUp() override {
        AtTableTest::SetUp();
        // From here on the daily and mobile bonuses and the advert come as they would.
        ignoredCommands.clear();
    }

    void play(long events) {
        for (long done = 1; done <= events; ++done) {
            playOneEvent();
            if (done % EVENTS_BETWEEN_CHECKS == 0 || done == events) {
                ASSERT_TRUE(findWayOut()) << "No way back to the lobby after event " << done << ".\n" << recent();
            }
        }
    }

    struct Move {
        double weight;
        void (RandomPlay::*make)();
    };

    /// Each event is one of these, followed by a moment's thought.
    static std::span<const Move> moves() {
        static constexpr Move table[] = {
            {45, &RandomPlay::tapSomethingShown},
            {5, &RandomPlay::tapTwice},
            {5, &RandomPlay::tapAnywhere},
            {10, &RandomPlay::dragSomethingShown},
            {10, &RandomPlay::typeSomething},
            {5, &RandomPlay::pressKey},
            {3, &RandomPlay::goAway},
            {17, &RandomPlay::lookOn},
        };
        return table;
    }

    static std::discrete_distribution<std::size_t> byWeight() {
        std::vector<double> weights;
        for (const Move& move : moves()) weights.push_back(move.weight);
        return {weights.begin(), weights.end()};
    }

    void playOneEvent() {
        (this->*moves()[_moves(_random)].make)();
        pilot.wait(pick(10) / 20.0);
    }

    /// Anything that shows a text or a picture, though more often what lies on top, where popups and their buttons
    /// are.
    std::optional<Sighting> somethingShown() {
        const ScreenReader reader;
        std::vector<const Sighting*> targets;
        for (const Sighting& sighting : reader.sightings()) {
            if (!sighting.text.empty() || !sighting.picture.empty()) targets.push_back(&sighting);
        }
        if (targets.empty()) return std::nullopt;
        if (pick(2) == 0) return *targets[targets.size() - 1 - pick(std::min(targets.size(), TOPMOST))];
        return *targets[pick(targets.size())];
    }

    void tapSomethingShown() {
        const auto target = somethingShown();
        if (!target) return tapAnywhere();
        note("tap \"{}\"", target->text.empty() ? target->picture : target->text);
        pilot.tap(target->bounds.at({fraction(), fraction()}));
    }

    /// As an impatient player does: the second lands before anything has had time to answer the first.
    void tapTwice() {
        const auto target = somethingShown();
        if (!target) return tapAnywhere();
        note("tap twice \"{}\"", target->text.empty() ? target->picture : target->text);
        const Point point = target->bounds.centre();
        pilot.tap(point);
        pilot.tap(point);
    }

    /// Scrolls lists, moves sliders and pulls things about.
    void dragSomethingShown() {
        const auto target = somethingShown();
        if (!target) return dragAnywhere();
        const Point from = target->bounds.at({fraction(), fraction()});
        const Point to = somewhere();
        note("drag \"{}\" to {:.0f} {:.0f}", target->text.empty() ? target->picture : target->text, to.x, to.y);
        dragOrFlick(from, to);
    }

    void tapAnywhere() {
        const Point point = somewhere();
        note("tap {:.0f} {:.0f}", point.x, point.y);
        pilot.tap(point);
    }

    void dragAnywhere() {
        const Point from = somewhere();
        const Point to = somewhere();
        note("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
        dragOrFlick(from, to);
    }

    void dragOrFlick(Point from, Point to) {
        if (pick(2) == 0)
            pilot.drag(from, to);
        else
            pilot.flick(from, to);
    }

    void typeSomething() {
        if (!runtime().textEntry()) return tapSomethingShown();
        const std::string& text = TYPED[pick(std::size(TYPED))];
        note("type \"{}\"", text.substr(0, 20));
        pilot.type(text);
    }

    void pressKey() {
        const std::string_view name = KEYS[pick(std::size(KEYS))];
        note("key {}", name);
        pilot.key(name);
    }

    /// Sometimes with a finger on the screen, as when a call comes in during a drag.
    void goAway() {
        const double seconds = 1 + pick(120);
        const bool isPressing = pick(2) == 0;
        const Point point = somewhere();
        note("background for {:.0f} s{}", seconds, isPressing ? " while pressing" : "");
        if (isPressing) pilot.press(point);
        pilot.background();
        pilot.wait(seconds);
        pilot.foreground();
        if (isPressing) {
            pilot.moveTo(somewhere());
            pilot.release();
        }
    }

    /// Lets hands be dealt, popups arrive and animations end.
    void lookOn() {
        const double seconds = 0.2 + pick(50) / 10.0;
        note("watch for {:.1f} s", seconds);
        pilot.wait(seconds);
    }

    /// Taps the topmost way out, time and again, until the lobby shows with no popup over it.
    [[nodiscard]] bool findWayOut() {
        note("way out");
        if (!runtime().isActive()) pilot.foreground();
        for (int step = 0; step < STEPS_OUT; ++step) {
            if (isInLobby() && PopupManager::Instance().numChildren() == 0) return true;
            if (hasNoWayOutByRight()) {
                note("a screen without a way out by right; starting again");
                restart();
                continue;
            }
            if (const auto* picker = shown<Popup_GuestAvatarSelect>(); picker && !isInLobby()) {
                pickAPicture(*picker);
            } else if (const auto* signUp = signingUp()) {
                signUpAgain(*signUp);
            } else if (const auto inert = runtime().textEntry() ? somewhereInert() : std::nullopt) {
                // The keyboard may hide the cross, and the back key is the game's own.
                note("  tap beside the field");
                pilot.tap(*inert);
            } else if (const auto way = topmostWayOut()) {
                note("  tap \"{}\"", way->text.empty() ? way->picture : way->text);
                pilot.tap(way->bounds.centre());
            } else if (const auto outside = outsidePanel()) {
                note("  tap beside the panel");
                pilot.tap(*outside);
            }
            pilot.wait(2);
        }
        return false;
    }

    /// The name form of a guest who has signed out, and so must sign up anew.
    static Popup_GuestLogin* signingUp() {
        if (isInLobby() || table()) return nullptr;
        return shown<Popup_GuestLogin>();
    }

    void signUpAgain(const Popup_GuestLogin& form) {
        const std::string name = fmt::format("Ann_{}", ++_guests);
        note("  sign up as {}", name);
        if (auto* field = shown<TextInput>()) tap(*field);
        if (runtime().textEntry()) {
            pilot.key("ctrl+a");
            pilot.type(name);
        }
        if (const auto ok = screen(form).find("OK")) pilot.tap(ok->bounds.centre());
    }

    /// The pictures of a new guest, which follow the name form and hide it.
    void pickAPicture(const Popup_GuestAvatarSelect& picker) {
        note("  pick a picture");
        if (const auto picture = screen(picker).find("avatar_1.png")) pilot.tap(picture->bounds.centre());
        if (const auto select = screen(picker).find("Select Avatar")) pilot.tap(select->bounds.centre());
    }

    static BasePopup* topmostPopup() {
        const PopupManager& popups = PopupManager::Instance();
        return popups.numChildren() > 0 ? as<BasePopup>(popups.childAt(popups.numChildren() - 1)) : nullptr;
    }

    /// Within the topmost popup, if there is one, since a tap on anything below would land on the popup.
    static std::optional<Sighting> topmostWayOut() {
        const BasePopup* popup = topmostPopup();
        const ScreenReader reader = popup ? ScreenReader(*popup) : ScreenReader();
        for (const Sighting& sighting : reader.sightings() | std::views::reverse) {
            if (isWayOut(sighting)) return sighting;
        }
        return std::nullopt;
    }

    /// A point where a tap falls beside the panel that is on top, and so closes it.
    static std::optional<Point> outsidePanel() {
        auto* panel = as<BaseSlideoutPopup>(topmostPopup());
        if (!panel) return std::nullopt;
        for (const double down : {0.5, 0.1, 0.9}) {
            for (const double across : {0.9, 0.1, 0.5}) {
                const Point point = at(across, down);
                DisplayObject* hit = stage().hitTest(point);
                while (hit && hit->parent() != panel) hit = hit->parent();
                if (hit && hit == panel->childAt(0)) return point;
            }
        }
        return std::nullopt;
    }

    /// A point where a tap touches neither a button nor a field, and so only puts the keyboard away.
    static std::optional<Point> somewhereInert() {
        constexpr int LINES = 5;
        const auto isLive = [](DisplayObject* object) {
            return as<Button>(object) || as<TextInput>(object) || as<TextArea>(object);
        };
        for (int down = 0; down < LINES; ++down) {
            for (int across = 0; across < LINES; ++across) {
                const Point point = at((across + 0.5) / LINES, (down + 0.5) / LINES);
                bool isOnSomethingLive = false;
                for (DisplayObject* hit = stage().hitTest(point); hit; hit = hit->parent()) {
                    isOnSomethingLive = isOnSomethingLive || isLive(hit);
                }
                if (!isOnSomethingLive) return point;
            }
        }
        return std::nullopt;
    }

    static bool hasNoWayOutByRight() {
        if (StateManager::Instance().currentState<State_Maintenance>()) return true;
        return std::ranges::any_of(WITHOUT_A_WAY_OUT, [](std::string_view title) { return sees(title); });
    }

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }
    int pick(int count) { return static_cast<int>(pick(static_cast<std::size_t>(count))); }
    double fraction() { return std::uniform_real_distribution(0.05, 0.95)(_random); }
    Point somewhere() { return at(fraction(), fraction()); }

    template <class... Values>
    void note(fmt::format_string<Values...> format, Values&&... values) {
        if (_recent.size() == EVENTS_REMEMBERED) _recent.pop_front();
        _recent.push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    std::string recent() const {
        std::string lines = fmt::format("Seed {}; the last events:\n", _seed);
        for (const std::string& line : _recent) lines += "  " + line + "\n";
        return lines + screen().summary();
    }

private:
    unsigned _seed = static_cast<unsigned>(settingOr("FENNIMAR_RANDOM_SEED", 1));
    std::mt19937 _random{_seed};
    std::discrete_distribution<std::size_t> _moves = byWeight();
    std::deque<std::string> _recent;
    int _guests = 0;
};

TEST_P(RandomPlay, NoEventCrashesTheGameOrStrandsThePlayer) {
    play(settingOr("FENNIMAR_RANDOM_EVENTS", SHORT_FORM));
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomPlay,
                         testing::Values(Device{"Phone", PHONE}, Device{"Tablet", TABLET}, Device{"Desktop", DESKTOP}),
                         [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

} // namespace
} // namespace fennimar
