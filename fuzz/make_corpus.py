#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) from
the data set in data/ and hand-made variants. Run from anywhere; the files
are small and committed, so this is needed only to change them. The SaveFile
corpus is kept as it is."""

import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
data = root / "data"
corpus = root / "fuzz" / "corpus"
SEP = b"\n@@nomes@@\n"


def crlf(lines):
    return b"".join(l + b"\r\n" for l in lines)


def write(target, name, payload):
    d = corpus / target
    d.mkdir(parents=True, exist_ok=True)
    (d / name).write_bytes(payload)


def newgame():
    team = (data / "equipas.pt").read_bytes()
    names = (data / "nomes.pt").read_bytes()
    br_team = (data / "equipas.br").read_bytes()
    br_names = (data / "nomes.br").read_bytes()
    # header: flags, month, club key, first code
    write("newgame", "pt-career", b"@aHH" + team + SEP + names)
    write("newgame", "pt-club-sound", b"Ch" + b"\x0e" + b"C" + team + SEP + names)
    write("newgame", "br-datadir-club", b"Egae" + br_team + SEP + br_names)
    write("newgame", "short-files", b"Al3H" + crlf([b"xx - Curto", b"dois"] + [b"Clube %d" % k for k in range(1, 4)])
          + SEP + crlf([b"Ana", b"Rui"]))
    long_team = [b"A" * 300, b"B" * 300] + [(b"Nome de clube muito comprido %d" % k) for k in range(1, 15)]
    empty_surnames = [(b"Primeiro%d" % k) * 6 for k in range(1, 81)] + [b""] * 80
    write("newgame", "long-lines", b"Aa5H" + crlf(long_team) + SEP + crlf(empty_surnames))
    write("newgame", "no-separator", b"@bHH" + team)
    write("newgame", "names-unreadable", b"HaHH" + team + SEP + names)
    write("newgame", "team-unreadable", b"PaHH" + team + SEP + names)
    odd = crlf([b"cr\rno meio", b"\x00nul"] + [b"\xf9\xff\x01 %d" % k for k in range(1, 15)])
    write("newgame", "odd-bytes", b"Cd8[" + odd + SEP + b"so\nlf\nsem\rcr" + b"\n" * 90 + b"ultimo")


def utf8(cp850_bytes):
    """The same text as a Linux editor writes it: UTF-8 with LF line ends."""
    return cp850_bytes.decode("cp850").replace("\r\n", "\n").encode("utf-8")


def newgame_utf8():
    team = (data / "equipas.pt").read_bytes()
    names = (data / "nomes.pt").read_bytes()
    write("newgame", "pt-utf8", b"@aHH" + utf8(team) + SEP + utf8(names))
    write("newgame", "pt-utf8-bom-club", b"Ch\x0eC" + b"\xef\xbb\xbf" + utf8(team) + SEP + utf8(names))
    lacking = ["Polska", "Ekstraklasa"] + ["\u0141\u00f3d\u017a %d" % k for k in range(1, 15)]
    write("newgame", "utf8-lacking", b"@aHH" + "\n".join(lacking).encode() + SEP + utf8(names))
    # 16 letters in UTF-8 take more than 16 bytes.
    long_team = ["Portugal", "Liga"] + ["Atl\u00e9tico Nazar\u00e9 %d" % k for k in range(1, 15)]
    write("newgame", "utf8-long-names", b"Aa5H" + "\n".join(long_team).encode() + SEP + utf8(names))
    write("newgame", "utf8-short-names", b"Ad8H" + utf8(team) + SEP + "\n".join(["Jo\u00e3o"] * 20).encode())


def commentary():
    full = (data / "comments.bnv").read_bytes()
    # header: flags, formation S, formation D, shooter, naming, clubs, marks
    write("commentary", "data-goal-away", b"A2345\x21\xff\x00" + full)
    write("commentary", "data-miss-home-sound", b"N9" + b"1" + b"70\x52\x0f\xf0" + full)
    write("commentary", "data-namesakes", b"O81:2\x34\xaa\x55" + full)
    every = b"#$%&*+/()=\xf9"
    small = crlf([b"Titulo", b"1", b"Golo", every, every * 3, b"* e & e %", b"= ( ) /", b"+ contra \xf9",
                  b"Falhado", b"sem nomes aqui", b"x" * 100, b"&&&&", b"====", b"%%%%"])
    write("commentary", "one-block-every-placeholder", b"K1115\x61\x0f\x00" + small)
    write("commentary", "all-namesakes", b"I9905\x12\xff\xff" + small)
    write("commentary", "awkward-names", b"L2203\x21\xff\xff" + small)
    write("commentary", "count-zero", b"I3444\x31\x00\x00" + crlf([b"/ c", b"", b"T", b"0", b"h", b"a", b"b"]))
    write("commentary", "count-negative", b"H3444\x31\x00\x00" + crlf([b"T", b"  -4 blocos", b"h", b"a"]))
    write("commentary", "count-not-a-number", b"I3444\x31\x00\x00" + crlf([b"T", b"doze", b"h"]))
    write("commentary", "count-huge", b"I3444\x31\x00\x00" + crlf([b"T", b"99999999999999999999", b"h", b"x"]))
    write("commentary", "ends-early", b"H5544\x76\x00\x00" + crlf([b"T", b"3", b"h", b"linha"]))
    write("commentary", "no-file", b"P1111\x11\x00\x00")
    write("commentary", "waits", b"C6677\x89\x0f\x0f" + small)


def scratch_lines(strength=lambda c, j: 35 + (c * 7 + j * 5) % 66, total=lambda c, j: c * 300 + j):
    lines = []
    for c in range(1, 15):
        lines.append(b"Clube %d" % c)
        lines += [b"%d" % ((c + h) % 15) for h in range(1, 21)]
        lines.append(b"%d" % (c % 5))
        for j in range(1, 17):
            pos = b"G" if j <= 2 else b"D" if j <= 7 else b"M" if j <= 12 else b"A"
            lines += [b"Jogador %d-%d" % (c, j), b"%d" % strength(c, j), pos, b"%d" % (13 + (c + j) % 5),
                      b"%d" % ((c * j) % 9), b"%d" % total(c, j), b"%d" % ((c + j) % 3)]
    return lines


def scratch():
    good = scratch_lines()
    write("scratch", "read-valid", b"0" + crlf(good))
    write("scratch", "read-field-tops", b"0" + crlf(scratch_lines(lambda c, j: 255, lambda c, j: 65535)))
    over = list(good)
    over[22 + 6] = b"65536"  # totalGoals of club 1, player 1
    write("scratch", "read-word-over", b"0" + crlf(over))
    bad = list(good)
    bad[1] = b"+1"
    write("scratch", "read-signed", b"0" + crlf(bad))
    write("scratch", "read-short", b"0" + crlf(good[:1875]))
    long_names = list(good)
    long_names[0] = b"N" * 30
    long_names[22] = b"P" * 60
    write("scratch", "read-long-names", b"0" + b"\n".join(long_names))
    write("scratch", "close-honest", b"2" + bytes(range(14)) + b"\x05\x00")
    write("scratch", "close-honest-late-season", b"2" + bytes(range(40, 54)) + b"\x0d\x27")
    write("scratch", "close-replaced", b"1" + bytes(14) + b"\x00\x00" + crlf(good))
    write("scratch", "close-replaced-empty", b"1" + bytes(range(100, 114)) + b"\x03\x13")


def commentary_utf8():
    full = (data / "comments.bnv").read_bytes()
    write("commentary", "data-utf8-goal", b"A2345\x21\xff\x00" + utf8(full))
    write("commentary", "data-utf8-bom-miss", b"N9170\x52\x0f\xf0" + b"\xef\xbb\xbf" + utf8(full))
    small = "\n".join(["T\u00edtulo", "1", "Golo", "* marca \u2014 que golo \u2026", "+ \u00a8 # /", "\u20ac",
                       "\U0001F600", "ok", "Falhado", "a", "b", "c", "d", "e"]).encode()
    write("commentary", "utf8-lacking", b"K1115\x61\x0f\x00" + small)


def savegame_utf8():
    sample = (corpus / "savegame" / "sample").read_bytes()
    write("savegame", "sample-utf8", utf8(sample))
    write("savegame", "sample-utf8-bom", b"\xef\xbb\xbf" + utf8(sample))


def textfile():
    write("textfile", "utf8-lf", "Ut\u00f3pia\n\u00c1guias do Sul\n".encode())
    write("textfile", "utf8-bom-crlf", b"\xef\xbb\xbf" + "Portugal\r\nS\u00e9rie\r\nfim".encode())
    write("textfile", "cp850", "Ut\u00f3pia\r\n\u00c1guias\r\n".encode("cp850"))
    write("textfile", "utf8-lacking", "\u0141\u00f3d\u017a \u20ac \U0001F600\n".encode())
    write("textfile", "stray-byte", "Ut\u00f3pia\n".encode() + b"\xa2\n")
    write("textfile", "bom-then-broken", b"\xef\xbb\xbfok\n\xff\xc3\n\xe2\x82")
    write("textfile", "overlong-and-surrogate", b"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80\n")


def keyscript():
    write("keyscript", "every-entry", "\n".join([
        "# uma partida inteira", "", "key 2", "key enter", "key esc", "key ctrl-r", "key backspace",
        "key delete", "key left", "key right", "key up", "key down", "key home", "key end", "key #18",
        "key #0", "key #999", "key ?", "key #", "key ç", "key  ", "line Zé Manel", "text abc",
        "line", "text", "line € não existe"]).encode() + b"\r\n")
    write("keyscript", "refused-key", b"key 1\nkey #1000\n")
    write("keyscript", "refused-word", b"line ok\r\nkeys 1\r\n")
    write("keyscript", "bad-utf8", b"text \xff\xfe\xc3\nkey \xc3\xa7\nline \xe2\x82\n")
    write("keyscript", "recording", b"seed 4321987\nkey enter\nkey n\nline pt\ntext Z\xc3\xa9 Mx\n"
          b"key backspace\ntext anel\nkey enter\nkey 3\n")
    write("keyscript", "refused-seed", b"seed 1\nkey 1\nseed 18446744073709551616\n")


def announcer():
    # The roles and kinds by their place in screen_role.hpp.
    roles = ["Text", "Title", "Prompt", "Question", "LineUp", "NextRound", "Clock", "HomeClub", "AwayClub",
             "HomeGoals", "AwayGoals", "Score", "HalfTimeScore", "HomeShots", "AwayShots", "HomeScorer",
             "AwayScorer", "ScorerMinute", "HomeCommentary", "AwayCommentary", "Goal", "HalfTime", "FullTime",
             "Pace", "PromotedClub", "PromotedPlayer"]
    kinds = ["Plain", "MainMenu", "Fixture", "TodaysMatches", "Match", "Promotion"]

    def at(column, row, text, colour=15, role="Text"):
        data = text.encode("cp850")
        return bytes([3, colour, 8, roles.index(role), 1, column, row, 2, len(data)]) + data

    def kind(name):
        return bytes([9, kinds.index(name)])
    enter = bytes([6, 0, 13])
    menu = bytes([0]) + kind("MainMenu") + at(1, 1, "MENU PRINCIPAL", 14, "Title") + at(1, 3, "1 - Ver plantel") \
        + at(1, 4, "═" * 20) + at(1, 5, "6 - 1ª Jornada", role="NextRound") \
        + bytes([5, 6, 1, 4]) + b"1SsP" + b"x" + bytes([5, 6, 1, 4]) + b"1SsP" + b"S"
    write("announcer", "menu", menu)
    match = bytes([0]) + kind("Match") + at(1, 1, "0 min.", role="Clock") + at(30, 1, "Benfica", role="HomeClub") \
        + at(38, 1, "0", role="HomeGoals") + at(40, 1, "-", role="Score") + at(42, 1, "0", role="AwayGoals") \
        + at(44, 1, "Porto", role="AwayClub") + at(1, 5, "Remates: 0", role="HomeShots") \
        + at(69, 5, "Remates: 0", role="AwayShots") + bytes([5, 7]) + at(1, 1, "1 min.", role="Clock") + bytes([5, 7]) \
        + at(1, 9, "Rui remata -----", role="HomeCommentary") + bytes([5, 7]) + at(1, 9, " " * 20) + bytes([5, 7]) \
        + at(20, 2, "Rui", role="HomeScorer") + at(24, 2, "2\u00b4", role="ScorerMinute") \
        + at(25, 13, "Benfica", role="Goal") + at(32, 13, " --> GOLO") + at(38, 1, "1", role="HomeGoals") \
        + bytes([5, 7]) + at(1, 1, "46 min.", role="Clock") + at(1, 13, "Intervalo", role="HalfTime") \
        + bytes([5, 7]) + at(35, 13, "Fim do Jogo", role="FullTime") + at(1, 24, "ENTER -> continuar", role="Prompt") \
        + bytes([5]) + enter
    write("announcer", "match", match)
    fixture = bytes([0]) + kind("Fixture") + at(1, 1, "Próximo jogo:", 14, "Title") \
        + at(5, 5, "Benfica", role="HomeClub") + at(35, 5, "Porto", role="AwayClub") \
        + at(1, 8, "1 - (G) Rui", role="LineUp") + at(30, 8, "1 - (G) Zé", role="LineUp") \
        + at(1, 24, "Quer ver este jogo", role="Question") + at(19, 24, " (s/n) : ") + bytes([5, 6, 1, 2]) + b"sn" + b"x" \
        + bytes([5, 6, 1, 2]) + b"sn" + b"n" + bytes([0, 9, kinds.index("Promotion")]) \
        + at(1, 1, "Promoções para os séniores", 14, "Title") + at(1, 3, "Novo jogador no ") \
        + at(17, 3, "Porto", role="PromotedClub") + at(22, 3, ": ") + at(24, 3, "Tó", role="PromotedPlayer") \
        + at(26, 3, " passa a sénior,") + bytes([5, 7]) + enter
    write("announcer", "fixture-and-promotion", fixture)
    line = bytes([0]) + at(1, 3, "Escreva o seu nome: ") + bytes([5, 6, 2, 8, ord("A")]) + at(21, 3, "A") \
        + bytes([5, 6, 2, 8, 13]) + bytes([4] * 30) + at(1, 25, "fim") + bytes([5]) + enter
    write("announcer", "line-and-scroll", line)


newgame()
announcer()
newgame_utf8()
commentary()
commentary_utf8()
savegame_utf8()
textfile()
scratch()
keyscript()
