#!/usr/bin/env bash
# --screen-reader: the game line by line on the normal screen, for a
# terminal screen reader. No alternate screen, no colours, no cursor
# addressing; each screen said as plain lines with what the game awaits
# last; a typed line echoed as typed (Backspace included); a window of any
# size plays on; "*" and "n" end the game with the farewell said and the
# terminal as it was.
source "$(dirname "$0")/lib.sh"

start_game_in_shell --screen-reader
to_name_prompt 1
type_text "Zx"
send_keys BSpace
type_text "é"
send_keys Enter
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"

said="$(said_lines)"
# The start as a player hears it, in order, each wait ending its screen.
expected_start="Bolanova
Versão 1.1"
[[ "$said" == "$expected_start"* ]] || fail "the title is not said first: $(head -3 <<<"$said")"
grep -qxF "ENTER para continuar" <<<"$said" || fail "the title's Enter is not said"
grep -qxF "Quer carregar um jogo gravado (s ou n) :" <<<"$said" || fail "the load question is not said"
grep -qxF "s ou n" <<<"$said" || fail "the load question's keys are not said"
grep -qxF "escreva e termine com ENTER" <<<"$said" || fail "the nationality's line is not said"
# The typed line as it was typed and edited: "Zx", Backspace, "é".
grep -qxF "Zé" <<<"$said" || fail "the typed name is not echoed as \"Zé\""
[[ "$(tail -1 <<<"$said")" == "1, 2, 3, 4, 5, 6, 7, 8, 9, p, a, g, c, s ou *" ]] ||
  fail "the menu does not end with its keys: \"$(tail -1 <<<"$said")\""
grep -qxF "4, Classificação" <<<"$said" || fail "the menu's items are not said as they are spoken"

# Nothing but text: the normal screen, no colour or attribute anywhere.
[[ "$(tm display-message -p -t "$E2E_PANE" '#{alternate_on}')" == 0 ]] || fail "the alternate screen is on"
if tm capture-pane -p -e -S - -t "$E2E_PANE" | grep -q $'\e\['; then fail "the output holds colours or attributes"; fi

# A small window shows no notice: the game plays on.
resize_window 40 10
press 4
grep -q "^Classificação Geral, " <<<"$(said_lines)" || fail "the table is not said"
grep -q "janela" <<<"$(said_lines)" && fail "a small-window notice was shown"
[[ "$(said_lines | tail -1)" == "ENTER para continuar" ]] || fail "the table does not end with its Enter"
press Enter
resize_window 80 25

# A round, the user's fixture watched: the question before the line-ups,
# each shot in one line, each goal with its scorer, club and score, the
# results and the menu on a return said short.
said_round
wait_for "escolha; ENTER diz as opções"
round="$(said_lines | sed -n '/^Jogos de hoje$/,$p')"
grep -q "^Próximo jogo: .* contra " <<<"$round" || fail "a fixture's clubs are not said first: $(head -12 <<<"$round")"
grep -q "^1, (G) " <<<"$round" && fail "the line-ups are said before they are asked for"
grep -q "^Remate do .*, sem golo$" <<<"$round" || fail "no shot of the watched match was said"
# The commentary itself is left to the screen: none of its lines is said.
commentary="$(grep -Ef <(commentary_patterns) <<<"$round" || true)"
[[ -z "$commentary" ]] || fail "the short stream says the commentary: $(head -3 <<<"$commentary")"
grep -q "^Fim do Jogo, 9[0-4] minutos: .* [0-9]* a [0-9]* .*\. Remates: " <<<"$round" ||
  fail "the watched match's end is not said with its score and shots"
grep -qx "Fim do Jogo: .* [0-9]* a [0-9]* .*" <<<"$round" || fail "an unwatched result is not said short"
# What runs on the match screen (the clock, the shot counts) is said only
# with half time and the end, never as it runs.
running="$(grep -nE 'Remates' <<<"$round" | grep -vE '^[0-9]+:(Intervalo|Fim do Jogo), ' || true)"
[[ -z "$running" ]] || fail "the shot counts are said as they run: $(head -3 <<<"$running")"
clock="$(grep -nE '^[0-9]+ minutos?$|[0-9] min\.' <<<"$round" || true)"
[[ -z "$clock" ]] || fail "the clock is said as it runs: $(head -3 <<<"$clock")"
if goals="$(grep "^Golo! " <<<"$round")"; then
  grep -vq "^Golo! .*, do .*, aos [0-9]* minutos\?: .* [0-9]* a [0-9]* " <<<"$goals" &&
    fail "a goal without its scorer, club, minute or score: $goals"
fi
grep -q "ª Jornada, Resultados$" <<<"$round" || fail "the results are not said"
# No symbol is read aloud: no score as a subtraction, no arrow, no minute
# mark, no slash between letters; espeak-ng's phonemes hear no "menos".
bad="$(grep -nE '[0-9] ?- ?[0-9]|->|´|[A-Za-z]/[A-Za-z]' <<<"$round" || true)"
[[ -z "$bad" ]] || fail "symbols said: $bad"
if command -v espeak-ng >/dev/null; then
  phonemes="$(espeak-ng -v pt -x -q <<<"$round")"
  grep -q "m'enUs" <<<"$phonemes" && fail "espeak-ng says a subtraction"
fi
# A key the short menu ignores says it whole.
press Enter
wait_for "4, Classificação"

press '*'
wait_for "s ou n"
press n
wait_for "exit status 0"
grep -qxF "Obrigado por jogar Bolanova v1.1" <<<"$(said_lines)" || fail "the farewell is not said"
wait_for "terminal modes restored"
echo "ok"
