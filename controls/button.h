#pragma once

#include <string>

#include "controls/control.h"
#include "controls/font.h"

// A push button that is neither default nor cancel: only keys pressed while it has the focus
// press it, Space or a plain Enter; the arrow keys move the focus along the keyboard order.
class TButton final : public TControl {
 public:
  explicit TButton(TForm* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // A standard push button draws its caption in the system's button-text colour, whatever
  // colour the font names.
  void SetFont(const TFont& font);

  TNotifyEvent OnClick;
};
