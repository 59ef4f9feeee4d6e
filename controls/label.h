#pragma once

#include <string>

#include "controls/control.h"
#include "controls/font.h"

// A caption drawn on its parent's background. It takes no focus and no input, and sizes itself
// to its text on one line, growing to the right; an empty caption is measured as one blank.
class TLabel final : public TControl {
 public:
  explicit TLabel(TForm* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);

  // Refits the label to its caption, as after a change of font.
  void FitToCaption();

  // Makes the caption a label of `control` for screen readers: they read it as the control's
  // label, and the control as the caption's subject. A control may have several captions,
  // read in the order they were given.
  // A label with no accessible name of its own is named by its caption, and a screen reader
  // hears of every change of it.
  void SetLabelFor(TControl& control);
};
