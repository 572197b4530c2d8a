# Installs the build into a fresh prefix and plays one short scenario with the
# installed headless program, from a folder outside the build: it must find
# its content and scenarios under the prefix alone.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P run_installed.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(file bin/picturebook-headless share/picturebook/scenarios/splash.txt
             share/picturebook/content/clip_lengths.txt
             share/picturebook/content/Home/Animations/flower.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

set(events ${PREFIX}/splash.jsonl)
execute_process(COMMAND ${PREFIX}/bin/picturebook-headless --scene Splash
                        --script ${PREFIX}/share/picturebook/scenarios/splash.txt --events ${events}
                WORKING_DIRECTORY ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE transcript ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${rc}): ${errors}")
endif()
file(READ ${events} played)
if(NOT played MATCHES "\"event\":\"scene\",\"name\":\"Home\"")
  message(FATAL_ERROR "the splash did not lead home:\n${transcript}")
endif()
# The home menu's flower is a skeleton of the installed pack.
if(played MATCHES "Home/Animations/flower[^\n]*was not found")
  message(FATAL_ERROR "the installed program did not find its content")
endif()
