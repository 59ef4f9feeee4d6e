#include "controls/control.h"

#include "controls/application.h"

void TControl::Notify(const TNotifyEvent& event) {
  if (event) Application->Guard(this, [&] { event(this); });
}
