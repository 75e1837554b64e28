#!/usr/bin/env bash
# Data sets that cannot serve are listed with their reason in red after
# their line, and typing the code of one shows the reason on row 2 and asks
# again; a data set whose surnames are all missing still serves.
source "$(dirname "$0")/lib.sh"

clubs() { for k in $(seq 1 14); do echo "Clube $k"; done; }
names() { for k in $(seq 1 80); do echo "Nome$k"; done; }
{ printf 'xa - Sem nomes\nLiga A\n'; clubs; } >equipas.xa
{ printf 'xb - Curto\nLiga B\nUm\nDois\n'; } >equipas.xb
names >nomes.xb
{ printf 'xc - Poucos nomes\nLiga C\n'; clubs; } >equipas.xc
for k in $(seq 1 20); do echo "Nome$k"; done >nomes.xc
# 80 first names and no surnames at all: it serves.
{ printf 'xd - Sem apelidos\nLiga D\n'; clubs; } >equipas.xd
names >nomes.xd
# A NameFile's name that is a FIFO, a directory or a device: never opened
# (a FIFO without a writer would hold the game), and told as such.
{ printf 'xe - FIFO\nLiga E\n'; clubs; } >equipas.xe
mkfifo nomes.xe
{ printf 'xf - Pasta\nLiga F\n'; clubs; } >equipas.xf
mkdir nomes.xf
{ printf 'xh - Dispositivo\nLiga H\n'; clubs; } >equipas.xh
ln -s /dev/null nomes.xh
mkfifo equipas.yy
names >nomes.yy
# Club lines of 20,000 bytes: more than the reading of a TeamFile takes.
{
  printf 'xg - Linhas longas\nLiga G\n'
  for k in $(seq 1 14); do printf 'Clube %s%s\n' "$k" "$(head -c 20000 /dev/zero | tr '\0' '-')"; done
} >equipas.xg
names >nomes.xg

start_game
wait_for "Bolanova"
send_keys Enter
wait_for "Quer carregar um jogo gravado"
send_keys n
wait_for "Nacionalidade das equipas"
# After the bundled ao, br, es and pt, by code.
assert_row 9 "xa - Sem nomes (Liga A) nomes.xa em falta"
assert_row 10 "xb - Curto (Liga B) equipas.xb tem 2 clubes de 14"
assert_row 11 "xc - Poucos nomes (Liga C) nomes.xc tem 20 nomes de 80"
assert_row 12 "xd - Sem apelidos (Liga D)"
assert_row 13 "xe - FIFO (Liga E) nomes.xe não é um ficheiro normal"
assert_row 14 "xf - Pasta (Liga F) nomes.xf não é um ficheiro normal"
assert_row 15 "xg - Linhas longas (Liga G) equipas.xg tem linhas demasiado compridas"
assert_row 16 "xh - Dispositivo (Liga H) nomes.xh não é um ficheiro normal"
# The listing in white, the reason in red (31 on the 16 colours).
[[ "$(cell_style 9 1)" == "97 40 0" ]] || fail "the listing is \"$(cell_style 9 1)\""
[[ "$(cell_style 9 25)" == "31 40 0" ]] || fail "the reason is \"$(cell_style 9 25)\""
assert_row 2 ""

# A country typed for its code ("Portugal" is cut to "Por") is told what
# is wanted.
for pick in "xa:nomes.xa em falta" "XB:equipas.xb tem 2 clubes de 14" "xc:nomes.xc tem 20 nomes de 80" \
  "zz:equipas.zz em falta" "xe:nomes.xe não é um ficheiro normal" "xf:nomes.xf não é um ficheiro normal" \
  "yy:equipas.yy não é um ficheiro normal" "xg:equipas.xg tem linhas demasiado compridas" \
  "Portugal:equipas.Por em falta: escreva um dos códigos da lista (até 3 letras)"; do
  type_text "${pick%%:*}"
  send_keys Enter
  wait_for_row_is 2 "${pick#*:}"
  [[ "$(cell_style 2 1)" == "31 40 0" ]] || fail "the reason on row 2 is \"$(cell_style 2 1)\""
  assert_row 1 "Nacionalidade das equipas:"
  assert_row 12 "xd - Sem apelidos (Liga D)"
done

type_text "xd"
send_keys Enter
wait_for "Modos de jogo"
send_keys 1
wait_for "Escreva o seu nome"
type_text "Rui"
send_keys Enter
wait_for "Boa sorte!"
send_keys Enter
wait_for "MENU PRINCIPAL"
send_keys 1
wait_for "ENTER -> continuar"
screen_text | grep -qE "^[GDMA]  Nome[0-9]+ +1[3-7] " || fail "the squad does not show one-word names"
echo "ok"
