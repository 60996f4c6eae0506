# The recording proxy under varnel.exe: the real DLL renamed beside the
# proxy, a shipped scenario run through it writes a record, and the Linux
# varnel replays that record against the Linux plug-in without divergence,
# and varnel.exe against the Windows one.
# A record that cannot be written leaves the scenario passing and says so
# once through the debugger output.
#   cmake -DEMULATOR=... -DVARNEL=varnel.exe -DPROXY=record/ZR_Arbitrage.dll -DREAL=ZR_Arbitrage.dll
#         -DSCENARIO=links.scn -DLINUX_VARNEL=.../varnel -DLINUX_PLUGIN=.../ZR_Arbitrage.so -P record_session.cmake
# Run in a folder of its own.
foreach(file VARNEL PROXY REAL)
  if(NOT EXISTS "${${file}}")
    message(FATAL_ERROR "no ${${file}}")
  endif()
endforeach()
file(COPY_FILE ${VARNEL} varnel.exe)
file(COPY_FILE ${PROXY} ZR_Arbitrage.dll)
file(COPY_FILE ${REAL} ZR_Arbitrage.real.dll)
file(REMOVE session.zrr)
set(options --rate 0 --orders 8 --seed 1)

set(ENV{ZR_ARBITRAGE_RECORD} session.zrr)
execute_process(COMMAND ${EMULATOR} varnel.exe script ${SCENARIO} ${options}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT EXISTS session.zrr)
  message(FATAL_ERROR "varnel.exe through the proxy: exit ${result}, output:\n${out}")
endif()
file(STRINGS session.zrr last_line REGEX "^[0-9]+ end$")
if(NOT last_line)
  message(SEND_ERROR "the record has no end line")
endif()
execute_process(COMMAND ${LINUX_VARNEL} replay-session session.zrr --plugin ${LINUX_PLUGIN}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out MATCHES " 6 links and ")
  message(SEND_ERROR "the record made under Wine does not replay on Linux: exit ${result}, output:\n${out}")
endif()

# varnel.exe replays it too, against the real DLL.
execute_process(COMMAND ${EMULATOR} varnel.exe replay-session session.zrr --plugin ZR_Arbitrage.real.dll
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out MATCHES " 6 links and ")
  message(SEND_ERROR "varnel.exe does not replay the record: exit ${result}, output:\n${out}")
endif()

# A folder that is not there: the scenario passes all the same, and the
# debugger output says once that the session is not recorded.
set(ENV{ZR_ARBITRAGE_RECORD} no-such-folder/session.zrr)
set(ENV{WINEDEBUG} +debugstr)
execute_process(COMMAND ${EMULATOR} varnel.exe script ${SCENARIO} ${options}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "ZR_Arbitrage record: cannot open the record file" said "${out}")
list(LENGTH said times)
if(NOT result EQUAL 0 OR NOT times EQUAL 1)
  message(SEND_ERROR "an unwritable record: exit ${result}, said ${times} times, output:\n${out}")
endif()

# Without the real plug-in beside it the proxy loads, says once why it has
# nothing to forward to, and shows no view: the terminal goes on (exit 3,
# the scenario's "no view").
file(REMOVE ZR_Arbitrage.real.dll)
set(ENV{ZR_ARBITRAGE_RECORD} session-without-plugin.zrr)
execute_process(COMMAND ${EMULATOR} varnel.exe script ${SCENARIO} ${options}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "ZR_Arbitrage record: cannot load [^\n]*ZR_Arbitrage.real.dll" said "${out}")
list(LENGTH said times)
if(NOT result EQUAL 3 OR NOT times EQUAL 1)
  message(SEND_ERROR "no real plug-in: exit ${result}, said ${times} times, output:\n${out}")
endif()
