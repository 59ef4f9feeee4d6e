# Sourced by the scripts that run Windows programs under Wine: makes the Wine prefix $WINEPREFIX
# once (its first start takes several seconds) and exports WINEDEBUG. Wine writes to files here,
# never into a pipe, which its lingering server would hold open.
prepare_wine_prefix() {
  export WINEDEBUG=-all
  [ -f "$WINEPREFIX/system.reg" ] && return
  mkdir -p "$WINEPREFIX"
  wine wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1
  # The window's faces are Windows fonts; these stand in for them here, as on a Windows machine
  # without them the system would pick its own.
  local face
  for face in "Monotype Corsiva=Z003" "Times New Roman=Liberation Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /t REG_SZ \
      /d "${face#*=}" /f >>"$WINEPREFIX/wineboot.log" 2>&1
  done
  wineserver -w
}
