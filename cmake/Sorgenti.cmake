# Source lists by folder, so that adding a file needs no edit here.
function(quorvel_sorgenti var)
  set(out)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(FILTER found EXCLUDE REGEX "/${dir}/gui/")
    list(APPEND out ${found})
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

function(quorvel_sorgenti_gui var)
  set(out)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_SOURCE_DIR}/${dir}/gui/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/gui/*.h")
    list(APPEND out ${found})
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# CMake 3.25's moc step does not notice a header added to a globbed source
# list: when the list changes, drop its timestamp so that it runs again.
function(quorvel_moc_segue_sorgenti target)
  get_target_property(src ${target} SOURCES)
  get_target_property(bindir ${target} BINARY_DIR)
  set(elenco "${CMAKE_BINARY_DIR}/autogen_${target}.txt")
  set(prima "")
  if(EXISTS "${elenco}")
    file(READ "${elenco}" prima)
  endif()
  if(NOT prima STREQUAL "${src}")
    file(WRITE "${elenco}" "${src}")
    file(REMOVE "${bindir}/${target}_autogen/timestamp")
  endif()
endfunction()
