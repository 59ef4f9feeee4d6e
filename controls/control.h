#pragma once

#include <functional>
#include <string>

class QWidget;

// The root of everything that can raise an event; handlers receive the sender as one.
class TObject {
 public:
  virtual ~TObject() = default;
};

// A notification handler: called with the control that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a handler method of `owner` as a notification.
template <class Owner>
TNotifyEvent NotifyEvent(Owner* owner, void (Owner::*handler)(TObject*)) {
  return [owner, handler](TObject* sender) { (owner->*handler)(sender); };
}

// Mouse pointers by their platform names.
enum class TCursor { crArrow, crNoDrop, crIBeam };

// What every control offers, whatever Qt widget draws it. Texts are UTF-8.
class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  bool Enabled() const;
  // A focused control that is disabled leaves the focus on its window, not on its neighbour.
  void SetEnabled(bool enabled);

  void SetCursor(TCursor cursor);

 protected:
  explicit TControl(QWidget& widget) : widget_(widget) {}

  // Calls the handler, if any, under the application's guard: an error it raises is reported
  // there and goes no further.
  void Notify(const TNotifyEvent& event);

 private:
  QWidget& widget_;
};
