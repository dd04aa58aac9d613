# Precompiles the system headers into the user's cache folder.
#
# A precompiled header records its own path, so one kept in the build folder would make every checkout miss the
# others' ccache entries. This one holds nothing of the project and is named after what it was made from.

block(PROPAGATE precompiled)
  set(source ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(SHA1 stamp "${text} ${KESTROVA_CODE_FLAGS} ${CMAKE_CXX_COMPILER_VERSION}")

  if(DEFINED ENV{XDG_CACHE_HOME})
    set(folder $ENV{XDG_CACHE_HOME}/kestrova/pch/${stamp})
  elseif(DEFINED ENV{HOME})
    set(folder $ENV{HOME}/.cache/kestrova/pch/${stamp})
  else()
    set(folder ${CMAKE_BINARY_DIR}/pch/${stamp})
  endif()
  set(precompiled ${folder}/precompiled.h.pch)
  file(LOCK ${folder} DIRECTORY GUARD FILE)

  # The trial fails when the file is missing, or stale after a system upgrade.
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} ${KESTROVA_CODE_FLAGS} -include-pch ${precompiled} -fsyntax-only -x c++ /dev/null
    RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
  if(unusable)
    file(WRITE ${folder}/precompiled.h "${text}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${KESTROVA_CODE_FLAGS} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
              -x c++-header ${folder}/precompiled.h -o ${precompiled}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endblock()

add_compile_options("SHELL:-Xclang -include-pch -Xclang ${precompiled}")
