es - Espanha
Liga Juvenil Espanhola
Real Montesol
Atl‚tico Almenar
Deportivo Bra¤as
Uni¢n Vallehondo
Racing Marisal
CD Pe¤arrubia
Sporting Albero
Arenas del Tajo
UD Campoviejo
Castilla Norte
Ol¡mpico Jarales
Recreativo Soto
Villalmagre CF
Imperio Vallejo
