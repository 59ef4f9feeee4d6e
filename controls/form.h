#pragma once

#include <QWidget>
#include <string>

#include "controls/control.h"
#include "controls/font.h"

// A top-level window. Its controls are its Qt children and live as long as it does.
class TForm : public QWidget, public TControl {
 public:
  TForm();

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The size of the area inside the frame, whatever the frame.
  void SetClientSize(int width, int height);
  void SetColor(const TColor& color);
  void SetFont(const TFont& font) { ApplyFont(*this, font, QPalette::WindowText); }

 protected:
  // A window activated with no control focused gives the focus to its first control.
  bool event(QEvent* event) override;

 private:
  void FocusFirstControl();
};
