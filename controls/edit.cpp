#include "controls/edit.h"

#include "controls/native.h"

int TEdit::FrameWidth() const { return BorderWidth + (tile_bevel_ ? BevelWidth : 0); }

int TEdit::AutoHeight() const { return TextHeight(*this) + 2 * FrameWidth(); }
