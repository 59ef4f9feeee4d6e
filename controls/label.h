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
};
