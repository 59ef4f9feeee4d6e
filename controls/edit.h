#pragma once

#include <QLineEdit>
#include <string>

#include "controls/control.h"
#include "controls/font.h"

// A one-line entry field.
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
  // Entering the field with the keyboard selects its whole text.
  void SetAutoSelect(bool auto_select) { auto_select_ = auto_select; }

  TNotifyEvent OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool numbers_only_ = false;
  bool auto_select_ = true;
  bool tile_bevel_ = false;
};
