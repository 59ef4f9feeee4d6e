#pragma once

#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/font.h"

// A top-level window. It owns the controls created with it as their parent and destroys them
// with itself.
class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The size of the area inside the frame, whatever the frame.
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetColor(const TColor& color);
  // The window's own font; its height, given for 96 pixels per inch, is converted to the
  // screen's density.
  void SetFont(const TFont& font);

  // The keyboard order: Tab visits these controls in turn, Shift+Tab the other way round. Until
  // the window is given one, it is the order the controls were made in.
  void SetTabOrder(const std::vector<TControl*>& order);
  const std::vector<TControl*>& TabOrder() const { return tab_order_; }

  // Scales the window once for a screen whose density is not the one the layout was made for:
  // when the window font's text height there differs from `designed_text_height`, every
  // control's edges and font (its size in points), and the client area, are scaled by the ratio
  // of the two heights; a field's height then follows its font again.
  void ScaleForScreen(int designed_text_height);

  void Show();
  bool Visible() const;
  // Closes the window; closing the main window ends the application's run.
  void Close();

 private:
  friend class TControl;

  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_order_;
};
