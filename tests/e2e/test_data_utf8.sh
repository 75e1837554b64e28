#!/usr/bin/env bash
# A data set written on Linux, in UTF-8 with LF line ends (its NameFile with
# a byte order mark), plays with its names right: on the list, the club
# list, the squad and the table; its saved game holds code page 850 bytes
# with CR LF. That save, turned into UTF-8 by an editor, loads the same and
# is saved back byte for byte as before. A data set with a character code
# page 850 lacks says which file held it.
source "$(dirname "$0")/lib.sh"

clubs=("Águias do Sul" "Atlético Nazaré" "Grémio Alvorecer" "União Académica" "Estrela Ribeirã"
  "Leões da Várzea" "Sporting Évora" "Clube Açoriano" "Naval Setúbal" "Juventude Óbidos"
  "Desportivo Ílhavo" "Ginásio Alcântara" "Marítimo São Brás" "Oriental Tâmega")
# Longer than 16 characters in UTF-8 bytes: 16 letters are kept, never half
# a letter.
firsts=(João Tomé Simão Sebastião Inácio Lázaro Estêvão Anísio)
lasts=(Conceição Guimarães Assunção Magalhães Brandão Gonçalves Araújo Simões)
{
  printf 'ut - Utópia\nLiga Jovem Utópica\n'
  printf '%s\n' "${clubs[@]}"
} >equipas.ut
{
  printf '\xef\xbb\xbf'
  for k in $(seq 0 79); do echo "${firsts[$((k % 8))]}"; done
  for k in $(seq 0 79); do echo "${lasts[$((k % 8))]}"; done
} >nomes.ut
# Another data set with a letter code page 850 lacks in a club name.
{
  printf 'pl - Polónia\nLiga Polaca\n'
  for k in $(seq 1 14); do echo "Łódź $k"; done
} >equipas.pl
cp nomes.ut nomes.pl

start_game
wait_for "Bolanova"
send_keys Enter
wait_for "Quer carregar um jogo gravado"
send_keys n
wait_for "Nacionalidade das equipas"
# Sorted by code: the bundled ao, br, es, then pl, pt, ut.
assert_row 5 "$(data_line equipas.ao 1) ($(data_line equipas.ao 2))"
assert_row 8 "pl - Polónia (Liga Polaca)"
assert_row 9 "equipas.pl: caracteres fora do código 850 trocados por ?"
[[ "$(cell_style 9 1)" == "93 40 0" ]] || fail "the notice is \"$(cell_style 9 1)\", not yellow"
assert_row 10 "$(data_line equipas.pt 1) ($(data_line equipas.pt 2))"
assert_row 11 "ut - Utópia (Liga Jovem Utópica)"
type_text "ut"
send_keys Enter
wait_for "Modos de jogo"
send_keys 2
wait_for "Escreva o seu nome"
type_text "Zé"
send_keys Enter
wait_for "Seleccione a equipa que quer treinar"
for k in $(seq 0 13); do
  assert_row $((k + 3)) "$(printf '%X' $((k + 1)) | tr 'ABCDE' 'ABCDE') - ${clubs[$k]:0:16}"
done
send_keys 3
wait_for "Boa sorte!"
wait_for_row 4 "Grémio Alvorecer"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "Zé - Grémio Alvorecer"

# The squad: every player named from the lists, accents and all.
send_keys 1
wait_for "ENTER -> continuar"
names=0
for r in $(seq 1 23); do
  row="$(screen_row "$r")"
  for f in "${firsts[@]}"; do
    for l in "${lasts[@]}"; do
      [[ "$row" == *" $f $l "* ]] && names=$((names + 1))
    done
  done
done
((names == 16)) || fail "$names rows of the squad show a name from the lists, not 16"
send_keys Enter
wait_for "MENU PRINCIPAL"

# The table: 15 characters of each name.
send_keys 4
wait_for "ENTER -> continuar"
table="$(screen_text)"
for c in "${clubs[@]}"; do
  [[ "$table" == *"${c:0:15}"* ]] || fail "the table does not show \"${c:0:15}\""
done
send_keys Enter
wait_for "MENU PRINCIPAL"

# The saved game is code page 850 with CR LF.
send_keys G
wait_for "Quer gravar o jogo (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
type_text "utopia"
send_keys Enter
wait_for_row 20 "Jogo gravado -> utopia.sav"
send_keys Enter
wait_for "MENU PRINCIPAL"
(($(grep -c $'\r$' utopia.sav) == 1960)) || fail "utopia.sav lines do not end in CR LF"
python3 - utopia.sav "${clubs[@]}" <<'PY' || fail "utopia.sav does not hold the names in code page 850"
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
assert lines[0] == b"ut", lines[0]
assert lines[3] == "Zé".encode("cp850"), lines[3]
names = [lines[28 + c * 138] for c in range(14)]
assert sorted(names) == sorted(c[:16].encode("cp850") for c in sys.argv[2:]), names
firsts = [w.encode("cp850") for w in "João Tomé Simão Sebastião Inácio Lázaro Estêvão Anísio".split()]
for c in range(14):
    for p in range(16):
        assert lines[28 + c * 138 + 26 + p].split(b" ")[0] in firsts, lines[28 + c * 138 + 26 + p]
PY

# Turned into UTF-8 (LF, a byte order mark) by an editor, it loads the same
# and is saved back in code page 850, byte for byte.
{ printf '\xef\xbb\xbf'; iconv -f IBM850 -t UTF-8 utopia.sav | tr -d '\r'; } >editado.sav
send_keys C
wait_for "Quer carregar um jogo gravado (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo gravado:"
type_text "editado"
send_keys Enter
wait_for "MENU PRINCIPAL"
assert_row 3 "Zé - Grémio Alvorecer"
send_keys G
wait_for "Quer gravar o jogo (s/n) :"
send_keys s
wait_for_row 18 "Nome do jogo a gravar:"
type_text "de-novo"
send_keys Enter
wait_for_row 20 "Jogo gravado -> de-novo.sav"
send_keys Enter
wait_for "MENU PRINCIPAL"
cmp -s utopia.sav de-novo.sav || fail "the save loaded from UTF-8 was written back otherwise"
echo "ok"
