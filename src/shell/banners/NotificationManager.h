#pragma once

#include "platform/core/Instances.h"
#include "shell/Layer.h"
#include "shell/banners/BaseNotification.h"

namespace fennimar {

/// The layer of the banners, between the application state and the popups. Banners overlap, each keeps its own time,
/// and a change of state leaves them be.
class NotificationManager : public Single<NotificationManager, Layer<BaseNotification>> {
public:
    void push(Ref<BaseNotification> notification);

    using Layer::pop;
    /// At once, without the slide.
    BaseNotification* pop(BaseNotification* notification) override;
};

} // namespace fennimar
