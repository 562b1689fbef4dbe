# The compiler warnings of the project's own targets: every executable and
# library defined under a directory, never what find_package brings in.
# With LINTARA_WERROR (make test sets it) a warning fails the build.
function(lintara_set_warnings directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${LINTARA_WERROR}>:-Werror>)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    lintara_set_warnings(${subdirectory})
  endforeach()
endfunction()
