cmake_minimum_required(VERSION 3.25)
# Removes from DIR every file that the data build no longer makes (KEEP, a
# list of file names), so that a renamed or deleted source leaves no stale file.
file(GLOB present RELATIVE ${DIR} ${DIR}/*)
foreach(name ${present})
  if(NOT name IN_LIST KEEP)
    file(REMOVE ${DIR}/${name})
    message(STATUS "Removed stale data file ${DIR}/${name}")
  endif()
endforeach()
