# The site's files as site.json names them, read into lists:
#   SITE_PAGE       the page's own address ("./")
#   SITE_MODULES    the page's script modules, the one the page loads first
#   SITE_GAME       the game: its script, WebAssembly and data
#   SITE_COPIED     the style, the manifest and the icon, copied as they are
#   SITE_ICONS      the icons drawn from icon.svg, and SITE_ICON_SIZES theirs
# Included by CMakeLists.txt and by stamp_site.cmake.
cmake_minimum_required(VERSION 3.20)
file(READ ${CMAKE_CURRENT_LIST_DIR}/site.json _site_json)
function(_site_list out key)
  set(items)
  string(JSON count LENGTH "${_site_json}" ${key})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON item GET "${_site_json}" ${key} ${i} ${ARGN})
    list(APPEND items ${item})
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()
string(JSON SITE_PAGE GET "${_site_json}" page)
_site_list(SITE_MODULES modules)
_site_list(SITE_GAME game)
_site_list(SITE_COPIED copied)
_site_list(SITE_ICONS icons 0)
_site_list(SITE_ICON_SIZES icons 1)
