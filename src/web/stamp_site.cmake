# Stamps the site with its version, a digest of every file of it: the page
# names its code and style (every .js and .css) with "?v=VERSION" after the
# name, and the service worker keeps that version's files apart from any
# other's. A browser's caches hold files by their full address, so a new
# version is never mixed with pieces of an older one, whatever a plain
# static host says of their age.
#   cmake -DSITE=DIR [-DINDEX=FILE] [-DWORKER=FILE] -P stamp_site.cmake
# reads the page from INDEX and the worker from WORKER (by default the
# site's own index.html and service-worker.js: a site stamped before is
# stamped again, the same files giving the same version) and writes both
# into SITE.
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

# Both without any stamp.
file(READ ${INDEX} index)
string(REGEX REPLACE "(src|href)=\"([A-Za-z0-9_.-]+\\.(js|css))\\?v=[0-9a-f]+\"" "\\1=\"\\2\"" index "${index}")
file(READ ${WORKER} worker)
string(REGEX REPLACE "var VERSION = '[0-9a-f]*';" "var VERSION = '';" worker "${worker}")

# The digest of both and of every other file, by name and contents.
set(all "${index}${worker}")
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
foreach(name IN LISTS files)
  if(name STREQUAL "index.html" OR name STREQUAL "service-worker.js" OR IS_DIRECTORY ${SITE}/${name})
    continue()
  endif()
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND all "${name} ${digest}\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 version)

string(REGEX REPLACE "(src|href)=\"([A-Za-z0-9_.-]+\\.(js|css))\"" "\\1=\"\\2?v=${version}\"" index "${index}")
string(REPLACE "var VERSION = '';" "var VERSION = '${version}';" worker "${worker}")
if(NOT worker MATCHES "var VERSION = '${version}';")
  message(FATAL_ERROR "stamp_site.cmake: ${WORKER} has no line \"var VERSION = '';\"")
endif()
file(WRITE ${SITE}/index.html "${index}")
file(WRITE ${SITE}/service-worker.js "${worker}")
