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

lines() { tm capture-pane -p -S - -t "$E2E_PANE" | sed 's/[[:space:]]*$//' | sed '/^$/d'; }
said="$(lines)"
# The start as a player hears it, in order, each wait ending its screen.
expected_start="Bolanova
Versão 1.1"
[[ "$said" == "$expected_start"* ]] || fail "the title is not said first: $(head -3 <<<"$said")"
grep -qxF "ENTER para continuar" <<<"$said" || fail "the title's Enter is not said"
grep -qxF "Quer carregar um jogo gravado (s/n) :" <<<"$said" || fail "the load question is not said"
grep -qxF "s ou n" <<<"$said" || fail "the load question's keys are not said"
grep -qxF "escreva e termine com ENTER" <<<"$said" || fail "the nationality's line is not said"
# The typed line as it was typed and edited: "Zx", Backspace, "é".
grep -qxF "Zé" <<<"$said" || fail "the typed name is not echoed as \"Zé\""
[[ "$(tail -1 <<<"$said")" == "1, 2, 3, 4, 5, 6, 7, 8, 9, p, a, g, c, s ou *" ]] ||
  fail "the menu does not end with its keys: \"$(tail -1 <<<"$said")\""
grep -qxF "4 - Classificação" <<<"$said" || fail "the menu's items are not said"

# Nothing but text: the normal screen, no colour or attribute anywhere.
[[ "$(tm display-message -p -t "$E2E_PANE" '#{alternate_on}')" == 0 ]] || fail "the alternate screen is on"
if tm capture-pane -p -e -S - -t "$E2E_PANE" | grep -q $'\e\['; then fail "the output holds colours or attributes"; fi

# A small window shows no notice: the game plays on.
resize_window 40 10
press 4
grep -q "^Classificação Geral - " <<<"$(lines)" || fail "the table is not said"
grep -q "janela" <<<"$(lines)" && fail "a small-window notice was shown"
[[ "$(lines | tail -1)" == "ENTER para continuar" ]] || fail "the table does not end with its Enter"
press Enter
resize_window 80 25

press '*'
wait_for "s ou n"
press n
wait_for "exit status 0"
grep -qxF "Obrigado por jogar Bolanova v1.1" <<<"$(lines)" || fail "the farewell is not said"
wait_for "terminal modes restored"
echo "ok"
