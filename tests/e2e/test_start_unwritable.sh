#!/usr/bin/env bash
# Started in a directory where nothing can be written (a full disk, a
# read-only one, or one without write permission), the game says so after
# the title and before the load offer, and then plays on as always. The
# directories are real: a tiny tmpfs when this runs as root (root ignores
# permission bits), else a directory without write permission.
source "$(dirname "$0")/lib.sh"

mounts=()
cleanup() {
  local m
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done
  e2e_cleanup
}
trap cleanup EXIT

# Starts the game with its current directory in $1.
start_game_in() {
  local home="$E2E_DIR"
  E2E_DIR="$1"
  start_game
  E2E_DIR="$home"
}

expect_warning() {
  local directory="$1" error="$2"
  wait_for "Bolanova"
  send_keys Enter
  wait_for_row 1 "Atenção"
  [[ "$(cell_style 1 1)" == "93 40 0" ]] || fail "\"Atenção\" is not yellow: $(cell_style 1 1)"
  assert_row 3 "Os jogos gravados e o fim de cada época precisam de um directório onde o"
  assert_row 4 "jogo possa escrever, e no directório actual não é possível escrever:"
  assert_row 6 "$directory"
  assert_row 8 "$error"
  assert_row 10 "Pode jogar na mesma, mas para gravar o jogo ou terminar a época saia e"
  assert_row 11 "volte a começar o Bolanova num directório onde possa escrever."
  assert_row 24 "ENTER -> continuar"
  press n
  assert_row 1 "Atenção"
  send_keys Enter
  wait_for "Quer carregar um jogo gravado (s/n) :"
}

cases=()
if [[ $(id -u) -eq 0 ]]; then
  mkdir cheio so-leitura
  if mount -t tmpfs -o size=4k,mode=0777 tmpfs cheio 2>/dev/null; then
    mounts+=("$E2E_DIR/cheio")
    dd if=/dev/zero of=cheio/enche bs=1k count=64 2>/dev/null || true
    cases+=("cheio|não há espaço livre no disco")
  fi
  if mount -t tmpfs -o ro,size=4k tmpfs so-leitura 2>/dev/null; then
    mounts+=("$E2E_DIR/so-leitura")
    cases+=("so-leitura|sistema de ficheiros só de leitura")
  fi
else
  mkdir fechado
  chmod 555 fechado
  cases+=("fechado|permissão negada")
fi
if [[ ${#cases[@]} -eq 0 ]]; then
  echo "skipped: root, but no tmpfs can be mounted here"
  exit 77
fi

for c in "${cases[@]}"; do
  directory="$E2E_DIR/${c%%|*}"
  E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
  start_game_in "$directory"
  expect_warning "$directory" "${c#*|}"
  # The game itself is as always; a save says why it cannot be made.
  send_keys n
  wait_for "Nacionalidade das equipas"
  type_text "pt"
  send_keys Enter
  wait_for "Modos de jogo"
  send_keys 1
  wait_for "Escreva o seu nome"
  type_text "Rui"
  send_keys Enter
  wait_for "Boa sorte!"
  send_keys Enter
  wait_for "MENU PRINCIPAL"
  send_keys G
  wait_for "Quer gravar o jogo (s/n) :"
  send_keys s
  wait_for_row 18 "Nome do jogo a gravar:"
  type_text "jogo"
  send_keys Enter
  wait_for "O jogo não foi gravado: jogo.sav: ${c#*|}"
  find "$directory" -maxdepth 1 -name '.bolanova*' | grep -q . && fail "the test file was left in $directory"
  tm kill-server
done

# A directory that can be written: the load offer comes right after the title.
E2E_SOCKET="bolanova-e2e-$$-${RANDOM}${RANDOM}"
mkdir livre
start_game_in "$E2E_DIR/livre"
wait_for "Bolanova"
send_keys Enter
wait_for "Quer carregar um jogo gravado (s/n) :"
[[ -z "$(ls -A livre)" ]] || fail "the check left something behind: $(ls -A livre)"
echo "ok"
