#!/usr/bin/env bash
# --screen-reader=completo: the same line-by-line stream with nothing summed
# up, for a listener who lets the game wait. A watched match says every
# line of its commentary as well as each shot and goal; a fixture's
# line-ups follow its question.
source "$(dirname "$0")/lib.sh"

start_game_in_shell --screen-reader=completo
new_game 1 Joana
[[ "$(tm display-message -p -t "$E2E_PANE" '#{alternate_on}')" == 0 ]] || fail "the alternate screen is on"
said_round
round="$(said_lines | sed -n '/^Jogos de hoje$/,$p')"
commentary="$(grep -Ef <(commentary_patterns) <<<"$round" || true)"
[[ -n "$commentary" ]] || fail "no line of the commentary was said: $(sed -n "/^Jogo da sua equipa/,/^Fim do Jogo/p" <<<"$round")"
# Each commentary line comes before the shot it tells of.
first="$(grep -m1 -nEf <(commentary_patterns) <<<"$round" | cut -d: -f1)"
shot="$(grep -m1 -nE "^(Remate do .*, sem golo|Golo! .*)$" <<<"$round" | cut -d: -f1)"
[[ -n "$shot" ]] || fail "no shot of the watched match was said"
((first < shot)) || fail "the first shot is said before its commentary (lines $first and $shot)"
grep -q "^Fim do Jogo, 9[0-4] minutos: .* [0-9]* a [0-9]* .*\. Remates: " <<<"$round" ||
  fail "the watched match's end is not said with its score and shots"
grep -q "^1, (G) " <<<"$round" || fail "the line-ups are not said"
if tm capture-pane -p -e -S - -t "$E2E_PANE" | grep -q $'\e\['; then fail "the output holds colours or attributes"; fi

press '*'
wait_for "s ou n"
press n
wait_for "exit status 0"
grep -qxF "Obrigado por jogar Bolanova v1.1" <<<"$(said_lines)" || fail "the farewell is not said"
echo "ok"
