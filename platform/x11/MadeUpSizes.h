#pragma once

#include <QAbstractNativeEventFilter>

namespace rechnomat::platform::x11 {

// Any program on an X display can send a window a made-up ConfigureNotify,
// which the toolkit takes as the window's new geometry. A window manager's
// own made-up notices tell a window where its frame moved it and carry the
// window's size and place as the X server has them; one with another size
// or place is dropped here before the toolkit sees it.
class TMadeUpSizeFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace rechnomat::platform::x11
