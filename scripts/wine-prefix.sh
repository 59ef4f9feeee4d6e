# Sourced by the scripts that run Windows programs under Wine: makes the Wine prefix $WINEPREFIX
# once (its first start takes several seconds) and exports WINEDEBUG. Wine writes to files here,
# never into a pipe, which its lingering server would hold open.
#   prepare_wine_prefix [without-tahoma]
# The prefix holds Wine's own Tahoma and Marlett (fonts-wine), as Windows has them, so that the
# window font measures as it does there and the title bars' buttons are drawn; this Wine finds
# them only in the prefix's Fonts folder. With without-tahoma the system picks another face for
# "Tahoma", as on a Windows machine without it.
prepare_wine_prefix() {
  export WINEDEBUG=-all
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1
    # The window's other faces are Windows fonts; these stand in for them here, as on a Windows
    # machine without them the system would pick its own.
    local face
    for face in "Monotype Corsiva=Z003" "Times New Roman=Liberation Serif"; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /t REG_SZ \
        /d "${face#*=}" /f >>"$WINEPREFIX/wineboot.log" 2>&1
    done
    wineserver -w
  fi
  local fonts=(marlett.ttf)
  [ "${1:-}" = without-tahoma ] || fonts+=(tahoma.ttf tahomabd.ttf)
  local font
  for font in "${fonts[@]}"; do
    [ -f "$WINEPREFIX/drive_c/windows/Fonts/$font" ] ||
      cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
}
