#pragma once

#include <QWidget>
#include <string>

#include "controls/control.h"
#include "controls/font.h"

// A top-level window. Its controls are its Qt children and live as long as it does.
class TForm : public QWidget, public TControl {
 public:
  // Layouts and font heights are given for this density.
  static constexpr int DesignedPixelsPerInch = 96;

  TForm();

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The size of the area inside the frame, whatever the frame.
  void SetClientSize(int width, int height);
  void SetColor(const TColor& color);
  // The window's own font; its height is converted to the screen's density.
  void SetFont(const TFont& font);

  // Scales the window once for a screen whose density is not the one the layout was made for:
  // when the window font's text height there differs from `designed_text_height`, every
  // control's edges and font, and the client area, are scaled by the ratio of the two heights.
  void ScaleForScreen(int designed_text_height);

 protected:
  // A window activated with no control focused gives the focus to its first control.
  bool event(QEvent* event) override;

 private:
  void FocusFirstControl();
};
