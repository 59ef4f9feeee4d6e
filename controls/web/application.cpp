#include "controls/application.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cctype>

#include "controls/keyboard_focus.h"
#include "controls/web/native_control.h"

using emscripten::val;

namespace {

// The program's name, as its executable is named elsewhere; a page has no file name of its own.
constexpr auto ProgramName = "Project1";

}  // namespace

// The error box: a modal alert dialog with the caption, the error icon, the message as plain
// text and an OK button. Closing it gives the focus back to the control that had it.
class TApplication::Native {
 public:
  Native() : box("dialog") {
    val dialog = box.Element();
    dialog.set("className", "error-box");
    dialog.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
    dialog.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    dialog.call<void>("setAttribute", std::string("aria-labelledby"), std::string("error-caption"));
    dialog.call<void>("setAttribute", std::string("aria-describedby"), std::string("error-text"));
    caption = Child(dialog, "div", "caption-bar");
    caption.set("id", "error-caption");
    val body = Child(dialog, "div", "error-body");
    Child(body, "span", "error-icon")
        .call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
    text = Child(body, "p", "error-text");
    text.set("id", "error-text");
    // A form of method "dialog" closes the dialog when its button is pressed.
    val form = Child(dialog, "form", "error-buttons");
    form.set("method", "dialog");
    Child(form, "button", "button").set("textContent", "OK");
    box.Listen("close", [this](val) {
      if (!owner_focus.isNull() && !owner_focus.isUndefined()) owner_focus.call<void>("focus");
    });
    Document()["body"].call<void>("append", dialog);
  }

  TNativeControl box;
  val caption = val::null();
  val text = val::null();
  val owner_focus = val::null();
};

TApplication::TApplication(int& /*argc*/, char** /*argv*/) {
  Application = this;
  native_.reset(new Native);
  title_ = ApplicationTitle(ProgramName);
}

void TApplication::NativeDeleter::operator()(Native* native) const { delete native; }

// The page's event loop runs the program from here on: main leaves without destroying what it
// made, which the page's listeners go on using. The first focus forces the page's first style and
// layout, so it waits for a task of its own rather than lengthening start-up's; the page says it
// is ready in a later task still (start.js).
int TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    emscripten_set_timeout(
        [](void* form) { MoveFocusAlongOrder(*static_cast<TForm*>(form), true); }, 0, main);
  }
  emscripten_exit_with_live_runtime();
  return 0;
}

void TApplication::ShowException(const std::exception& error) {
  native_->owner_focus = Document()["activeElement"];
  native_->caption.set("textContent", title_);
  native_->text.set("textContent", ErrorReportDisplayText(error));
  native_->box.Element().call<void>("showModal");
}
