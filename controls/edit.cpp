/*
 * Computes a field's sizes from its bevel and current font without applying them; the caller
 * resizes the field.
 */
#include "controls/edit.h"

#include "controls/native.h"
#include "controls/rules/field.h"

int TEdit::FrameWidth() const { return FieldFrameWidth(tile_bevel_); }

int TEdit::AutoHeight() const { return FieldHeight(TextHeight(*this), tile_bevel_); }
