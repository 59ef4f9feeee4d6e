#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

// The digits-only rule of a field, for every way of typing: on a keyboard, on a phone's on-screen
// keyboard, through an input method or picked from a suggestion. Each edit is judged by the text it
// inserts, and refused before it is made where the browser lets the page cancel it; a typed text
// with a dead key's accent in it gives the field its digits (TypedDigits). An input
// method's composition cannot be cancelled, and some edits are announced only once made: those
// are undone, the field getting back its text and selection from before the edit, or from before
// the composition whose text it shows. Nothing waits for a composition's end: once the page has
// given a field its text back, Chromium may send none, and every later edit would be judged as
// part of a composition long gone.
class TTypingFilter {
 public:
  explicit TTypingFilter(emscripten::val input) : input_(std::move(input)) {}

  // The field entered: an edit that is not announced beforehand gives back the text it has now.
  void Entered();
  // A composition begins or ends: its text, where the field shows it, is the field's own.
  void CompositionBoundary();
  // The beforeinput event: the edit announced, which is cancelled if refused and cancellable.
  void Before(const emscripten::val& event);
  // The input event: the edit made, which is undone if refused. Whether the field's text now
  // differs from its text before the edit.
  bool After(const emscripten::val& event);

 private:
  std::string Value() const;
  void Keep();
  void Restore();
  // Puts a refused typed text's digits in place of the kept selection.
  void PutDigits(const std::string& digits);

  emscripten::val input_;
  // The text before the edit now being made.
  std::string before_;
  // What a refused edit gives back.
  std::string kept_;
  int selection_start_ = 0;
  int selection_end_ = 0;
  // The field shows a composition's text, which was let through so far.
  bool composing_ = false;
  // What the field puts in place of the edit announced, which was not cancelled: the digits kept
  // of a typed text, none when the edit is refused. Nothing when the edit is taken as it is.
  std::optional<std::string> replacement_;
};
