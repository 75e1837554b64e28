# The author, website and e-mail the game shows (title, about and quit
# screens), the same in the terminal and the web editions. The project has
# no website or address of its own: both are empty unless a build gives
# them, and the screens then show none (the web edition shows the page's
# own address as its website).
set(BOLANOVA_AUTHOR "Equipa Bolanova" CACHE STRING "Author shown on the title, about and quit screens")
set(BOLANOVA_WEBSITE "" CACHE STRING "Website shown on the about and quit screens (none when empty)")
set(BOLANOVA_EMAIL "" CACHE STRING "E-mail shown on the about screen (none when empty)")
# A build folder configured when the defaults were made-up addresses drops
# them.
foreach(_credit BOLANOVA_WEBSITE BOLANOVA_EMAIL)
  if("${${_credit}}" MATCHES "example\\.org$")
    set(${_credit} "" CACHE STRING "" FORCE)
  endif()
endforeach()
