# Sourced by the scripts that take the program's pictures (scripts/screenshot.sh,
# scripts/test-web.sh --screenshot). A picture drawn again seldom has the same bytes (a PNG
# carries the time it was written), so a tracked picture is replaced only when a pixel differs
# and a checkout stays clean when nothing changed. Needs ImageMagick (compare, identify).
#   save_picture NEW OUTPUT
picture_size() { identify -format %wx%h "$1" 2>/dev/null; }
save_picture() {
  # compare exits 0 for the same pixels; given pictures of two sizes it looks for the smaller in
  # the larger, so the sizes are compared first.
  if [ -f "$2" ] && [ "$(picture_size "$1")" = "$(picture_size "$2")" ] &&
    compare -metric AE "$1" "$2" null: 2>/dev/null; then
    echo "$2 is unchanged: not a pixel differs"
  else
    mkdir -p "$(dirname "$2")"
    cp "$1" "$2"
    echo "saved $2"
  fi
}
