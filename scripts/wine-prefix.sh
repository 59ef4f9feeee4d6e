# Sourced by the scripts that run Windows programs under Wine: makes the Wine prefix $WINEPREFIX
# once (its first start takes several seconds) and exports WINEDEBUG. Wine writes to files here,
# never into a pipe, which its lingering server would hold open.
#   prepare_wine_prefix [without-tahoma|without-machine-fonts|dpi=N]
# The prefix holds Wine's own Tahoma and Marlett (fonts-wine), as Windows has them, so that the
# window font measures as it does there and the title bars' buttons are drawn; this Wine finds
# them only in the prefix's Fonts folder. With without-tahoma the system picks another face for
# "Tahoma", as on a Windows machine without it. With without-machine-fonts the prefix sees none
# of this machine's fonts, only its own, as a stock Windows has none of them: Wine reads them
# through Fontconfig and keeps those it has once seen, so FONTCONFIG_FILE names an empty
# configuration (exported here) for every run of Wine in such a prefix, from its first. With
# dpi=N the screen's density is N pixels per inch (LogPixels), as at 125 % (120) or 150 % (144)
# display scaling.
prepare_wine_prefix() {
  export WINEDEBUG=-all
  if [ "${1:-}" = without-machine-fonts ]; then
    FONTCONFIG_FILE=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/wine-no-machine-fonts.conf
    export FONTCONFIG_FILE
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1
    # Windows has "Times New Roman" and Wine has not: the free face of the same metrics stands in
    # for it here. "Monotype Corsiva", which Windows lacks too, needs nothing: the program
    # carries its own stand-in.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Times New Roman" /t REG_SZ \
      /d "Liberation Serif" /f >>"$WINEPREFIX/wineboot.log" 2>&1
    if [[ "${1:-}" == dpi=* ]]; then
      wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${1#dpi=}" /f \
        >>"$WINEPREFIX/wineboot.log" 2>&1
    fi
    wineserver -w
  fi
  local fonts=(/usr/share/wine/fonts/marlett.ttf)
  [ "${1:-}" = without-tahoma ] ||
    fonts+=(/usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf)
  [ "${1:-}" != without-machine-fonts ] ||
    fonts+=(/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf)
  local font
  for font in "${fonts[@]}"; do
    [ -f "$WINEPREFIX/drive_c/windows/Fonts/${font##*/}" ] ||
      cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
}

# Keeps the prefix's server and Wine's own services running until `wineserver -k`. The first
# program in an idle prefix starts those services, which inherit its output and outlive it: a
# test whose output is read to its end would wait for them. Started here, they write nowhere.
#   keep_wine_running PREFIX
keep_wine_running() {
  local settings=(WINEPREFIX="$1" WINEDEBUG=-all)
  [[ "$1" != *without-machine-fonts ]] ||
    settings+=(FONTCONFIG_FILE="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/wine-no-machine-fonts.conf")
  env "${settings[@]}" wineserver -p
  env "${settings[@]}" wine cmd /c exit </dev/null >/dev/null 2>&1
}
