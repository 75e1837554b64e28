Adri n
Alberto
Alejandro
µlvaro
Andr‚s
µngel
Antonio
Borja
Carlos
C‚sar
Cristian
Daniel
David
Diego
Eduardo
Emilio
Enrique
Esteban
Federico
Fernando
Francisco
Gonzalo
Guillermo
H‚ctor
Hugo
Ignacio
Ö¤igo
Iker
Iv n
Jaime
Javier
Jes£s
Joaqu¡n
Jorge
Jos‚
Juan
Juli n
Luis
Manuel
Marcos
Mario
Mart¡n
Mateo
Miguel
Nicol s
àscar
Pablo
Paco
Pedro
Rafael
Ram¢n
Ra£l
Ricardo
Roberto
Rodrigo
Rub‚n
Salvador
Samuel
Santiago
Sergio
Tom s
Unai
V¡ctor
Xabier
Aitor
Asier
Gorka
Oriol
Jordi
Pau
Marc
Xavi
Lucas
Gabriel
Nacho
Dani
Quique
Chema
Lolo
Ferm¡n
Garc¡a
Fern ndez
Gonz lez
Rodr¡guez
L¢pez
Mart¡nez
S nchez
P‚rez
G¢mez
Mart¡n
Jim‚nez
Ruiz
Hern ndez
D¡az
Moreno
Mu¤oz
µlvarez
Romero
Alonso
Guti‚rrez
Navarro
Torres
Dom¡nguez
V zquez
Ramos
Gil
Ram¡rez
Serrano
Blanco
Molina
Morales
Su rez
Ortega
Delgado
Castro
Ortiz
Rubio
Mar¡n
Sanz
N£¤ez
Iglesias
Medina
Garrido
Cort‚s
Castillo
Lozano
Guerrero
Cano
Prieto
M‚ndez
Calvo
Gallego
Vidal
Le¢n
M rquez
Herrera
Pe¤a
Flores
Cabrera
Vega
Fuentes
Carrasco
Caballero
Reyes
Nieto
Aguilar
Pascual
Herrero
Lorenzo
Montero
Hidalgo
Ib ¤ez
Echeverr¡a
Aranda
Urquiza
Zubiri




