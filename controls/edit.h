#pragma once

#include <QLineEdit>
#include <string>

#include "controls/control.h"
#include "controls/font.h"

// A one-line entry field. Entering it with the keyboard selects its whole text.
class TEdit final : public QLineEdit, public TControl {
 public:
  explicit TEdit(QWidget* parent);

  std::string Text() const;
  // Raises OnChange, before it returns, only when the text changes.
  void SetText(const std::string& text);

  void SetFont(const TFont& font);
  void SetMaxLength(int length) { setMaxLength(length); }
  // An etched frame, 2 pixels wide, inside the sunken border and directly around the text.
  void SetTileBevel(bool tile_bevel);
  // The height that fits the font: its full character height inside the border and bevel.
  int AutoHeight() const;

  // Typed characters other than digits are ignored; pasted text is not filtered.
  void SetNumbersOnly(bool numbers_only) { numbers_only_ = numbers_only; }

  TNotifyEvent OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The border, and the bevel when there is one, on each side of the text.
  int FrameWidth() const;

  bool numbers_only_ = false;
  bool tile_bevel_ = false;
};
