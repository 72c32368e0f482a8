/*
 * Puts banners on their layer and takes them off again.
 */
#include "shell/banners/NotificationManager.h"

namespace fennimar {

void NotificationManager::push(Ref<BaseNotification> notification) {
    if (!notification || isDisposed()) return;
    // The banner is built before it is added, and only slides in once it has a parent.
    notification->init();
    addChild(notification);
    notification->animateIn();
}

BaseNotification* NotificationManager::pop(BaseNotification* notification) {
    if (!notification || notification->parent() != this) return nullptr;
    notification->dispose();
    return notification;
}

} // namespace fennimar
