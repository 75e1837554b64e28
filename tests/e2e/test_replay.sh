#!/usr/bin/env bash
# A key script and a seed replay a game in the real binary: the script
# starts a game and plays the first matchday unwatched, then the keyboard
# takes over. Two runs give the same table, and a bad script is refused
# before the terminal is touched.
source "$(dirname "$0")/lib.sh"

{
  echo "# the title, no saved game, the Portuguese data set, club 3"
  echo "key enter"
  echo "key n"
  echo "line pt"
  echo "key 2"
  echo "line Zé Replay"
  echo "key 3"
  echo "key enter"
  echo "key 2"
  echo "key 1"
  echo "key 6"
  # Every screen of the round takes "n" or Enter; the menu ignores both.
  for _ in $(seq 1 30); do echo "key n"; echo "key enter"; done
} > game.keys

play_once() {
  GAME_ENV=(BOLANOVA_KEYS="$E2E_DIR/game.keys" BOLANOVA_SEED=42)
  start_game
  wait_for "6 - 2ª Jornada"
  assert_row 3 "Zé Replay - União do Corvo"
  send_keys 4
  wait_for "ENTER -> continuar"
  settled_screen > "$1"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  quit_unsaved
  tm kill-server
  while tm has-session 2>/dev/null; do sleep 0.05; done
}

play_once first.txt
play_once second.txt
cmp -s first.txt second.txt || fail "the same seed and keys gave another table: $(diff first.txt second.txt)"
grep -q "Pts" first.txt || grep -q "1º" first.txt || fail "no table shown: $(cat first.txt)"

echo "press 7" > bad.keys
if out="$(BOLANOVA_KEYS=bad.keys "$BOLANOVA_BIN" 2>&1 </dev/null)"; then fail "a bad key script was accepted"; fi
[[ "$out" == *"bad.keys:1:"* ]] || fail "the error does not name the script's line: $out"
echo "test_replay: ok"
