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
# list; a file that changes with the list makes it run again.
function(quorvel_moc_segue_sorgenti target)
  get_target_property(src ${target} SOURCES)
  set(elenco "${CMAKE_BINARY_DIR}/autogen_${target}.txt")
  file(CONFIGURE OUTPUT "${elenco}" CONTENT "${src}")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS "${elenco}")
endfunction()
