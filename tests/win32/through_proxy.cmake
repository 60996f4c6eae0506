# Runs a test program with the recording proxy in the plug-in's place (the
# real DLL renamed beside it): the program must pass as it does with the
# plug-in itself, the record written on the way.
#   cmake -DEMULATOR=... -DPROGRAM=module_tests.exe -DPROXY=... -DREAL=... -DFILTER=... -P through_proxy.cmake
# Run in a folder of its own.
get_filename_component(name ${PROGRAM} NAME)
file(COPY_FILE ${PROGRAM} ${name})
file(COPY_FILE ${PROXY} ZR_Arbitrage.dll)
file(COPY_FILE ${REAL} ZR_Arbitrage.real.dll)
set(ENV{ZR_ARBITRAGE_RECORD} through-proxy.zrr)
execute_process(COMMAND ${EMULATOR} ${name} --gtest_filter=${FILTER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${name} through the recording proxy: exit ${result}, output:\n${out}")
endif()
