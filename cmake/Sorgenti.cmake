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
