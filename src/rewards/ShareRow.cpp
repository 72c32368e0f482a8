/*
 * Builds the button data for a row under good news, with the sharing button present only when
 * there is a text.
 */
#include "rewards/ShareRow.h"

#include "session/share/ShareButton.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/controls/FallbackButton.h"

namespace fennimar {

namespace {

constexpr const char* SHARE_BUTTON_NAME = "ShareButtonName";

} // namespace

std::vector<ButtonData> okayAndShare(ButtonPanel& row, const std::optional<std::string>& shareString) {
    const ButtonData okay{.label = StringData::getString("OKAY")};
    if (!shareString) return {okay};

    // The button does not exist yet while its data is being built, so the handler looks it up by
    // name when tapped. The text is copied because shareString is a reference, while the row is
    // held by reference and must outlive the handler.
    const auto share = [&row, text = *shareString] { shareText(*row.getButtonByName(SHARE_BUTTON_NAME), text); };
    return {okay,
            {.label = StringData::getString("SHARE"),
             .triggeredHandler = row.guarded(share),
             .styleNames = {Theme::SHARE_BUTTON},
             .name = SHARE_BUTTON_NAME}};
}

} // namespace fennimar
