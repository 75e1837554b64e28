es - Espanha
Liga Juvenil Espanhola
Real Montesol
At. Almenar
Dep. Bra¤as
Uni¢n Vallejo
Racing Marisal
CD Pe¤arrubia
Sporting Olmo
Arenal Tajo
UD Campoviejo
Castilla Norte
Ol¡mpico Jaral
Rec. Sotomayor
Villalmagre CF
Imperio CF
