#!/usr/bin/env bash
# A whole season through the real game: 26 matchdays from key "6", no match
# watched. Each round shows its fixtures (the second half the first's return
# matches), seven final screens and the results; afterwards the menu offers
# "6 - Fim do Campeonato" and no longer the next round.
source "$(dirname "$0")/lib.sh"

start_game
new_game 2 "Leo" 7
send_keys 2
wait_for "Tácticas de jogo"
send_keys 4
wait_for "MENU PRINCIPAL"

declare -A first_half
for matchday in $(seq 1 26); do
  wait_for "6 - ${matchday}ª Jornada"
  send_keys 6
  wait_for "Jogos de hoje"
  assert_row 3 "${matchday}ª Jornada"
  for i in 0 1 2 3 4 5 6; do
    fixture="$(screen_row $((5 + i)))"
    if ((matchday <= 13)); then
      first_half[$matchday,$i]="$fixture"
    else
      earlier="${first_half[$((matchday - 13)),$i]}"
      [[ "$fixture" == "${earlier#* - } - ${earlier% - *}" ]] ||
        fail "matchday $matchday pairing $((i + 1)) is \"$fixture\", not the return of \"$earlier\""
    fi
  done
  send_keys Enter
  for i in 0 1 2 3 4 5 6; do
    wait_for "Quer ver este jogo (s/n) :"
    send_keys n
    wait_for "Fim do Jogo"
    send_keys Enter
  done
  wait_for "${matchday}ª Jornada - Resultados"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
done

wait_for "6 - Fim do Campeonato"
screen_text | grep -q "P - Ver Próxima Jornada" && fail "the next round is still offered"
# "P" now does nothing: the menu stays.
press P
assert_row 1 "MENU PRINCIPAL"
wait_for "6 - Fim do Campeonato"
