#include "tests/controls/shown_box.h"

#include <gtest/gtest.h>

#include "controls/application.h"
#include "controls/web/native_control.h"
#include "tests/controls/web/page_input.h"

using emscripten::val;

// The box is a modal dialog that leaves the page's event loop running: it is open once `raise`
// returns.
ShownBox ReadErrorBox(const std::function<void()>& raise) {
  raise();
  const val dialog = PageInput().call<val>("readModalDialog");
  if (dialog.isNull()) {
    ADD_FAILURE() << "no modal dialog is open";
    return {};
  }
  ShownBox shown{dialog["caption"].as<std::string>(), dialog["text"].as<std::string>(),
                 dialog["readOut"].as<std::string>(), dialog["icon"].as<bool>()};
  // The dialog's button has the focus.
  PageInput().call<void>("pressKey", std::string("Enter"));
  EXPECT_TRUE(PageInput().call<val>("readModalDialog").isNull()) << "Enter left the box open";
  return shown;
}

// The box needs no window: it is modal to the page.
ShownBox ShowErrorReport(const std::exception& error) {
  return ReadErrorBox([&] { Application->ShowException(error); });
}

// Every window the page shows is active while the page has the focus and no modal dialog holds
// it.
bool IsActive(TForm& form) {
  return form.Visible() && Document().call<bool>("hasFocus") &&
         PageInput().call<val>("readModalDialog").isNull();
}
