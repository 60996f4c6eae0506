# The picture check's own test: it passes on two equal views, and fails,
# saying why, on a view whose negative figures lost their minus and on one
# whose text was drawn with another face. The views are the Linux build's
# (the Windows ones are the Wine step's subject).
#   cmake -DMODULE_TESTS=... -DCHECK=picture-check.py -DLOSE_MINUS=lose_minus.py -P picture_check.cmake
set(view view_dark_five)
file(REMOVE_RECURSE linux windows)
file(MAKE_DIRECTORY linux windows)
get_filename_component(bin ${MODULE_TESTS} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ZR_PICTURE_DIR=${CMAKE_CURRENT_BINARY_DIR}/linux
  ${MODULE_TESTS} --gtest_filter=ViewGolden.DarkSchemeFiveColumns
  WORKING_DIRECTORY ${bin} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS linux/${view}.text)
  message(FATAL_ERROR "module_tests did not write linux/${view}.png and .text (exit ${result})")
endif()
file(READ linux/${view}.text calls)
if(NOT calls MATCHES "text=-[0-9]")
  message(FATAL_ERROR "${view} shows no negative figure to lose a minus of")
endif()

# Runs the check on linux/ and windows/: its exit code and a part of what
# it says.
function(expect_check code text)
  execute_process(COMMAND python3 ${CHECK} linux windows RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(FIND "${out}" "${text}" at)
  if(NOT result EQUAL code OR at EQUAL -1)
    message(SEND_ERROR "picture-check: exit ${result} (expected ${code}), output:\n${out}\nexpected to contain: ${text}")
  endif()
endfunction()

file(COPY linux/${view}.png linux/${view}.text DESTINATION windows)
expect_check(0 "0 pixels differ outside text, 0 of")

execute_process(COMMAND python3 ${LOSE_MINUS} linux/${view}.png windows/${view}.png RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lose_minus.py failed (exit ${result})")
endif()
expect_check(1 ": no minus on Windows")

file(COPY linux/${view}.png DESTINATION windows)
string(REPLACE "height=-12 " "height=-14 " other "${calls}")
file(WRITE windows/${view}.text "${other}")
expect_check(1 "the text drawn differs")
