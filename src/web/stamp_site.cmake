# Stamps the site with its version, a digest of every file of it: the page
# names its code and style (every .js and .css) with "?v=VERSION" after the
# name, each script module imports the others under the same, and the
# service worker keeps that version's files apart from any other's. A
# browser's caches hold files by their full address, so a new version is
# never mixed with pieces of an older one, whatever a plain static host says
# of their age. The files are those site.json names (site_files.cmake): the
# page's load check, its module preloads and the worker's list are written
# from it here.
#   cmake -DSITE=DIR [-DINDEX=FILE] [-DWORKER=FILE] [-DMODULES=DIR] -P stamp_site.cmake
# reads the page from INDEX, the worker from WORKER and the script modules
# from MODULES (by default the site's own index.html, service-worker.js and
# modules: a site stamped before is stamped again, the same files giving the
# same version) and writes them all into SITE.
cmake_minimum_required(VERSION 3.20)
if(NOT DEFINED SITE)
  message(FATAL_ERROR "stamp_site.cmake: no SITE given")
endif()
if(NOT DEFINED INDEX)
  set(INDEX ${SITE}/index.html)
endif()
if(NOT DEFINED WORKER)
  set(WORKER ${SITE}/service-worker.js)
endif()
if(NOT DEFINED MODULES)
  set(MODULES ${SITE})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/site_files.cmake)

# A list of names as JavaScript writes it: 'a', 'b'.
function(quoted out)
  set(text "")
  foreach(name IN LISTS ARGN)
    if(text)
      string(APPEND text ", ")
    endif()
    string(APPEND text "'${name}'")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# All of them without any stamp, and with the lists of site.json: the files
# whose failure to load the page names (the game's and the modules), the
# modules it loads (the first, which imports the others, preloaded with
# them), and the files the worker keeps.
set(stamp "\\?v=[0-9a-f]+")
set(address "[A-Za-z0-9_.-]+\\.(js|css)")
file(READ ${INDEX} index)
string(REGEX REPLACE "(src|href)=\"(${address})${stamp}\"" "\\1=\"\\2\"" index "${index}")
quoted(named ${SITE_GAME} ${SITE_MODULES})
string(REGEX REPLACE "var FILES = \\[[^]]*\\];" "var FILES = [${named}];" index "${index}")
list(GET SITE_MODULES 0 first)
set(loads "<!--modules-->")
foreach(module IN LISTS SITE_MODULES)
  if(NOT module STREQUAL first)
    string(APPEND loads "\n<link rel=\"modulepreload\" href=\"${module}\">")
  endif()
endforeach()
string(APPEND loads "\n<script type=\"module\" src=\"${first}\"></script>\n<!--/modules-->")
string(REGEX REPLACE "<!--modules-->.*<!--/modules-->" "${loads}" index "${index}")
if(NOT index MATCHES "var FILES = \\[${named}\\];" OR NOT index MATCHES "<!--/modules-->")
  message(FATAL_ERROR "stamp_site.cmake: ${INDEX} has no \"var FILES = [];\" or no <!--modules--><!--/modules-->")
endif()

file(READ ${WORKER} worker)
string(REGEX REPLACE "var VERSION = '[0-9a-f]*';" "var VERSION = '';" worker "${worker}")
quoted(kept ${SITE_PAGE} ${SITE_COPIED} ${SITE_MODULES} ${SITE_GAME} ${SITE_ICONS})
string(REGEX REPLACE "var FILES = \\[[^]]*\\];" "var FILES = [${kept}];" worker "${worker}")
if(NOT worker MATCHES "var FILES = \\[")
  message(FATAL_ERROR "stamp_site.cmake: ${WORKER} has no line \"var FILES = [];\"")
endif()

set(import "((from|import) '\\./)(${address})${stamp}'")
foreach(module IN LISTS SITE_MODULES)
  file(READ ${MODULES}/${module} text)
  string(REGEX REPLACE "${import}" "\\1\\3'" text "${text}")
  set(module_${module} "${text}")
endforeach()

# The digest of all of them and of every other file, by name and contents.
set(all "${index}${worker}")
foreach(module IN LISTS SITE_MODULES)
  string(SHA256 digest "${module_${module}}")
  string(APPEND all "${module} ${digest}\n")
endforeach()
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
foreach(name IN LISTS files)
  if(name STREQUAL "index.html" OR name STREQUAL "service-worker.js" OR name IN_LIST SITE_MODULES
     OR IS_DIRECTORY ${SITE}/${name})
    continue()
  endif()
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND all "${name} ${digest}\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 version)

# The modules first, the page and the worker last: the build takes the
# newest of them as the time the site was stamped.
set(plain "((from|import) '\\./)(${address})'")
foreach(module IN LISTS SITE_MODULES)
  string(REGEX REPLACE "${plain}" "\\1\\3?v=${version}'" text "${module_${module}}")
  file(WRITE ${SITE}/${module} "${text}")
endforeach()
string(REGEX REPLACE "(src|href)=\"(${address})\"" "\\1=\"\\2?v=${version}\"" index "${index}")
string(REPLACE "var VERSION = '';" "var VERSION = '${version}';" worker "${worker}")
if(NOT worker MATCHES "var VERSION = '${version}';")
  message(FATAL_ERROR "stamp_site.cmake: ${WORKER} has no line \"var VERSION = '';\"")
endif()
file(WRITE ${SITE}/index.html "${index}")
file(WRITE ${SITE}/service-worker.js "${worker}")
