#!/usr/bin/env bash
# The command line: an argument the game does not know is answered on
# standard error with the usage and status 2, before the terminal is
# touched; -h is --help; --version names the game's version and the
# build's; messages follow the locale's character set.
source "$(dirname "$0")/lib.sh"

source_dir="${BOLANOVA_SOURCE_DIR:-$E2E_ROOT}"

# Unknown arguments, off a terminal: status 2 comes before the refusal to
# run without one (status 1), and nothing goes to standard output.
for args in "--som" "-x" "x" "-SOUND" "-soundx" "-help" "-sound x" "x -sound" "--help --som"; do
  read -ra argv <<<"$args"
  bad="${argv[0]}"
  [[ "$bad" == -sound || "$bad" == --help ]] && bad="${argv[1]}"
  status=0
  "$BOLANOVA_BIN" "${argv[@]}" </dev/null >out.txt 2>err.txt || status=$?
  [[ "$status" == 2 ]] || fail "$args: status $status"
  [[ ! -s out.txt ]] || fail "$args: wrote to standard output: $(cat out.txt)"
  [[ "$(sed -n 1p err.txt)" == "bolanova: argumento desconhecido: \"$bad\"" ]] || fail "$args: $(cat err.txt)"
  [[ "$(sed -n 2,3p err.txt)" == "Utilização: bolanova [-sound] [--extras] [--screen-reader[=completo]]
                    [--relato] [--desktop]" ]] || fail "$args: no usage: $(cat err.txt)"
  grep -qF -- "-sound, --sound" err.txt || fail "$args: the usage lacks the switches: $(cat err.txt)"
done

# On a terminal: the message stays on the normal screen, which the game
# never took over, and the terminal is as it was.
for argument in --som -x; do
  # A fresh server for each: lib.sh's tm uses the socket.
  # shellcheck disable=SC2034
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  start_game_in_shell "$argument"
  wait_for "exit status"
  screen_text | grep -qx "exit status 2" || fail "$argument: not status 2"
  screen_text | grep -qx "terminal modes restored" || fail "$argument: the terminal modes changed"
  [[ "$(screen_row 1)" == "bolanova: argumento desconhecido: \"$argument\"" ]] || fail "$argument: row 1 is \"$(screen_row 1)\""
  [[ "$(screen_row 2)" == "Utilização: bolanova [-sound] [--extras] [--screen-reader[=completo]]" ]] || fail "$argument: row 2 is \"$(screen_row 2)\""
  [[ "$(screen_row 3)" == "                    [--relato] [--desktop]" ]] || fail "$argument: row 3 is \"$(screen_row 3)\""
  [[ "$(terminal_flags)" == "0 1 0" ]] || fail "$argument: the terminal was left with flags $(terminal_flags)"
  tm kill-server
done

# -h is --help.
"$BOLANOVA_BIN" --help </dev/null >help.txt
"$BOLANOVA_BIN" -h </dev/null >h.txt
cmp -s help.txt h.txt || fail "-h differs from --help"

# --version: the version on the screens, then the build's own, which is
# git describe of the source tree when it is a git checkout.
"$BOLANOVA_BIN" --version </dev/null >version.txt
if described="$(git -C "$source_dir" describe --tags --always 2>/dev/null)" && [[ -e "$source_dir/.git" ]]; then
  grep -qxE "Bolanova 1\.1 \(${described//./\\.}(-dirty)?\)" version.txt || fail "--version says \"$(cat version.txt)\", not 1.1 and $described"
else
  grep -qx "Bolanova 1\.1" version.txt || fail "--version says \"$(cat version.txt)\""
fi
[[ "$(wc -l <version.txt)" == 1 ]] || fail "--version wrote more than a line"

# The locale: UTF-8 as written where it is UTF-8, the screen's ASCII
# stand-ins where it is not. No byte outside ASCII reaches a C terminal.
LC_ALL=C LANG=C "$BOLANOVA_BIN" --help </dev/null >help-c.txt
grep -q "^Utilizacao: bolanova \[-sound\] \[--extras\] \[--screen-reader\[=completo\]\]$" help-c.txt || fail "--help in the C locale: $(head -1 help-c.txt)"
grep -q "tacticas, 3 outras equipas, 4 classificacao" help-c.txt || fail "--help in the C locale lacks its stand-ins"
! LC_ALL=C grep -q '[^[:print:][:space:]]' help-c.txt || fail "--help in the C locale holds bytes that are not ASCII"
grep -q "^Utilização: bolanova \[-sound\] \[--extras\] \[--screen-reader\[=completo\]\]$" help.txt || fail "--help in a UTF-8 locale: $(head -1 help.txt)"
grep -q -- "^  --screen-reader=completo  o mesmo, sem resumos" help.txt || fail "--help has no entry for --screen-reader=completo"
[[ "$(wc -l <help-c.txt)" == "$(wc -l <help.txt)" ]] || fail "the C locale's --help has other lines"
# Either fits a terminal of 80 columns.
for f in help.txt help-c.txt; do
  widest="$(LC_ALL=C.UTF-8 wc -L <"$f")"
  ((widest <= 80)) || fail "$f has lines wider than 80 columns: $(LC_ALL=C.UTF-8 grep -E '.{81}' "$f")"
done
status=0
LC_ALL=C LANG=C "$BOLANOVA_BIN" </dev/null 2>err.txt || status=$?
[[ "$status" == 1 && "$(cat err.txt)" == "bolanova: a entrada e a saida padrao tem de ser um terminal" ]] ||
  fail "in the C locale: status $status, \"$(cat err.txt)\""
status=0
LC_ALL=C LANG=C "$BOLANOVA_BIN" --sóm </dev/null 2>err.txt || status=$?
[[ "$status" == 2 ]] || fail "--sóm: status $status"
[[ "$(sed -n 1,3p err.txt)" == $'bolanova: argumento desconhecido: "--som"\nUtilizacao: bolanova [-sound] [--extras] [--screen-reader[=completo]]\n                    [--relato] [--desktop]' ]] ||
  fail "--sóm in the C locale: $(cat err.txt)"

# A help or version that cannot be written (a full disk, a closed standard
# output) is told on standard error, in the locale's character set, with
# status 1.
cases=(
  "--help|/dev/full|a ajuda não foi escrita: não há espaço livre no disco"
  "--version|/dev/full|a versão não foi escrita: não há espaço livre no disco"
  "-h|closed|a ajuda não foi escrita: a saída padrão não está aberta para escrita"
  "--version|closed|a versão não foi escrita: a saída padrão não está aberta para escrita"
)
for c in "${cases[@]}"; do
  IFS='|' read -r argument target expected <<<"$c"
  for locale in C.UTF-8 C; do
    status=0
    if [[ "$target" == closed ]]; then
      LC_ALL="$locale" "$BOLANOVA_BIN" "$argument" </dev/null 2>err.txt >&- || status=$?
    else
      LC_ALL="$locale" "$BOLANOVA_BIN" "$argument" </dev/null 2>err.txt >"$target" || status=$?
    fi
    want="bolanova: $expected"
    [[ "$locale" == C ]] && want="$(iconv -f UTF-8 -t ASCII//TRANSLIT <<<"$want")"
    [[ "$status" == 1 ]] || fail "$argument >$target ($locale): status $status"
    [[ "$(cat err.txt)" == "$want" ]] || fail "$argument >$target ($locale): \"$(cat err.txt)\", not \"$want\""
  done
done
echo "ok"
