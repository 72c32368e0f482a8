#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class Reply;
class TableList;

/// The page that lists the private rooms that the player may enter.
class Screen_PrivateRoom_Join : public BaseScreen {
protected:
    void initialize() override;

private:
    void onReply(const Reply& reply);
    void join(int roomId);

    Ref<TableList> _tableList;
};

} // namespace fennimar
