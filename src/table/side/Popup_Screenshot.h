#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.h"
#include "table/side/BaseGameRoomPopup.h"

namespace fennimar {

class TextArea;

/// The side panel that keeps a picture of the screen as it was just before, to be sent to the support staff with a
/// description or shared with a caption.
class Popup_Screenshot : public BaseGameRoomPopup {
public:
    /// `userId` is the player's database id; `gameId` is the last hand's, and empty before the first.
    Popup_Screenshot(Callback<> onClose, std::string userId, std::string gameId);

protected:
    void init() override;
    void onDispose() override;

private:
    /// Returns its bottom edge.
    double addPreview(const Bitmap& picture);
    void addDescription(std::optional<double> previewBottom);
    Ref<Button> addButton(std::string_view labelId, const Rect& part);

    void onSend();
    void onReportAnswered(const std::string& answer);
    void endReport(bool accepted);

    void onShare();
    void beginShare();
    void openShareDialog(const std::string& filePath);
    void onShareUploadFailed();

    /// The web session goes at the end of the query.
    void upload(const std::string& query, Callback<> onStored, Callback<> onFailed) const;
    std::string descriptionOr(const std::string& otherwise) const;
    void showWaiting();
    void removeWaiting();

    std::string _userId;
    std::string _gameId;
    std::optional<Bitmap> _picture;
    Ref<TextArea> _description;
    Ref<Button> _send;
    Ref<Button> _share;

    /// Covers the screen while a report or a share is under way, so that no second one begins.
    Weak<BasePopup> _waiting;
};

} // namespace fennimar
