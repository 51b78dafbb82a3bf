# layer(<folder> [USES <layer>...] [HIDES <layer>...])
#
# Makes one library of the sources in src/<folder>, named after the folder (match/engine gives match_engine).
# A layer sees only its own headers and those of the layers that it uses, so an #include against the grain does not
# compile. The layers that it hides are not passed on to its users.
function(layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
  string(REPLACE "/" "_" name ${folder})
  set(directory ${PROJECT_SOURCE_DIR}/src/${folder})

  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${directory} ${view}/${folder} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${arg_USES})
  endif()
endfunction()

# program(<file name> <folder on the CD> <library>...)
#
# Links one program twice: with the window host onto the CD, and with the headless host beside it.
function(program name cd_folder)
  foreach(host window headless)
    set(target ${name}.${host})
    add_executable(${target})
    target_link_libraries(${target} PRIVATE ${ARGN} host_${host})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
  endforeach()
  set_target_properties(${name}.window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CD_DIR}/${cd_folder})
  set_target_properties(${name}.headless PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HEADLESS_DIR})
  add_dependencies(cd ${name}.window)
  add_dependencies(headless ${name}.headless)
endfunction()
