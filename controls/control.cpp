#include "controls/control.h"

#include "controls/application.h"

TNativeControl& NativeOf(const TControl& control) { return *control.native_; }

void TControl::Notify(const TNotifyEvent& event) {
  if (event) Application->Guard(this, [&] { event(this); });
}
