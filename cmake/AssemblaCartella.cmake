# Copies what ships with the program from SORGENTE into the program folder
# DESTINAZIONE. Files the program owns are refreshed; files the user may have
# changed (settings, layouts, databases) are copied only when missing.
# Usage: cmake -DSORGENTE=... -DDESTINAZIONE=... -P AssemblaCartella.cmake

cmake_policy(SET CMP0057 NEW)  # IN_LIST in script mode

set(SEMPRE_AGGIORNATI "Sound;Icone;Regolamento;Help")

foreach(cartella Database Sound Sound/Ssb Icone Regolamento Help GridLayout Esporta Errori Importa A)
  file(MAKE_DIRECTORY "${DESTINAZIONE}/${cartella}")
endforeach()

file(GLOB_RECURSE voci RELATIVE "${SORGENTE}" "${SORGENTE}/*")
foreach(voce ${voci})
  if(voce MATCHES "(^|/)(CMakeLists\\.txt|[^/]*\\.md)$" OR voce MATCHES "^sorgenti/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" prima "${voce}")
  set(dest "${DESTINAZIONE}/${voce}")
  if(prima IN_LIST SEMPRE_AGGIORNATI)
    file(COPY_FILE "${SORGENTE}/${voce}" "${dest}" ONLY_IF_DIFFERENT)
  elseif(NOT EXISTS "${dest}")
    get_filename_component(d "${dest}" DIRECTORY)
    file(MAKE_DIRECTORY "${d}")
    file(COPY_FILE "${SORGENTE}/${voce}" "${dest}")
  endif()
endforeach()
