# The helpers that the CMakeLists of the project are written with.

find_package(PkgConfig REQUIRED)

# Links system libraries by their pkg-config names. Their headers stay private to the target.
function(kestrova_use target)
  foreach(package IN LISTS ARGN)
    pkg_check_modules(${package} REQUIRED QUIET ${package})
    target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
    target_link_libraries(${target} PUBLIC ${${package}_LINK_LIBRARIES})
  endforeach()
endfunction()

# The headers of system libraries that are opened as the program runs, not linked.
function(kestrova_use_headers target)
  foreach(package IN LISTS ARGN)
    pkg_check_modules(${package} REQUIRED QUIET ${package})
    target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
  endforeach()
endfunction()

# Every source file below the given folders.
function(kestrova_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a folder below src/ a layer of the app, if it has sources. Layers are object libraries: most components are
# named only by scene data, and a linker would drop them from an archive.
function(kestrova_layer folder)
  kestrova_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  if(NOT sources)
    return()
  endif()
  string(REPLACE / _ target ${folder})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(game INTERFACE ${target} $<TARGET_OBJECTS:${target}>)
endfunction()

# Every layer together: what the app, the tools and the tests link.
add_library(game INTERFACE)
