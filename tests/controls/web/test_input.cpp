#include "tests/controls/test_input.h"

#include <emscripten.h>

#include <memory>

#include "controls/application.h"
#include "controls/web/native_control.h"
#include "tests/controls/web/page_input.h"

using emscripten::val;

namespace {

// Each character as the browser names its key.
std::string KeyName(char key) {
  switch (key) {
    case '\b':
      return "Backspace";
    case '\t':
      return "Tab";
    case '\r':
      return "Enter";
  }
  return std::string(1, key);
}

void FocusIfNeeded(TControl& control) {
  if (!control.Focused()) control.SetFocus();
}

void RunPosted(void* action_address) {
  const std::unique_ptr<std::function<void()>> action(
      static_cast<std::function<void()>*>(action_address));
  Application->Guard(Application, *action);
}

}  // namespace

// The window shown, then the page activated, as when the user comes back to it.
bool ShowActive(TForm& form) {
  form.Show();
  PageInput().call<void>("switchAwayAndBack");
  return form.Visible() && Document().call<bool>("hasFocus");
}

void TypeKeys(TControl& control, std::string_view keys) {
  FocusIfNeeded(control);
  for (const char key : keys) PageInput().call<void>("pressKey", KeyName(key));
}

void PressKey(Key key, KeyModifiers held) {
  // In the order of Key's members.
  static constexpr const char* KeyNames[] = {
      "Unidentified", "Tab",     "Enter",      " ",         "Escape",
      "ArrowLeft",    "ArrowUp", "ArrowRight", "ArrowDown",
  };
  val modifiers = val::object();
  modifiers.set("shiftKey", held.Shift);
  modifiers.set("ctrlKey", held.Control);
  modifiers.set("altKey", held.Alt);
  modifiers.set("metaKey", held.Meta);
  PageInput().call<void>("pressKey", std::string(KeyNames[static_cast<int>(key)]), modifiers);
}

void PasteText(TEdit& edit, const std::string& text) {
  FocusIfNeeded(edit);
  const val field = ElementOf(edit);
  field.call<void>("select");
  PageInput().call<void>("paste", field, text);
}

void ClickControl(TControl& control) { PageInput().call<void>("click", ElementOf(control)); }

// The page's event loop runs it as a task of its own, after the one running now.
void PostAction(std::function<void()> action) {
  emscripten_async_call(RunPosted, new std::function<void()>(std::move(action)), 0);
}
