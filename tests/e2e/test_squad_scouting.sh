#!/usr/bin/env bash
# Scouting from the main menu: the week's candidate is signed in place of a
# starter of his group and plays as "Titular" at once; a second visit the
# same week is refused, also after a look at the next matchday; after a
# played round a new candidate is offered.
source "$(dirname "$0")/lib.sh"

trim() { sed 's/[[:space:]]*$//' <<<"$1"; }

# Sends a key and waits until the screen has changed.
key_and_wait() {
  local before deadline=$((SECONDS + E2E_TIMEOUT))
  before="$(screen_text)"
  send_keys "$1"
  until [[ "$(screen_text)" != "$before" ]]; do
    ((SECONDS < deadline)) || fail "the screen did not change after $1"
    sleep 0.05
  done
}

# Plays the next matchday without watching a match.
play_round() {
  send_keys 6
  wait_for "Jogos de hoje"
  key_and_wait Enter
  local screen
  for ((step = 0; step < 40; step++)); do
    screen="$(screen_text)"
    if [[ "$screen" == *"MENU PRINCIPAL"* ]]; then return 0; fi
    if [[ "$screen" == *"Quer ver este jogo (s/n) :"* ]]; then key_and_wait n; else key_and_wait Enter; fi
  done
  fail "the matchday did not end"
}

start_game
new_game 2 "Ana" 3
club="$(screen_row 3)"
club="${club#Ana - }"

# Formation 4-3-3: every position group has starters.
send_keys 2
wait_for "Tácticas de jogo"
send_keys 1
wait_for "MENU PRINCIPAL"

send_keys 9
wait_for "Quer contratar este jogador (s/n) :"
assert_row 1 "Captações"
assert_row 3 "P  Nome                      Id   For"
offer="$(screen_row 5)"
position="${offer:0:1}"
candidate="$(trim "${offer:3:26}")"
age="$(trim "${offer:29:5}")"
[[ "$position" =~ ^[GDMA]$ ]] || fail "no position letter on the offer: \"$offer\""
[[ -n "$candidate" && "$age" =~ ^1[3-7]$ ]] || fail "no candidate on the offer: \"$offer\""

# "n" and back: the same candidate.
send_keys n
wait_for "MENU PRINCIPAL"
send_keys 9
wait_for "Quer contratar este jogador (s/n) :"
assert_row 5 "$offer"

send_keys s
wait_for "Jogador a trocar (0 - Nenhum) :"
assert_row 1 "$club"
# The first starter of the candidate's group, and his slot key.
slot_row=""
for row in $(seq 5 20); do
  line="$(screen_row "$row")"
  if [[ "${line:4:1}" == "$position" && "$line" == *Titular ]]; then
    slot_row=$row
    break
  fi
done
[[ -n "$slot_row" ]] || fail "no starter in group $position"
line="$(screen_row "$slot_row")"
key="${line:0:1}"
released="$(trim "${line:7:27}")"
# The candidate's group is marked by yellow dashes, the others by red ones.
other_key=1
[[ "$position" == G ]] && other_key=3
other_row=$((other_key + 4))
[[ "$(screen_colours | sed -n "${slot_row}p")" == "$key "$'\e[93m-'* ]] || fail "group dash not yellow"
[[ "$(screen_colours | sed -n "${other_row}p")" == "$other_key "$'\e[31m-'* ]] || fail "other dash not red"
# A key of another group is ignored.
press "$other_key"
wait_for "Jogador a trocar (0 - Nenhum) :"
send_keys "$(tr 'A-G' 'a-g' <<<"$key")"
wait_for "Entra para seu lugar"
screen_text | tr -d '\n' | grep -qF "Novo jogador no $club: $released foi dispensado," || fail "release message"
screen_text | grep -qF "Entra para seu lugar $candidate de $age anos" || fail "newcomer message"
send_keys Enter
wait_for "MENU PRINCIPAL"

# The squad screen: the newcomer in the released starter's row, marked
# "Titular", still 11 starters.
send_keys 1
wait_for "Força média dos jogadores"
line="$(screen_row "$slot_row")"
[[ "$line" == "$position  $candidate"* ]] || fail "row $slot_row is \"$line\""
[[ "$line" == *Titular ]] || fail "the newcomer is not a starter: \"$line\""
[[ "${line:29:2}" == "$age" ]] || fail "the newcomer's age: \"$line\""
(($(screen_text | grep -c "Titular *$") == 11)) || fail "11 starters expected"
send_keys Enter
wait_for "MENU PRINCIPAL"

for visit in 1 2; do
  send_keys 9
  wait_for "Já não pode captar mais jogadores esta semana"
  assert_row 1 "Captações"
  assert_row 3 "Já não pode captar mais jogadores esta semana"
  press s
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  # A look at the next matchday plays nothing and leaves the week closed.
  if ((visit == 1)); then
    send_keys p
    wait_for "Jogos de hoje"
    key_and_wait Enter
    wait_for "MENU PRINCIPAL"
  fi
done

play_round
assert_row 10 "6 - 2ª Jornada"
send_keys 9
wait_for "Quer contratar este jogador (s/n) :"
assert_row 1 "Captações"
[[ "$(screen_row 5)" =~ ^[GDMA]\ \ .+\ 1[3-7]\ +[0-9]+$ ]] || fail "no new candidate: \"$(screen_row 5)\""
send_keys n
wait_for "MENU PRINCIPAL"
echo "ok"
