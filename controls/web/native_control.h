#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

// A control's DOM element. A control's element sits in its window's client area; the control
// removes it. Events reach the control through the handlers it registers by event type, each run
// under the application's guard.
class TNativeControl {
 public:
  using Handler = std::function<void(emscripten::val event)>;

  // A new element of the given tag, not yet in the page.
  explicit TNativeControl(const char* tag);
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;
  ~TNativeControl();

  emscripten::val Element() const { return element_; }
  // Where the controls of a window go: the window's client area; the element itself otherwise.
  emscripten::val Client() const { return client_; }
  void SetClient(emscripten::val client) { client_ = std::move(client); }

  // Runs `handler` for every event of `type` that reaches `target` (the element by default),
  // until the control goes: its listeners go with it, the page's and the window's too.
  void Listen(const std::string& type, Handler handler);
  void Listen(emscripten::val target, const std::string& type, Handler handler);

  // Whether entering the control by keyboard selects its text, as for a field.
  bool SelectOnEntry = false;

  // Called by the page's listeners.
  static void Dispatch(int id, int handler, emscripten::val event);

 private:
  int id_;
  emscripten::val element_;
  emscripten::val client_;
  std::vector<Handler> handlers_;
};

// The element that draws `control`.
inline emscripten::val ElementOf(const TControl& control) { return NativeOf(control).Element(); }

// The page's document.
inline emscripten::val Document() { return emscripten::val::global("document"); }

// A length in CSS pixels, as a style takes it.
inline std::string Pixels(int value) { return std::to_string(value) + "px"; }

// A new element of `tag` with the class `class_name`, appended to `parent`.
emscripten::val Child(emscripten::val parent, const char* tag, const char* class_name);
