# shellcheck shell=bash disable=SC2154
# Sourced by wine-run. Owns the Wine prefix: the template made once per build tree,
# a run's clone of it, a lasting --prefix made ready, and the prefix as a Wine started
# again must find it. Uses wine-run's $template, $loader and $wineserver, and for a
# Wine started again the run's $state and $prefix.

# Debian's Wine 8 looks for its own fonts in "<data dir>\../fonts", a name its
# file lookup never matches (the forward slash is no separator there), so a
# prefix sees only fontconfig's DejaVu and dialogs miss Tahoma, MS Sans Serif
# and Marlett (close boxes drawn as "r"). The Windows Fonts folder is always
# scanned: put Wine's fonts there.
wine_fonts=/usr/share/wine/fonts
add_wine_fonts() {
  local fonts="$1/drive_c/windows/Fonts"
  [[ -f "$fonts/marlett.ttf" || ! -d "$wine_fonts" ]] && return 0
  mkdir -p "$fonts"
  cp -p "$wine_fonts"/* "$fonts/"
}

# One step of making the template; a step that fails says so with what it printed, since
# the run that makes the template is otherwise the first test's and says nothing.
template_step() {
  local log="$template.log"
  WINEPREFIX="$template" "$@" >"$log" 2>&1 && return 0
  echo "wine-run: making the Wine template failed at: $*" >&2
  cat "$log" >&2
  exit 1
}

make_template() {
  mkdir -p "$(dirname "$template")"
  exec 9>"$template.lock"
  flock 9
  if [[ ! -f "$template/.ready" ]]; then
    rm -rf "$template"
    template_step "$loader" wineboot -i
    # One virtual desktop: Wine draws window frames and a taskbar with the
    # notification area, which a bare Xvfb has no window manager for.
    template_step "$loader" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    template_step "$loader" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x900 /f
    # A crashing program prints its backtrace and ends instead of waiting on a
    # crash dialog that nobody answers until the test's time limit.
    template_step "$loader" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    template_step "$wineserver" -w
    touch "$template/.ready"
  fi
  add_wine_fonts "$template"
  flock -u 9
  exec 9>&-
}

# Registry files are rewritten by the server: give each clone its own copies.
clone_template() {
  local into="$1"
  mkdir -p "$into"
  cp -al "$template/." "$into/"
  local reg
  for reg in system.reg user.reg userdef.reg; do
    rm -f "$into/$reg"; cp "$template/$reg" "$into/$reg"
  done
  rm -f "$into/.ready"
}

# A Wine started again must find the machine a first try finds. Wine's server does not
# save a key that has no values and only volatile sub-keys: NetworkCards, which the
# NDIS driver fills with volatile keys at every start, is lost when a server ends, and
# the next start's driver makes it again as volatile, where a program can create no
# lasting key. So the run's own prefix is cloned again from the template, and a lasting
# one gets that key back while no server runs.
lasting_keys_lost_by_wine=('Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards')
restore_keys_lost_by_wine() {
  local registry="$1/system.reg" key
  for key in "${lasting_keys_lost_by_wine[@]}"; do
    grep -qF "[$key]" "$registry" || printf '\n[%s] %s\n' "$key" "$(date +%s)" >>"$registry"
  done
}
start_wine_again() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
  if [[ -f "$state/own-prefix" ]]; then
    rm -rf "$prefix"
    clone_template "$prefix"
  else
    restore_keys_lost_by_wine "$prefix"
  fi
}

# A lasting --prefix: made from the template the first time, given what a run needs after.
ready_lasting_prefix() {
  local lasting="$1"
  if [[ ! -f "$lasting/system.reg" ]]; then
    clone_template "$lasting"
  else
    add_wine_fonts "$lasting"
    restore_keys_lost_by_wine "$lasting"
  fi
}
