#!/usr/bin/env bash
# BOLANOVA_RECORD: a game seeded from the clock, recorded as it is played
# and then killed, replays from its recording alone (no other variable) to
# the same screens. A line edited while typed replays key by key. A
# recording that cannot be written stops the game before it starts.
source "$(dirname "$0")/lib.sh"

# The game with only these variables: seeded from the clock, real waits;
# the key-wait log, which the game only writes, tells the helpers when it
# waits.
e2e_command() {
  printf 'exec env -u BOLANOVA_SEED -u BOLANOVA_NO_WAIT LANG=C.UTF-8 LC_ALL=C.UTF-8 BOLANOVA_KEY_WAIT_LOG=%q' "$E2E_WAITS"
  printf ' %q' "${GAME_ENV[@]}" "$BOLANOVA_BIN" "$@"
}

stop_server() {
  tm kill-server
  while tm has-session 2>/dev/null; do sleep 0.05; done
}

out="$(env -u BOLANOVA_SEED BOLANOVA_RECORD="$E2E_DIR/no/such/dir/game.keys" "$BOLANOVA_BIN" 2>&1 </dev/null)" \
  && fail "an unwritable recording was accepted"
[[ "$out" == "bolanova: BOLANOVA_RECORD: $E2E_DIR/no/such/dir/game.keys: ficheiro ou directório inexistente" ]] \
  || fail "the refusal does not name the file and its error: $out"

record="$E2E_DIR/game.keys"
GAME_ENV=(BOLANOVA_RECORD="$record")
start_game
to_name_prompt 2
# Typed with a slip, mended with Backspace.
type_text "Zé Mx"
send_keys BSpace
type_text "anel"
send_keys Enter
wait_for "Seleccione a equipa que quer treinar"
send_keys 3
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"
to_first_matchday
send_keys Enter
for _ in 1 2 3 4 5 6 7; do
  wait_for "Quer ver este jogo (s/n) :"
  send_keys n
  wait_for "Fim do Jogo"
  send_keys Enter
done
wait_for "1ª Jornada - Resultados"
send_keys Enter
wait_for "6 - 2ª Jornada"
send_keys 4
wait_for "ENTER -> continuar"
settled_screen > table.txt
send_keys Enter
wait_for "MENU PRINCIPAL"
send_keys 1
wait_for "ENTER -> continuar"
settled_screen > squad.txt
# Killed outright: what was played is in the recording all the same.
kill -KILL "$(game_pid)"
stop_server

mapfile -t lines < "$record"
[[ "${lines[0]}" =~ ^seed\ ([0-9]+)$ ]] || fail "the recording does not start with its seed: ${lines[0]}"
seed="${BASH_REMATCH[1]}"
((seed < 24 * 60 * 60 * 100)) || fail "a seed drawn from the clock is the time of day in hundredths, not $seed"
[[ "${lines[1]}" == "key enter" && "${lines[2]}" == "key n" && "${lines[3]}" == "line pt" && "${lines[4]}" == "key 2" ]] \
  || fail "the start of the recording: $(head -5 "$record")"
[[ "$(sed -n '6,9p' "$record" | tr '\n' '|')" == "text Zé Mx|key backspace|text anel|key enter|" ]] \
  || fail "the edited name: $(sed -n '6,9p' "$record")"
[[ "${lines[-1]}" == "key 1" ]] || fail "the recording does not end with the last key: ${lines[-1]}"

# The recording up to the table, then the whole of it.
sed '/^key 4$/q' "$record" > to-table.keys
replay() {
  GAME_ENV=(BOLANOVA_KEYS="$1" "${@:4}")
  start_game
  wait_for "$2"
  wait_for "ENTER -> continuar"
  settled_screen > "$3"
  stop_server
}
replay "$E2E_DIR/to-table.keys" "Classificação Geral" table-again.txt
cmp -s table.txt table-again.txt || fail "the table replayed otherwise: $(diff table.txt table-again.txt)"
# BOLANOVA_SEED comes before the recording's seed: another league.
replay "$E2E_DIR/to-table.keys" "Classificação Geral" table-other.txt BOLANOVA_SEED=$((seed + 1))
cmp -s table.txt table-other.txt && fail "BOLANOVA_SEED did not replace the recording's seed"
replay "$record" "Força média dos jogadores" squad-again.txt
cmp -s squad.txt squad-again.txt || fail "the squad replayed otherwise: $(diff squad.txt squad-again.txt)"
echo "test_replay_record: ok (seed $seed)"
