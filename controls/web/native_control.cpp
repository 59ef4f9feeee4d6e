#include "controls/web/native_control.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <unordered_map>

#include "controls/application.h"

using emscripten::val;

namespace {

// The controls alive now, by the number their listeners name them with.
std::unordered_map<int, TNativeControl*>& Registry() {
  static std::unordered_map<int, TNativeControl*> registry;
  return registry;
}

int next_id = 1;

}  // namespace

// A listener that hands the event to the control numbered `id`, to its handler numbered
// `handler`, kept with the control's others so that they go with the control (BattlesUnlisten).
EM_JS(void, BattlesListen, (emscripten::EM_VAL target, int id, int handler, const char* type), {
  const element = Emval.toValue(target);
  const name = UTF8ToString(type);
  const handle = function(event) { Module.BattlesDispatch(id, handler, event); };
  element.addEventListener(name, handle);
  Module.battlesListeners = Module.battlesListeners || new Map();
  const listeners = Module.battlesListeners.get(id) || [];
  listeners.push({target : element, type : name, handle : handle});
  Module.battlesListeners.set(id, listeners);
});

// Removes every listener of the control numbered `id`, the window's and the page's among them.
EM_JS(void, BattlesUnlisten, (int id), {
  const listeners = Module.battlesListeners && Module.battlesListeners.get(id);
  if (!listeners) return;
  for (const listener of listeners)
    listener.target.removeEventListener(listener.type, listener.handle);
  Module.battlesListeners.delete(id);
});

TNativeControl::TNativeControl(const char* tag)
    : id_(next_id++),
      element_(Document().call<val>("createElement", std::string(tag))),
      client_(element_) {
  Registry()[id_] = this;
}

TNativeControl::~TNativeControl() {
  BattlesUnlisten(id_);
  Registry().erase(id_);
  element_.call<void>("remove");
}

void TNativeControl::Listen(const std::string& type, Handler handler) {
  Listen(element_, type, std::move(handler));
}

void TNativeControl::Listen(val target, const std::string& type, Handler handler) {
  handlers_.push_back(std::move(handler));
  BattlesListen(target.as_handle(), id_, static_cast<int>(handlers_.size()) - 1, type.c_str());
}

void TNativeControl::Dispatch(int id, int handler, val event) {
  const auto found = Registry().find(id);
  if (found == Registry().end()) return;
  TNativeControl& control = *found->second;
  Application->Guard(Application, [&] { control.handlers_.at(handler)(event); });
}

val Child(val parent, const char* tag, const char* class_name) {
  val child = Document().call<val>("createElement", std::string(tag));
  child.set("className", std::string(class_name));
  parent.call<void>("append", child);
  return child;
}

EMSCRIPTEN_BINDINGS(battles_controls) {
  emscripten::function("BattlesDispatch", &TNativeControl::Dispatch);
}
