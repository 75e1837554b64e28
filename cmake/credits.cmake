# The author, website and e-mail the game shows (title, about and quit
# screens), the same in the terminal and the web editions.
set(BOLANOVA_AUTHOR "Equipa Bolanova" CACHE STRING "Author shown on the title, about and quit screens")
set(BOLANOVA_WEBSITE "bolanova.example.org" CACHE STRING "Website shown on the about and quit screens")
set(BOLANOVA_EMAIL "bolanova@example.org" CACHE STRING "E-mail shown on the about screen")
