#!/usr/bin/env python3
"""Writes the game's data set into data/: a TeamFile and a NameFile per
nationality and the match commentary, in code page 850 with CR LF line ends.

The texts live here, in UTF-8; edit them and run the script again
(scripts/make-data.py [output directory]). The files it writes are the ones
the game reads and the ones committed.
"""

import pathlib
import sys

# A TeamFile may hold club names of up to 16 characters (the game keeps 16),
# but the league table writes the points at column 20, right after a name
# that starts at column 5: the bundled names stay within 14 so that a blank
# always parts them. The README says both.
CLUB_NAME_FILE_LENGTH = 16
CLUB_NAME_LENGTH = 14
# The line-up screen before a match lists the away side from column 30,
# after "11 - (A) " and the home player's name: the longest name that can be
# drawn stays within 20 characters so that the two lists never touch.
PLAYER_NAME_SHOWN = 20
NAMES_PER_LIST = 80
COMMENTARY_LINE_LENGTH = 80
PLACEHOLDERS = "#$%&*+/()=¨"
PLAYER_PLACEHOLDERS = "#$%&*/()="
CLUB_PLACEHOLDERS = "+¨"

# Listing texts (shown as "A (B)" when a nationality is chosen; the first
# begins with the code the player types), then the 14
# clubs from the strongest to the weakest: the career mode hands the player
# one of the last four. The commentary names a club after "o", "do" and
# "para o" ("GOLO do +!"): every name reads as one club, singular and
# masculine, with no article of its own and no plural ("Os Leões") or
# feminine ending ("Ferroviária") that the article would contradict.
TEAMS = {
    "pt": (
        "pt - Portugal",
        "Liga Jovem Portuguesa",
        [
            "Atl. Ribeira",
            "SC Alvarim",
            "União do Corvo",
            "Académico Lis",
            "Moinhense FC",
            "Lusitano FC",
            "Naval da Praia",
            "Estrela Penedo",
            "GD Souto Maior",
            "Juv. Cerdal",
            "Ginásio Fontes",
            "Recreio Cabana",
            "Alvoradense FC",
            "Marítimo Sal",
        ],
    ),
    "br": (
        "br - Brasil",
        "Campeonato Brasileiro de Juniores",
        [
            "EC Palmital",
            "Atl. Sertão",
            "Grêmio Caju",
            "Ypiranga Lago",
            "Operário Praia",
            "Real Juazal",
            "Tupi Serrano",
            "Colorado Ibirá",
            "Náutico Maré",
            "Ferroviário",
            "Independente",
            "Cometa Paraguá",
            "Sabiá Itaúba",
            "Jacarandá FC",
        ],
    ),
    "es": (
        "es - Espanha",
        "Liga Juvenil Espanhola",
        [
            "Real Montesol",
            "At. Almenar",
            "Dep. Brañas",
            "Unión Vallejo",
            "Racing Marisal",
            "CD Peñarrubia",
            "Sporting Olmo",
            "Arenal Tajo",
            "UD Campoviejo",
            "Castilla Norte",
            "Olímpico Jaral",
            "Rec. Sotomayor",
            "Villalmagre CF",
            "Imperio CF",
        ],
    ),
    "ao": (
        "ao - Angola",
        "Liga Juvenil Angolana",
        [
            "Kianda Futebol",
            "Desp. Mucua",
            "Ngola Kiluanje",
            "Palanca Lobito",
            "Ferrovia FC",
            "Imbondeiro SC",
            "Progresso FC",
            "Leão Kissama",
            "Mulemba FC",
            "Acad. Huíla",
            "Onda Azul",
            "Kalandula FC",
            "Juv. Catete",
            "Estrela Cuito",
        ],
    ),
}

# 80 first names, then 80 surnames; an empty surname gives a player who is
# known by his first name alone.
NAMES = {
    "pt": (
        """João José António Manuel Francisco Pedro Rui Tiago Miguel Paulo
        Nuno Bruno Ricardo Luís Carlos Jorge Fernando Hugo André Diogo
        Duarte Gonçalo Rodrigo Martim Tomás Afonso Simão Vasco Henrique Rafael
        Gabriel Daniel David Filipe Fábio Hélder Sérgio Vítor Joaquim Alberto
        Armando Artur Augusto Bernardo Caetano Cláudio Cristiano Dinis Domingos Eduardo
        Emanuel Fausto Flávio Gaspar Gil Guilherme Hélio Igor Inácio Jaime
        Leonel Lourenço Marco Mário Márcio Norberto Óscar Patrício Quim Renato
        Rúben Samuel Sebastião Silvino Telmo Tito Valter Xavier Zeca Abel""",
        """Silva Santos Ferreira Pereira Oliveira Costa Rodrigues Martins Jesus Sousa
        Fernandes Gonçalves Gomes Lopes Marques Alves Almeida Ribeiro Pinto Carvalho
        Teixeira Moreira Correia Mendes Nunes Soares Vieira Monteiro Cardoso Rocha
        Raposo Neves Coelho Cruz Cunha Pires Ramos Reis Simões Antunes
        Matos Fonseca Machado Araújo Barbosa Tavares Lourenço Castro Figueiredo Azevedo
        Freitas Magalhães Brito Loureiro Baptista Campos Valente Quintela Pacheco Sequeira
        Calado Esteves Bessa Fragoso Medeiros Meireles Falcão Abreu Barros Cordeiro
        Leite Paiva Torres Vaz Aguiar Seixas - - - -""",
    ),
    "br": (
        """Adriano Anderson Alex Alexandre Caio Carlos Cícero Cleiton Danilo Davi
        Denílson Diego Douglas Edmílson Edson Elias Emerson Everton Fabiano Felipe
        Fernando Gilberto Gustavo Hernani Igor Ivan Jair Jefferson Joélson Jorge
        Juninho Júlio Kaio Kléber Lucas Luciano Luiz Marcelo Marcos Maurício
        Murilo Nélson Otávio Paulinho Pedro Rafinha Raimundo Reinaldo Renan Ricardo
        Roberto Robinho Rogério Romário Rômulo Sandro Sávio Sidnei Tarcísio Thiago
        Tiago Ulisses Valdir Vágner Vinícius Wagner Wando Wesley Wilson William
        Wílson Zinho Dudu Tuca Bebeto Juca Nenê Didi Toninho Zé""",
        """Silva Santos Oliveira Souza Lima Pereira Costa Ferreira Almeida Nascimento
        Carvalho Araújo Ribeiro Rodrigues Gomes Barbosa Martins Rocha Dias Moura
        Cavaco Teixeira Correia Cardoso Mendes Nunes Pinheiro Batista Freitas Vieira
        Monteiro Moraes Campos Farias Andrade Peixoto Macedo Bezerra Queiroz Brandão
        Fagundes Siqueira Magalhães Figueira Toledo Coutinho Sampaio Prado Falcão Bastos
        Assunção Barros Guimarães Leão Fontes Xavier Medeiros Aragão Paixão Quintana
        Bittar Valadares Tavares Lacerda Azevedo Camargo Meireles Arruda Guedes Rangel
        Lopes Porto Cunha Borges - - - - - -""",
    ),
    "es": (
        """Adrián Alberto Alejandro Álvaro Andrés Ángel Antonio Borja Carlos César
        Cristian Daniel David Diego Eduardo Emilio Enrique Esteban Federico Fernando
        Francisco Gonzalo Guillermo Héctor Hugo Ignacio Íñigo Iker Iván Jaime
        Javier Jesús Joaquín Jorge José Juan Julián Luis Manuel Marcos
        Mario Martín Mateo Miguel Nicolás Óscar Pablo Paco Pedro Rafael
        Ramón Raúl Ricardo Roberto Rodrigo Rubén Salvador Samuel Santiago Sergio
        Tomás Unai Víctor Xabier Aitor Asier Gorka Oriol Jordi Pau
        Marc Xavi Lucas Gabriel Nacho Dani Quique Chema Lolo Fermín""",
        """García Fernández González Rodríguez López Martínez Sánchez Pérez Gómez Martín
        Jiménez Ruiz Hernández Díaz Moreno Muñoz Álvarez Romero Alonso Gutiérrez
        Navarro Torres Domínguez Vázquez Ramos Gil Ramírez Serrano Blanco Molina
        Morales Suárez Ortega Delgado Castro Ortiz Rubio Marín Sanz Núñez
        Iglesias Medina Garrido Cortés Castillo Lozano Guerrero Cano Prieto Méndez
        Calvo Gallego Vidal León Márquez Herrera Peña Flores Cabrera Vega
        Fuentes Carrasco Caballero Reyes Nieto Aguilar Pascual Herrero Lorenzo Montero
        Hidalgo Ibáñez Echeverría Aranda Urquiza Zubiri - - - -""",
    ),
    "ao": (
        """Adão Afonso Amaro Bento Benvindo Celestino Dário Domingos Elias Evaristo
        Fortunato Gaspar Gervásio Isaac Jacinto Joaquim Kalunga Kiame Kinito Lukeny
        Lussamba Mabiala Mateus Manzambi Nelo Sabino Tomé Wilson Yuri Zacarias
        Abel Agostinho Alberto Amândio Anselmo Armindo Avelino Baltazar Bráulio Cândido
        Custódio Dimas Edgar Estêvão Feliciano Filomeno Florindo Germano Hermínio Horácio
        Inocêncio Januário Josué Lázaro Leopoldo Lucas Marcolino Miguel Nzuzi Osvaldo
        Pascoal Quintino Rosário Salomão Samuel Sebastião Silvestre Teodoro Valdemar Venâncio
        Vladimir Xavier Kiese Nsimba Ngunza Garcia Mário Adilson Gelson Zeca""",
        """Kiala Mbala Lukoki Bumba Cassoma Dala Fortunato Jamba Kambwa Lourenço
        Mangueira Mingas Mussole Nascimento Ngonga Paulino Quissanga Sakala Tchipa Vunge
        Wanga Neto Makiese Mavinga Nsimba Mbemba Kussumua Kalueka Chitumba Capemba
        Cangombe Chissola Dembo Ekuikui Gonga Inácio Jinga Kapinga Kassinda Kiluange
        Lumbo Luvualu Mabiala Malonga Massanga Matamba Mpanzu Muacasso Mucuta Nangolo
        Ndala Nzau Pedro Pinto Quiala Ribeiro Sapalo Sebastião Simão Tomás
        Tati Tchilombo Teca Vemba Vieira Zau Zola Cahata Catumbela Manuel
        Fernandes Domingos Cristóvão Sambo Bastos Jorge - - - -""",
    ),
}

COMMENT_LINES = [
    "/ Bolanova: as frases do relato dos jogos.",
    "/ Depois do título e do número N de blocos vêm N blocos de golos e",
    "/ N blocos de remates falhados; cada bloco tem um título e cinco linhas.",
    "/ Nas linhas do relato:",
    "/   # guarda-redes de quem remata   $ defesa   % médio   & avançado",
    "/   * quem remata   + a sua equipa",
    "/   / guarda-redes do adversário    ( defesa   ) médio   = avançado",
    "/   ¨ a equipa adversária",
]
COMMENTARY_TITLE = "Relato dos jogos do Bolanova"

GOALS = [
    [
        "# repõe a bola em jogo, um pontapé longo para o meio-campo.",
        "% ganha o ressalto e solta para *.",
        "* foge a ( e entra na área!",
        "Remata forte, cruzado... / ainda toca na bola...",
        "GOOOLO! GOLO DO +! Que grande golo de *!",
    ],
    [
        "Livre perigoso para o +, à entrada da área.",
        "% e * junto à bola. Quem vai bater?",
        "A barreira do ¨ salta... * bate por cima dela!",
        "A bola descreve uma curva perfeita e / nem se mexe!",
        "GOLO! Um livre directo de antologia! Marca *!",
    ],
    [
        "Contra-ataque rapidíssimo do +!",
        "$ recupera a bola e lança & em velocidade.",
        "& cruza rasteiro para *...",
        "* surge ao segundo poste, nas costas de (",
        "...e encosta para o fundo da baliza! GOLO do +!",
    ],
    [
        "Canto para o + do lado direito.",
        "% coloca a bola com força na pequena área...",
        "* salta mais alto do que ( e cabeceia...",
        "/ estica-se todo, mas não chega!",
        "Está lá dentro! GOLO! O estádio vem abaixo!",
    ],
    [
        ") perde a bola no meio-campo para %.",
        "* apanha-a e avança sem oposição... ninguém o trava!",
        "O ¨ pede fora de jogo, mas o árbitro manda seguir!",
        "* frente a / e pica a bola por cima dele!",
        "GOLO! Que classe! * faz o gosto ao pé!",
    ],
    [
        "Remate de = e # defende a dois tempos.",
        "# sai rápido a jogar com as mãos para $.",
        "$ sobe pelo flanco, tabela com & e cruza.",
        "* recebe no peito e desfere um pontapé de moinho!",
        "GOOOLO! Do ataque do ¨ nasce o golo do +!",
    ],
    [
        "Penálti! ( derruba * dentro da área!",
        "Os jogadores do ¨ protestam, mas o árbitro não volta atrás.",
        "* ajeita a bola na marca de grande penalidade...",
        "Corre, remata... / vai para um lado, a bola para o outro!",
        "GOLO! * não treme e o + marca de penálti!",
    ],
    [
        "Que jogada colectiva do +! Passe curto, passe curto...",
        "% de calcanhar para *!",
        "* finta ( uma vez, finta-o outra vez!",
        ") ainda tenta cortar, mas escorrega na relva.",
        "* remata e marca! GOLO! Que obra de arte!",
    ],
    [
        "Lançamento lateral longo de $ para dentro da área.",
        "Ressalto em ( e a bola sobra para *.",
        "* não pensa duas vezes: remate de primeira!",
        "A bola bate no poste e entra! / fica a ver!",
        "GOLO do +! O ¨ não acredita no que aconteceu!",
    ],
    [
        "* recebe a bola a uns trinta metros da baliza...",
        "Olha para cima e vê / adiantado...",
        "...e arrisca um chapéu do meio da rua!",
        "A bola sobe, sobe... e desce mesmo por baixo da barra!",
        "GOLAÇO! Que golo de *! O + está em festa!",
    ],
    [
        "O ¨ sai a jogar, mas = perde a bola.",
        "% mete um passe de morte para *.",
        "* domina com classe e deixa ( no chão.",
        "Remate colocado, rasteiro, junto ao poste!",
        "GOLO! * não perdoa e o + festeja!",
    ],
    [
        "Bola parada a favor do +, cobrança rápida de %.",
        "& rompe pela direita e tira o cruzamento.",
        "/ sai dos postes, hesita... e falha o soco!",
        "* aproveita a oferta e cabeceia para a baliza deserta.",
        "GOLO! Um frango de / e o + agradece!",
    ],
]

MISSES = [
    [
        "% abre o jogo para * na direita.",
        "* entra na área e remata em jeito...",
        "Defesa fantástica de /! Voa e desvia a bola para canto!",
        "O público do ¨ aplaude o seu guarda-redes.",
        "Que oportunidade perdida para o +!",
    ],
    [
        "Livre para o + a uns vinte e cinco metros.",
        "* toma balanço... remata com muita força...",
        "A bola bate na barreira e sobra para ).",
        ") alivia para longe, para a bancada.",
        "Nada feito. O ¨ respira de alívio.",
    ],
    [
        "& escapa pela esquerda e cruza para a área.",
        "* aparece a cabecear, completamente sozinho...",
        "...mas a bola sai ao lado do poste de /!",
        "* leva as mãos à cabeça. Não acredita!",
        "Era golo cantado para o +.",
    ],
    [
        "* tenta a sua sorte de longe.",
        "O remate sai fraquinho, rasteiro...",
        "/ agacha-se e agarra a bola sem dificuldade.",
        "/ repõe rápido para =, que arranca.",
        "$ corta o lance e # fica com a bola.",
    ],
    [
        "Canto para o +, cobrado por %.",
        "A bola vem tensa ao primeiro poste, * desvia de cabeça...",
        "( está atento e tira a bola em cima da linha de golo!",
        "Que corte providencial do defesa do ¨!",
        "O + continua a pressionar.",
    ],
    [
        "Contra-ataque do +, três para dois!",
        "& conduz e solta para * no momento certo",
        "* remata de pé esquerdo... por cima da barra!",
        "A bola vai parar à bancada atrás da baliza de /.",
        "Que desperdício! O treinador do + não está contente.",
    ],
    [
        "Penálti! ( agarrou * na área!",
        "* vai ele próprio bater o castigo máximo.",
        "Remata para o lado esquerdo...",
        "E / defende! Adivinhou o lado e defendeu o penálti!",
        "Os adeptos do ¨ gritam o nome de /!",
    ],
    [
        "* isola-se e só tem / pela frente...",
        "...mas o árbitro auxiliar levanta a bandeira.",
        "Fora de jogo! O lance é anulado.",
        "$ e % protestam, mas não há nada a fazer.",
        "/ bate o livre e o ¨ respira.",
    ],
    [
        "Jogada de *, que passa por )!",
        "Entra na área e escorrega no momento do remate!",
        "/ agradece e fica com a bola nas mãos.",
        "O público assobia. Que aselhice!",
        "O ¨ sai a jogar pelo lado de =.",
    ],
    [
        "% cruza da direita, a bola passa por todos...",
        "* chega atrasado e atira-se de carrinho...",
        "...e a bola bate no poste! Que azar!",
        "O ressalto cai nos pés de (, que alivia.",
        "Que susto para o ¨!",
    ],
    [
        "O + troca a bola com paciência à entrada da área.",
        "$ arrisca um passe longo para *.",
        "* domina no peito e remata de meio-voo...",
        "A bola sai muito ao lado da baliza de /.",
        "Pontapé de baliza para o ¨.",
    ],
    [
        "* recebe de & e remata de imediato!",
        "/ defende para a frente, a bola fica à solta...",
        "% aparece na recarga, mas ( bloqueia!",
        "Grande confusão na área do ¨!",
        "Finalmente ) afasta o perigo. Que sufoco!",
    ],
]


def name_list(words):
    # "-" marks an empty surname line.
    return ["" if w == "-" else w for w in words.split()]


def check(condition, message):
    if not condition:
        sys.exit("make-data: " + message)


def encode(name, lines):
    """The lines in code page 850, CR LF; a character that code page 850
    lacks stops the script with the file, the line and the character."""
    data = []
    for number, line in enumerate(lines, 1):
        for ch in line:
            try:
                ch.encode("cp850")
            except UnicodeEncodeError:
                check(False, f"{name}, line {number}: {ch!r} (U+{ord(ch):04X}) is not in code page 850: {line!r}")
        data.append(line.encode("cp850") + b"\r\n")
    return b"".join(data)


def write(directory, name, lines):
    (directory / name).write_bytes(encode(name, lines))


def drawn_length(line, club, player):
    """The width of a commentary line once its placeholders name clubs of
    `club` characters and players of `player`."""
    return sum(club if c in CLUB_PLACEHOLDERS else player if c in PLAYER_PLACEHOLDERS else 1 for c in line)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data"
    out.mkdir(parents=True, exist_ok=True)

    # Every commentary line must fit its row with the longest club and the
    # longest player names of any nationality.
    longest_club = longest_player = 0
    for code, (listing, league, clubs) in TEAMS.items():
        check(len(clubs) == 14, f"{code}: {len(clubs)} clubs")
        check(len(set(clubs)) == 14, f"{code}: a club twice")
        for club in clubs:
            check(0 < len(club) <= CLUB_NAME_LENGTH,
                  f"{code}: club name {club!r} has {len(club)} characters; the file keeps {CLUB_NAME_FILE_LENGTH}, "
                  f"the table's columns fit {CLUB_NAME_LENGTH}")
        write(out, "equipas." + code, [listing, league] + clubs)

        first, last = (name_list(words) for words in NAMES[code])
        check(len(first) == NAMES_PER_LIST, f"{code}: {len(first)} first names")
        check(len(last) == NAMES_PER_LIST, f"{code}: {len(last)} surnames")
        longest = max(map(len, first)) + 1 + max(map(len, last))
        check(longest <= PLAYER_NAME_SHOWN, f"{code}: a name of {longest} characters can be drawn")
        write(out, "nomes." + code, first + last)
        longest_club = max(longest_club, max(map(len, clubs)))
        longest_player = max(longest_player, longest)

    check(len(GOALS) == len(MISSES), "as many goal blocks as miss blocks")
    lines = COMMENT_LINES + [COMMENTARY_TITLE, str(len(GOALS))]
    used = set()
    for heading, blocks in (("Golo", GOALS), ("Falhado", MISSES)):
        for number, block in enumerate(blocks, 1):
            check(len(block) == 5, f"{heading} {number}: {len(block)} lines")
            for line in block:
                width = drawn_length(line, longest_club, longest_player)
                check(width <= COMMENTARY_LINE_LENGTH, f"{heading} {number}: {width} columns with the longest names: {line!r}")
                used.update(c for c in line if c in PLACEHOLDERS)
            lines += [f"{heading} {number}"] + block
    check(used == set(PLACEHOLDERS), "unused: " + "".join(sorted(set(PLACEHOLDERS) - used)))
    write(out, "comments.bnv", lines)


if __name__ == "__main__":
    main()
