#pragma once

#include <string_view>

#include "shell/backgrounds/BaseBackground.h"

namespace fennimar {

class Image;
class ImageLoader;

/// The table's felt and its dealer, as the player has chosen them. The choice is kept in the settings store.
class GameBackground : public BaseBackground {
public:
    static constexpr const char* GAME_BACKGROUND_TABLE_YELLOW = "table_yellow";
    static constexpr const char* GAME_BACKGROUND_TABLE_RED = "table_red";
    static constexpr const char* GAME_BACKGROUND_TABLE_PURPLE = "table_purple";
    static constexpr const char* GAME_BACKGROUND_TABLE_GREEN = "table_green";
    static constexpr const char* GAME_BACKGROUND_TABLE_BLUE = "table_blue";
    static constexpr const char* GAME_BACKGROUND_TABLE_BLACK = "table_black";

    struct Felt {
        std::string_view id;
        std::string_view file;
    };

    GameBackground();

    /// The old felt stays until the new one has loaded. Of those asked for meanwhile, the last comes next.
    void changeTable(std::string_view table);
    /// From 0 to 7.
    void changeDealer(int dealer);

protected:
    void init() override;

private:
    Ref<ImageLoader> load(const Felt& felt);
    void onSwapLoaded();
    void onSwapFailed();
    void applyQueuedTable();
    void showDealer();

    const Felt* _shownFelt;
    const Felt* _queuedFelt = nullptr;
    const Felt* _swapFelt = nullptr;
    int _currentDealer;

    Weak<ImageLoader> _tableLoader;
    Weak<ImageLoader> _swapLoader;
    Ref<Image> _dealer;
};

} // namespace fennimar
