#pragma once

#include <vector>

#include "platform/core/Instances.h"
#include "shell/Layer.h"
#include "shell/popups/BasePopup.h"

namespace fennimar {

/// The topmost layer: the stack of popups. Removing one from outside runs none of its close callbacks.
///
///     PopupManager::Instance().push(make<Popup_BasicError>(title, message));
///     PopupManager::Instance().popType<Popup_Profile>();
class PopupManager : public Single<PopupManager, Layer<BasePopup>> {
public:
    static constexpr Event<> POPUP_ADDED{"onPopupAdded"};
    static constexpr Event<> POPUP_REMOVED{"onPopupRemoved"};

    /// Builds the popup and shows it on top. While the on-screen keyboard is up it waits instead, unseen by the
    /// lookups, until some popup is removed; the one that has waited longest then ends on top.
    void push(Ref<BasePopup> popup);

    /// Pushes a new `T` unless one is open already.
    template <class T, class... Arguments>
    void pushOnce(Arguments&&... arguments) {
        if (!containsType<T>()) push(make<T>(std::forward<Arguments>(arguments)...));
    }

    using Layer::pop;
    /// Also takes back a popup that is still waiting.
    BasePopup* pop(BasePopup* popup) override;

protected:
    void onDispose() override;

private:
    void show(BasePopup& popup);
    void removePopup(BasePopup& popup);
    void processQueue();
    /// Hides the popups that a full-screen popup above them covers, so that none shows through a veil above it.
    void restack();

    std::vector<Ref<BasePopup>> _queue;
};

} // namespace fennimar
