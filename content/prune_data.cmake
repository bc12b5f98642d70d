cmake_minimum_required(VERSION 3.25)
# Removes from DIR every file that the data build no longer makes (KEEP, a
# list of file names), so that a renamed or deleted source leaves no stale file.
# Players' files (NAME.lq3, high.lq3 ...) stay.
file(GLOB present RELATIVE ${DIR} ${DIR}/*)
foreach(name ${present})
  # Players' files and the high scores of games played on the build's data
  # are the players', not stale data.
  string(TOLOWER "${name}" lower)
  if(lower MATCHES "\\.lq[123]$" OR lower MATCHES "^\\.")
    continue()
  endif()
  if(NOT name IN_LIST KEEP)
    file(REMOVE ${DIR}/${name})
    message(STATUS "Removed stale data file ${DIR}/${name}")
  endif()
endforeach()
