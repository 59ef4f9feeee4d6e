#pragma once

#include <string>

#include "controls/control.h"
#include "controls/font.h"

// Where a field's text stands.
enum class TAlignment { taLeftJustify, taCenter };

// A one-line entry field. Entering it with the keyboard selects its whole text.
class TEdit final : public TControl {
 public:
  explicit TEdit(TForm* parent);

  std::string Text() const;
  // Raises OnChange, before it returns, only when the text changes.
  void SetText(const std::string& text);

  void SetFont(const TFont& font);
  void SetAlignment(TAlignment alignment);
  // Typed and pasted text is cut to this many characters.
  void SetMaxLength(int length);
  // An etched frame inside the sunken border and directly around the text (rules/field.h).
  void SetTileBevel(bool tile_bevel);
  // The border, and the bevel when there is one, on each side of the text.
  int FrameWidth() const;
  // The height that fits the font: its full line height inside the border and bevel.
  int AutoHeight() const;

  // Typed characters other than digits are ignored; pasted text is not filtered.
  void SetNumbersOnly(bool numbers_only);

  TNotifyEvent OnChange;

 private:
  bool tile_bevel_ = false;
};
