/*
 * Brings the application up and ties it to the device's life cycle. The constructor sets up the
 * device and the listeners first, then sizes the stage and hands over to Kernel. On mobile
 * devices, going to the background stops the frames and marks the player's table as not ready, and
 * coming back restarts the frames and sends a message if a game room is showing.
 */
#include "shell/Main.h"

#include "game/State_GameRoom.h"
#include "game/Table.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "session/ServerConnection.h"
#include "shell/DeviceUtil.h"
#include "shell/DisplayScale.h"
#include "shell/Kernel.h"
#include "shell/StateManager.h"

namespace fennimar {

Main::Main() {
    runtime().setKeepAwake(true);
    DeviceUtil::Instance().init();
    if (DeviceUtil::Instance().isIOS()) audio().setPlaybackMode(Audio::PlaybackMode::AMBIENT);

    // Listening before any connection exists puts "sCR" ahead of the replies that the connection replays.
    if (!DeviceUtil::Instance().isDesktop()) {
        // Desktops get neither listener, so these handlers do not stop the frames there.
        listen(runtime(), Runtime::ACTIVATE, &Main::onActivate);
        listen(runtime(), Runtime::DEACTIVATE, &Main::onDeactivate);
    }
    listen(runtime(), Runtime::KEY_DOWN, &Main::onKeyDown);

    startDisplayTree();
}

void Main::startDisplayTree() {
    const DeviceProfile& device = runtime().device();
    const Size screen{static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)};
    const DisplayScale scale = DisplayScale::forScreen(screen.width, screen.height, device.dpi);
    // Kernel::init measures the stage, so the resize has to come first.
    stage().resize({scale.stageWidth, scale.stageHeight}, screen);
    stage().addChild(make<Kernel>())->init(scale.scaleFactor, scale.asf);
}

void Main::onActivate() {
    frames().start();
    if (StateManager::Instance().currentState<State_GameRoom>()) {
        ServerConnection::Instance().sendExtMessage("pkExt", "sCR");
    }
}

void Main::onDeactivate() {
    frames().stop();
    const auto* room = StateManager::Instance().currentState<State_GameRoom>();
    // A room may have no table, hence the second test.
    if (room && room->table()) room->table()->setClientReady(false);
}

void Main::onKeyDown(const KeyPress& press, Dispatch& dispatch) {
    // Only the back key is marked as swallowed; other keys pass through unchanged.
    if (press.key == Key::BACK) dispatch.swallowed = true;
}

} // namespace fennimar
