// A digits-only field of the page after an input method's composition, as Chromium gives one
// (test_input.js): no composition leaves the field refusing what follows, and a composition the
// field refuses, which gives it its text back, notifies no change. And after text typed at once,
// as WebKit gives a dead key with the next key: the digits the user pressed stay.
#include "controls/edit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/form.h"
#include "controls/web/native_control.h"
#include "tests/controls/test_input.h"
#include "tests/controls/web/page_input.h"

using emscripten::val;

namespace {

using Texts = std::vector<std::string>;

struct Composition {
  const char* name;
  // The composition's text at each step, and its final text (none: cancelled).
  Texts steps;
  std::optional<std::string> commit;
  // The field's text after it, and each change notified on the way, from "12".
  std::string text;
  Texts changes;
};

void Compose(TEdit& edit, const Composition& composition) {
  val steps = val::array();
  for (const std::string& step : composition.steps) steps.call<void>("push", step);
  const val commit = composition.commit ? val(*composition.commit) : val::null();
  PageInput().call<void>("compose", ElementOf(edit), steps, commit);
}

TEST(CompositionTest, LeavesTheFieldAsOneThatNeverSawOne) {
  const Composition compositions[] = {
      {"a letter committed", {"я"}, "я", "12", {}},
      {"a letter cancelled", {"я"}, std::nullopt, "12", {}},
      {"a digit turned into a letter", {"7", "я"}, "я", "12", {"127", "12"}},
      {"a dead key's accent then e", {"'"}, "é", "12", {}},
      {"a dead key's accent then a digit", {"'"}, "'1", "121", {"121"}},
      {"a digit committed", {"7"}, "7", "127", {"127"}},
  };
  for (const Composition& composition : compositions) {
    SCOPED_TRACE(composition.name);
    TForm form;
    TEdit& edit = *new TEdit(&form);
    edit.SetNumbersOnly(true);
    Texts changes;
    edit.OnChange = [&](TObject*) { changes.push_back(edit.Text()); };
    ASSERT_TRUE(ShowActive(form));
    TypeKeys(edit, "12");
    changes.clear();
    Compose(edit, composition);
    EXPECT_EQ(edit.Text(), composition.text);
    EXPECT_EQ(changes, composition.changes);
    changes.clear();
    TypeKeys(edit, "3\b");
    EXPECT_EQ(changes, (Texts{composition.text + "3", composition.text}));
    PasteText(edit, "4x");
    TypeKeys(edit, "5a");
    EXPECT_EQ(edit.Text(), "4x5");
  }
}

struct TypedText {
  const char* name;
  std::string text;
  // The field's text after it, from "12" in a field of at most 4 characters.
  std::string result;
};

TEST(TypedTextTest, KeepsTheDigitsADeadKeyCameWith) {
  const TypedText texts[] = {
      {"an accent and a digit", "´3", "123"},
      {"US-International's apostrophe and a digit", "'1", "121"},
      {"a digit raised by a dead key", "¹", "121"},
      {"a digit with a combining mark", "3\u0301", "123"},
      {"an accent alone", "¨", "12"},
      {"an accent and a letter", "´a", "12"},
      {"a letter and a digit", "a3", "12"},
      {"an accent and more digits than there is room for", "´345", "1234"},
  };
  for (const TypedText& typed : texts) {
    SCOPED_TRACE(typed.name);
    TForm form;
    TEdit& edit = *new TEdit(&form);
    edit.SetNumbersOnly(true);
    edit.SetMaxLength(4);
    Texts changes;
    edit.OnChange = [&](TObject*) { changes.push_back(edit.Text()); };
    ASSERT_TRUE(ShowActive(form));
    TypeKeys(edit, "12");
    changes.clear();
    PageInput().call<void>("typeText", ElementOf(edit), typed.text);
    EXPECT_EQ(edit.Text(), typed.result);
    EXPECT_EQ(changes, typed.result == "12" ? Texts{} : Texts{typed.result});
    // The caret stands after what was kept.
    TypeKeys(edit, "\b0");
    EXPECT_EQ(edit.Text(), typed.result.substr(0, typed.result.size() - 1) + "0");
  }
}

}  // namespace
