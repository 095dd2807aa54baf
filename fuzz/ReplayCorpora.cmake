# Runs each corpus replay over its seed corpus: REPLAYS is a list of
# "program=corpus folder" separated by "|". Fails naming every target that
# failed.
string(REPLACE "|" ";" replays "${REPLAYS}")
set(failed "")
foreach(pair ${replays})
  string(FIND "${pair}" "=" split)
  string(SUBSTRING "${pair}" 0 ${split} program)
  math(EXPR from "${split} + 1")
  string(SUBSTRING "${pair}" ${from} -1 corpus)
  get_filename_component(name "${program}" NAME)
  execute_process(COMMAND "${program}" "${corpus}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message("${name} failed (${result}):\n${out}")
    list(APPEND failed ${name})
  else()
    string(REGEX MATCH "[0-9]+ inputs run" runs "${out}")
    message("${name}: ${runs}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "corpus replay failed: ${failed}")
endif()
