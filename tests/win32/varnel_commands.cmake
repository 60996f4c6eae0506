# varnel.exe's answers to bad input and failed writes, each an exit code and
# a line that says why, as on Linux (tests/host/varnel_command_test.cpp has
# the whole table; these are the answers the Windows back end words).
#   cmake -DEMULATOR=... -DVARNEL=varnel.exe -DLINUX_PLUGIN=... -P varnel_commands.cmake
# Run in a folder of its own (it makes the directory "a-folder.png").
file(MAKE_DIRECTORY a-folder.png)
# Each case: arguments (a ;-list), exit code, a part of the output.
set(cases
  "snapshot|--out|a-folder.png" 1 "cannot write a-folder.png: it is a directory"
  "snapshot|--out|no-such-folder/a.png" 1 "cannot write no-such-folder/a.png: no such folder"
  "snapshot|--out|a.png|--plugin|no-such-plugin.dll" 2 "cannot load no-such-plugin.dll: no such file"
  "snapshot|--out|a.png|--plugin|${LINUX_PLUGIN}" 2 "a shared library for Linux, not a Windows DLL"
  "snapshot|--out|a.png|--size|4000x3000" 2 "bad screen size 4000x3000"
  "run|--scale|2|--frames|1|--out|a.png" 2 "--scale 2 is not supported here: the windows are shown at their own size")
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR i_code "${i} + 1")
  math(EXPR i_text "${i} + 2")
  list(GET cases ${i} args)
  list(GET cases ${i_code} code)
  list(GET cases ${i_text} text)
  string(REPLACE "|" ";" args "${args}")
  execute_process(COMMAND ${EMULATOR} ${VARNEL} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(FIND "${out}" "${text}" at)
  if(NOT result EQUAL code OR at EQUAL -1)
    message(SEND_ERROR "varnel.exe ${args}: exit ${result} (expected ${code}), output:\n${out}\nexpected to contain: ${text}")
  endif()
endforeach()
