#!/usr/bin/env bash
# A matchday with --extras: only the user's fixture asks whether to watch
# it; the other six are played without a screen or a stop, and the results
# still list all seven; the injuries after the round wait for Enter.
source "$(dirname "$0")/lib.sh"

start_game --extras
new_game 2 "Rui" 5
club="$(screen_row 3)"
club="${club#Rui - }"
send_keys 2
wait_for "Tácticas de jogo"
send_keys 1
wait_for "MENU PRINCIPAL"

send_keys P
wait_for "Jogos de hoje"
fixtures=()
for row in 5 6 7 8 9 10 11; do fixtures+=("$(screen_row "$row")"); done
send_keys Enter
wait_for "6 - 1ª Jornada"

send_keys 6
wait_for "Jogos de hoje"
send_keys Enter
wait_for "Quer ver este jogo (s/n) :"
assert_row 3 "Jogo da sua equipa - ($club)"
send_keys n
wait_for "Fim do Jogo"
row1="$(screen_row 1)"
[[ "$row1" == *"$club"* ]] || fail "the match shown is not the user's: $row1"
send_keys Enter
wait_for "1ª Jornada - Resultados"
for i in 0 1 2 3 4 5 6; do
  home="${fixtures[$i]% - *}"
  away="${fixtures[$i]#* - }"
  [[ "$(screen_row $((3 + i)))" =~ ^"$home "[0-9]+-[0-9]+" $away"$ ]] || fail "result $((i + 1)): $(screen_row $((3 + i)))"
done
send_keys Enter
# The round's training injuries, when there are any, wait for Enter.
settle
if [[ "$(screen_text)" == *"lesionou-se durante o treino."* ]]; then
  [[ "$(screen_row 1)" == "O jogador "* ]] || fail "the injuries do not start on row 1: $(screen_row 1)"
  assert_row 24 "ENTER -> continuar"
  send_keys Enter
fi
wait_for "6 - 2ª Jornada"
quit_unsaved
echo "test_extras_matchday: ok"
