#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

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

class TForm;
// What draws a control on the screen; each backend defines it (a Qt widget, a Win32 window).
class TNativeControl;
// Deletes a native where the backend defines it.
struct TNativeDeleter {
  void operator()(TNativeControl* native) const;
};
// A control's native, owned by the control it is given to.
using TNativeOwner = std::unique_ptr<TNativeControl, TNativeDeleter>;
// Makes a native of the backend's type `Native` for a control to own.
template <class Native, class... Arguments>
TNativeOwner MakeNative(Arguments&&... arguments) {
  return TNativeOwner(new Native(std::forward<Arguments>(arguments)...));
}

// What every control offers, whatever draws it. Texts are UTF-8. Coordinates are pixels in the
// parent window's client area.
class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  void SetBounds(int left, int top, int width, int height);
  // Moves the control and keeps its size.
  void SetPosition(int left, int top);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  bool Enabled() const;
  // A focused control that is disabled leaves the focus on its window, not on its neighbour.
  void SetEnabled(bool enabled);

  // Whether the control has the keyboard focus. A window has it itself only when none of its
  // controls does.
  bool Focused() const;
  // Gives the control the keyboard focus as the program does, not as the keyboard does: a
  // field's text stays as it is, not selected.
  void SetFocus();

  void SetCursor(TCursor cursor);

  // What a screen reader announces for the control.
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);

  // The backend's side of the control.
  friend TNativeControl& NativeOf(const TControl& control);

 protected:
  // A control with a parent window is owned by it and destroyed with it; create it with new.
  TControl(TForm* parent, TNativeOwner native);

  // Calls the handler, if any, under the application's guard: an error it raises is reported
  // there and goes no further.
  void Notify(const TNotifyEvent& event);

 private:
  TForm* parent_;
  TNativeOwner native_;
};
