/*
 * Lists a control with its window while it lives and runs its handlers under the application's
 * guard.
 */
#include "controls/control.h"

#include <algorithm>

#include "controls/application.h"
#include "controls/form.h"
#include "controls/native.h"

TControl::TControl(TForm* parent, TNativeOwner native)
    : parent_(parent), native_(std::move(native)) {
  if (parent_ != nullptr) {
    parent_->controls_.push_back(this);
    parent_->tab_order_.push_back(this);
  }
  AttachNative(*this, parent_);
}

TControl::~TControl() {
  if (parent_ == nullptr) return;
  // The window's destructor deletes the last listed control until none is left, so a control that
  // stayed listed would be deleted twice.
  std::erase(parent_->controls_, this);
  std::erase(parent_->tab_order_, this);
}

TNativeControl& NativeOf(const TControl& control) { return *control.native_; }

void TControl::Notify(const TNotifyEvent& event) {
  // An unset handler is skipped, since calling an empty std::function throws.
  if (event) Application->Guard(this, [&] { event(this); });
}
