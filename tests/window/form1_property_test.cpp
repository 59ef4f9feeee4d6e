// Any texts at all in the fields, then a press: the window ends in exactly one of three states.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "controls/application.h"
#include "tests/controls/test_input.h"
#include "window/unit1.h"

namespace {

// Pieces of text a user might paste: numbers of every shape and size, and what breaks them.
std::string RandomText(std::mt19937& random) {
  static const std::vector<std::string> Pieces = {
      "0", "1",  "5", "48",       "50", "65", "999", "123456", "89999", "-",     "+",
      " ", ".",  ",", "E",        "e",  "E9", "E-9", "E99",    "E499",  "E4999", "1E",
      "x", "\t", "١", "\xC2\xA0", "00", "64", "-5",  "1E16",   "9E9",   "."};
  std::uniform_int_distribution<std::size_t> piece(0, Pieces.size() - 1);
  std::uniform_int_distribution<int> count(1, 4);
  std::string text;
  for (int i = count(random); i > 0; --i) text += Pieces[piece(random)];
  return text;
}

// Digits as typed, no more than the field takes (`limit` is one past its largest number); most
// below 65, so that shares are often reachable.
std::string RandomNumber(std::mt19937& random, int limit) {
  std::uniform_int_distribution<int> number(0, limit - 1), coin(0, 1);
  return std::to_string(number(random) % (coin(random) ? 65 : limit));
}

bool IsWholeCountUpToTheCap(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const long count = std::stol(text);
  return count >= 1 && count <= 90000;
}

TEST(Form1Property, EveryPressEndsInOneOfThreeStates) {
  std::vector<std::string> reports;
  Application->OnException = [&](TObject*, const std::exception& error) {
    reports.emplace_back(error.what());
  };
  TForm1 form;
  form.Show();
  std::mt19937 random(4242);
  std::array<int, 3> outcomes{};
  for (int press = 0; press < 3000; ++press) {
    // Every other press has typed numbers only, so that many reach the projection.
    const std::pair<TEdit*, int> fields[] = {
        {form.Edit1, 1000000}, {form.Edit2, 1000}, {form.Edit3, 1000}};
    for (const auto& [edit, limit] : fields)
      edit->SetText(press % 2 == 0 ? RandomNumber(random, limit) : RandomText(random));
    ASSERT_TRUE(form.Button1->Enabled());
    const std::array<std::string, 3> texts{form.Edit1->Text(), form.Edit2->Text(),
                                           form.Edit3->Text()};
    reports.clear();
    ClickControl(*form.Button1);
    const std::array<std::string, 3> after{form.Edit1->Text(), form.Edit2->Text(),
                                           form.Edit3->Text()};
    const bool shown = IsWholeCountUpToTheCap(form.Label1->Caption()) && reports.empty() &&
                       after == texts && form.Button1->Enabled();
    const bool cleared = after[0] == texts[0] && after[1].empty() && after[2].empty() &&
                         !form.Button1->Enabled() && form.Label1->Caption().empty() &&
                         reports.empty();
    const bool reported = reports.size() == 1 && form.Label1->Caption().empty() && after == texts &&
                          form.Button1->Enabled();
    ASSERT_EQ(shown + cleared + reported, 1)
        << "'" << texts[0] << "' '" << texts[1] << "' '" << texts[2] << "' gave '"
        << form.Label1->Caption() << "'" << (reports.empty() ? "" : " and " + reports[0]);
    ++outcomes[shown ? 0 : cleared ? 1 : 2];
  }
  Application->OnException = nullptr;
  for (int outcome : outcomes) EXPECT_GT(outcome, 100) << outcomes[0] << " " << outcomes[1];
}

}  // namespace
