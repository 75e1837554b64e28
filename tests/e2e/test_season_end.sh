#!/usr/bin/env bash
# Three whole seasons through the real game, every match unwatched. After
# each season end: the final table's order is the new club order (history
# rows and the new season's table), the season's history slot holds every
# place 1..14 once, the user's place is yellow, the user coaches the club
# the contract screen named, and no scratch file is left behind. The first
# offer is accepted, the second refused.
source "$(dirname "$0")/lib.sh"

# With this seed and club 14 the first season brings an offer (accepted),
# the second another (refused) and the third a dismissal whose long club
# name wraps its line.
SEED="${SEASON_SEED:-6}"
CLUB_KEY="${SEASON_CLUB:-E}"
GAME_ENV=(BOLANOVA_SEED="$SEED")
E2E_TIMEOUT=30
SEASONS=3

# The first 15 characters of a club name: a 16th would stand under the
# table's points column.
name15() {
  local s="${1:0:15}"
  echo "${s%"${s##*[![:space:]]}"}"
}

user_club() {
  local row
  row="$(screen_row 3)"
  echo "${row#Rui - }"
}

wait_change() {
  local before="$1" deadline=$((SECONDS + E2E_TIMEOUT))
  while [[ "$(screen_text)" == "$before" ]]; do
    ((SECONDS < deadline)) || fail "the screen did not change"
    sleep 0.02
  done
}

# The foreground colour code in force at (column, row) of the captured
# screen: 33 or 93 is yellow, 37 or 97 white. tmux writes a colour only where
# it changes, so the capture is followed from its start.
colour_at() {
  screen_colours | python3 -c '
import re, sys
col, row = int(sys.argv[1]), int(sys.argv[2])
fg = ""
for r, line in enumerate(sys.stdin.read().split("\n"), start=1):
    pos = 0
    for m in re.finditer(r"\x1b\[([0-9;]*)m|.", line, re.S):
        if m.group(0).startswith("\x1b"):
            for code in m.group(1).split(";"):
                if code in ("0", ""):
                    fg = ""
                elif 30 <= int(code) <= 37 or 90 <= int(code) <= 97:
                    fg = code
            continue
        pos += 1
        if r == row and pos == col:
            print(fg)
            sys.exit(0)
' "$1" "$2"
}

play_round() {
  send_keys 6
  settle
  if [[ "$(screen_text)" == *"Escolha a táctica da sua equipa!"* ]]; then
    send_keys Enter
    wait_for "Tácticas de jogo"
    send_keys 1
  fi
  wait_for "Jogos de hoje"
  send_keys Enter
  for ((f = 1; f <= 7; f++)); do
    wait_for_row 24 "Quer ver este jogo (s/n) :"
    send_keys n
    wait_for_row 24 "ENTER -> continuar"
    send_keys Enter
  done
  wait_for "ª Jornada - Resultados"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
}

offers_accepted=0
offers_refused=0
dismissals=0

end_season() {
  local season="$1"
  assert_row 10 "6 - Fim do Campeonato"
  send_keys 6
  wait_for_row 1 "Fim da época "
  local year
  year="$(screen_row 1)"
  year="${year#Fim da época }"
  year="${year%%/*}"
  send_keys Enter
  wait_for_row 1 "Classificação Geral - 26ª Jornada - Época $year/$((year + 1))"
  final=()
  local p
  for ((p = 1; p <= 14; p++)); do
    local row
    row="$(screen_row $((p + 5)))"
    [[ "$row" == "${p}º "* ]] || fail "place $p: \"$row\""
    final[p]="$(name15 "${row:4}")"
  done
  local own own_place=0
  own="$(name15 "$coached")"
  for ((p = 1; p <= 14; p++)); do
    if [[ "${final[p]}" == "$own" ]]; then own_place=$p; fi
  done
  ((own_place > 0)) || fail "the user's club $coached is not in the table"
  send_keys Enter

  wait_for_row 1 "Fim de época - Promoções e Despromoções"
  expected_club="$coached"
  if [[ "$(screen_row 6)" == "Aceita (s/n) :" ]]; then
    local offer
    offer="$(screen_row 3)"
    offer="${offer#a direcção do }"
    offer="${offer% ofereceu-lhe um contrato}"
    if ((offers_accepted == 0)); then
      send_keys s
      offers_accepted=$((offers_accepted + 1))
      expected_club="$offer"
    else
      send_keys n
      offers_refused=$((offers_refused + 1))
    fi
  elif [[ "$(screen_row 2)" == "Devido ao mau campeonato"* ]]; then
    # A long club name wraps the first line onto row 3.
    local r other=""
    for r in 3 4; do
      local line
      line="$(screen_row "$r")"
      if [[ "$line" == "O "*" decidiu contratá-lo para a próxima época." ]]; then
        other="${line#O }"
        other="${other% decidiu contratá-lo para a próxima época.}"
      fi
    done
    [[ -n "$other" ]] || fail "no hiring club on the dismissal screen"
    expected_club="$other"
    dismissals=$((dismissals + 1))
  else
    [[ "$(screen_row 2)" == "A direccção do $coached decidiu dar-lhe um novo" ]] || fail "contract screen"
  fi
  echo "season $season: $coached placed $own_place, next season at $expected_club"
  wait_for_row 24 "ENTER -> continuar"
  send_keys Enter

  # Promotion screens of the user's new club wait for Enter; the others go by.
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until screen_text | grep -qF "MENU PRINCIPAL"; do
    if [[ "$(screen_row 1)" == "Promoções para os séniores" && "$(screen_row 24)" == "ENTER -> continuar" ]]; then
      [[ "$(screen_row 3)" == "Novo jogador no $expected_club: "* ]] || fail "a promotion of another club waits"
      local before
      before="$(screen_text)"
      send_keys Enter
      wait_change "$before"
      deadline=$((SECONDS + E2E_TIMEOUT))
    fi
    ((SECONDS < deadline)) || fail "the season end did not return to the menu"
    sleep 0.05
  done

  # No scratch file, and no half-written one, in the game's directory.
  if compgen -G "temp.bnv*" >/dev/null; then fail "a scratch file is left: $(ls temp.bnv*)"; fi
  [[ "$(user_club)" == "$expected_club" ]] || fail "the user coaches $(user_club), expected $expected_club"
  coached="$expected_club"
  assert_row 10 "6 - 1ª Jornada"

  # History: rows in final-table order, the season's slot holding place i on
  # row i, the user's place of the season yellow on its row.
  send_keys 7
  wait_for_row 1 "Histórico das classificações nas últimas 20 épocas"
  local i k
  for ((i = 1; i <= 14; i++)); do
    local row
    row="$(screen_row $((i + 4)))"
    [[ "$(name15 "$row")" == "${final[i]}" ]] || fail "history row $i is \"$row\", the table had ${final[i]}"
    for ((k = 1; k <= 20; k++)); do
      local col=$((3 * k + 15)) cell
      cell="${row:$((col - 1)):2}"
      cell="${cell// /}"
      if ((k == season)); then
        [[ "$cell" == "$i" ]] || fail "slot $k of row $i holds \"$cell\""
      elif ((k > season)); then
        [[ "$cell" == "-" ]] || fail "slot $k of row $i holds \"$cell\" before its season"
      fi
    done
  done
  # Every stored slot holds each place once (bash counts characters, not
  # bytes, in the accented names).
  for ((k = 1; k <= season; k++)); do
    local col=$((3 * k + 15)) places=""
    for ((i = 1; i <= 14; i++)); do
      local row
      row="$(screen_row $((i + 4)))"
      places+="${row:$((col - 1)):2} "
    done
    places="$(tr -s ' ' '\n' <<<"$places" | sed '/^$/d' | sort -n | tr '\n' ' ')"
    [[ "$places" == "1 2 3 4 5 6 7 8 9 10 11 12 13 14 " ]] || fail "slot $k holds $places"
  done
  local colour
  colour="$(colour_at $((3 * season + 15)) $((own_place + 4)))"
  [[ "$colour" == 93 || "$colour" == 33 ]] || fail "the user's place $own_place is shown in colour $colour, not yellow"
  colour="$(colour_at $((3 * season + 15)) $((own_place == 1 ? 6 : 5)))"
  [[ "$colour" == 97 || "$colour" == 37 ]] || fail "another club's place is shown in colour $colour, not white"
  send_keys Enter
  wait_for "MENU PRINCIPAL"

  # The new season's table: all level, so in the new club order.
  send_keys 4
  wait_for_row 1 "Classificação Geral - Início de Campeonato - Época $((year + 1))/$((year + 2))"
  for ((p = 1; p <= 14; p++)); do
    local row
    row="$(screen_row $((p + 5)))"
    [[ "$(name15 "${row:4}")" == "${final[p]}" ]] || fail "new table place $p is \"$row\""
  done
  send_keys Enter
  wait_for "MENU PRINCIPAL"
}

start_game
new_game 2 "Rui" "$CLUB_KEY"
coached="$(user_club)"
send_keys 2
wait_for "Tácticas de jogo"
send_keys 1
wait_for "MENU PRINCIPAL"

for ((season = 1; season <= SEASONS; season++)); do
  for ((round = 1; round <= 26; round++)); do
    assert_row 10 "6 - ${round}ª Jornada"
    play_round
  done
  end_season "$season"
done

((offers_accepted >= 1 && offers_refused >= 1 && dismissals >= 1)) ||
  fail "seed $SEED gave $offers_accepted accepted, $offers_refused refused offers and $dismissals dismissals; pick another seed"
echo "ok"
